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

// The game killed with SIGKILL at random moments of a long scripted run, again and again on
// the same store. MR_KILL_COUNT sets how many kills (a few here; the soak target runs 200).
TEST(KillTest, StoreSurvivesSigkillAtRandomMoments) {
    const char* count = std::getenv("MR_KILL_COUNT");
    const int kills = count != nullptr ? std::atoi(count) : 4;
    test::TempDir dir;
    const std::filesystem::path store = dir.Path() / "store.db";
    const std::string script = std::string(MR_SOURCE_DATA_DIR) + "/input/FirstLevel.jsonl";
    std::mt19937 random(14);
    std::uniform_int_distribution<int> afterMs(20, 900);
    int lastLevel = 0;
    int killed = 0;
    for (int i = 0; i < kills; ++i) {
        std::vector<std::string> args = {
            MR_EXECUTABLE, "headless", "--frames",     "200000", "--input",
            script,        "--store",  store.string(), "--seed", std::to_string(i)};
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
        ASSERT_EQ(0, posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ));
        posix_spawn_file_actions_destroy(&quiet);
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs(random)));
        killed += kill(pid, SIGKILL) == 0 ? 1 : 0;
        int status = 0;
        waitpid(pid, &status, 0);

        StoreAfterKill after = Inspect(store);
        ASSERT_TRUE(after.Intact) << "kill " << i << ": " << after.Problem;
        EXPECT_GE(after.LevelSerialNumber, lastLevel) << "kill " << i << ": the level went back";
        lastLevel = std::max(lastLevel, after.LevelSerialNumber);
    }
    EXPECT_EQ(killed, kills);
    std::printf("kills %d, last level record %d\n", killed, lastLevel);
}

}  // namespace
}  // namespace mr
