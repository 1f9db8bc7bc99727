#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "frame/save/GameData.h"
#include "frame/save/SavedGameText.h"

extern char** environ;

namespace mr {
namespace {

// What a killed game left behind: the store opens, SQLite finds it intact, the saved game
// reads without a member replaced, and its level record.
struct StoreAfterKill {
    bool Intact = false;
    std::string Problem;
    int LevelSerialNumber = 0;
};

StoreAfterKill Inspect(const std::filesystem::path& file) {
    StoreAfterKill result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result.Problem = "cannot open: " + std::string(sqlite3_errmsg(db));
        sqlite3_close(db);
        return result;
    }
    auto text = [&](const char* sql) -> std::string {
        sqlite3_stmt* statement = nullptr;
        std::string value = "<none>";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return value;
    };
    const std::string check = text("PRAGMA integrity_check");
    const std::string saved = text("SELECT value FROM entries WHERE key = 'GameData'");
    sqlite3_close(db);
    if (check != "ok") {
        result.Problem = "integrity_check: " + check;
        return result;
    }
    if (saved == "<none>") {
        result.Intact = true;  // killed before the first save
        return result;
    }
    SavedGameText::ReadResult read = SavedGameText::Read(saved);
    if (!read.Data || !read.Replaced.empty()) {
        result.Problem = "saved game unreadable: " + saved;
        return result;
    }
    result.Intact = true;
    result.LevelSerialNumber = read.Data->LevelData.LevelSerialNumber;
    return result;
}

// Starts the game with `args` (after the executable), its output thrown away.
pid_t Spawn(std::vector<std::string> args) {
    args.insert(args.begin(), MR_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    return pid;
}

// True when the process was still running and is now killed and reaped.
bool Kill(pid_t pid) {
    const bool killed = kill(pid, SIGKILL) == 0;
    int status = 0;
    waitpid(pid, &status, 0);
    return killed && WIFSIGNALED(status);
}

int KillCount() {
    const char* count = std::getenv("MR_KILL_COUNT");
    return count != nullptr ? std::atoi(count) : 4;
}

// The game killed with SIGKILL at random moments of a long scripted run, again and again on
// the same store. MR_KILL_COUNT sets how many kills (a few here; the soak target runs 200).
// The frame count only has to outlast the latest kill: after the script the game idles on a
// screen, and headless frames there are so cheap that 200,000 of them ended within the window.
TEST(KillTest, StoreSurvivesSigkillAtRandomMoments) {
    const int kills = KillCount();
    test::TempDir dir;
    const std::filesystem::path store = dir.Path() / "store.db";
    const std::string script = std::string(MR_SOURCE_DATA_DIR) + "/input/FirstLevel.jsonl";
    std::mt19937 random(14);
    std::uniform_int_distribution<int> afterMs(20, 900);
    int lastLevel = 0;
    int killed = 0;
    for (int i = 0; i < kills; ++i) {
        const pid_t pid = Spawn({"headless", "--frames", "50000000", "--input", script, "--store",
                                 store.string(), "--seed", std::to_string(i)});
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs(random)));
        killed += Kill(pid) ? 1 : 0;

        StoreAfterKill after = Inspect(store);
        ASSERT_TRUE(after.Intact) << "kill " << i << ": " << after.Problem;
        EXPECT_GE(after.LevelSerialNumber, lastLevel) << "kill " << i << ": the level went back";
        lastLevel = std::max(lastLevel, after.LevelSerialNumber);
    }
    EXPECT_EQ(killed, kills);
    std::printf("kills %d, last level record %d\n", killed, lastLevel);
}

// The saved level record as another process sees it now; 0 before the first save or while
// the file cannot be read.
int LevelOnDisk(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int level = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 100);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'GameData'", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            SavedGameText::ReadResult read = SavedGameText::Read(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            level = read.Data ? read.Data->LevelData.LevelSerialNumber : 0;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return level;
}

// Kills aimed at level changes: the autoplayer plays on from the saved game; as soon as the
// saved level record moves on (the won level is saved, the next scene is on its way), the game
// is killed within the next 0.3 s, while the victory screens, the scene load and the next
// level's start write the store. Every kill must leave a sound store whose level record never
// goes back, and the record must move on across the kills.
TEST(KillTest, StoreSurvivesSigkillDuringLevelChanges) {
    const int kills = KillCount();
    test::TempDir dir;
    const std::filesystem::path store = dir.Path() / "store.db";
    std::mt19937 random(41);
    std::uniform_int_distribution<int> afterMs(0, 300);
    int lastLevel = 0;
    int aimed = 0;
    for (int i = 0; i < kills; ++i) {
        // A new game saves level 1 at once; the first change is to level 2.
        const int before = std::max(1, std::filesystem::exists(store) ? LevelOnDisk(store) : 0);
        const pid_t pid = Spawn({"simulate", "--levels", "1000", "--store", store.string(),
                                 "--seed", std::to_string(i)});
        // A level takes well under 10 s; past that the kill lands wherever the run is.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool moved = false;
        while (!moved && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            moved = LevelOnDisk(store) > before;
        }
        aimed += moved ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs(random)));
        ASSERT_TRUE(Kill(pid)) << "kill " << i << ": the run had ended";

        StoreAfterKill after = Inspect(store);
        ASSERT_TRUE(after.Intact) << "kill " << i << ": " << after.Problem;
        EXPECT_GE(after.LevelSerialNumber, lastLevel) << "kill " << i << ": the level went back";
        lastLevel = std::max(lastLevel, after.LevelSerialNumber);
    }
    EXPECT_EQ(aimed, kills) << "kills that came after a level change";
    EXPECT_GE(lastLevel, kills + 1) << "the level record must move on with every aimed kill";
    std::printf("kills %d during level changes, last level record %d\n", aimed, lastLevel);
}

}  // namespace
}  // namespace mr
