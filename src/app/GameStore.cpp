/*
 * Opens the store and, when it is reported damaged, moves the database and its companions to one
 * free name before opening a new store at the old path. Other errors of the first open pass
 * straight to the caller, as do a failed rename and a failed second open.
 */
#include "app/GameStore.h"

#include <fmt/format.h>

#include <string>
#include <system_error>

#include "platform/log/Log.h"

namespace mr {
namespace {

// The first "<file>.damaged-<N>" that names nothing yet.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    // With ".damaged-1" taken, the result ends in ".damaged-2". Taken names are passed over
    // because a rename may replace an earlier rescue copy.
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += fmt::format(".damaged-{}", n);
        std::error_code error;
        if (!std::filesystem::exists(aside, error) && !error) {
            return aside;
        }
    }
}

void MoveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot keep the damaged store '{}' aside as '{}': {}",
                                             from.string(), to.string(), error.message()));
    }
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> OpenGameStore(const std::filesystem::path& file) {
    try {
        return std::make_unique<SqliteKeyValueStore>(file);
    } catch (const SqliteKeyValueStore::DamagedError& e) {
        const std::filesystem::path aside = FreeAsideName(file);
        // The companions first: a -wal left beside a fresh file would be replayed into it.
        for (const char* companion : {"-wal", "-shm"}) {
            std::filesystem::path from = file;
            from += companion;
            std::error_code error;
            if (std::filesystem::exists(from, error)) {
                // The suffix goes after the number, as in "store.db.damaged-1-wal", which is the
                // name SQLite looks for beside "store.db.damaged-1".
                std::filesystem::path to = aside;
                to += companion;
                MoveAside(from, to);
            }
        }
        MoveAside(file, aside);
        Log::Warning("{}; kept aside as '{}', a new store starts (a new game)", e.what(),
                     aside.string());
        return std::make_unique<SqliteKeyValueStore>(file);
    }
}

}  // namespace mr
