#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {

// Opens the store a game run plays with. A file SQLite reports as damaged (truncated,
// overwritten, not a database) is renamed to "<file>.damaged-<N>" together with its -wal and
// -shm companions, reported in one warning line, and a fresh store starts in its place, so
// the game still starts and the old bytes are kept for whoever wants to rescue them.
// Anything else that stops the store (a folder, a read-only file, another program's
// database, no permission) throws std::runtime_error naming the file; nothing is moved.
std::unique_ptr<SqliteKeyValueStore> OpenGameStore(const std::filesystem::path& file);

}  // namespace mr
