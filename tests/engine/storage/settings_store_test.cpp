/*
 * Checks that a change to the settings reaches the disk at once and that the file survives failed
 * writes and a killed writer. The tests read back through a fresh SettingsStore on the same path,
 * since the store that wrote could answer from memory. Paths lie in a temporary folder made for
 * each test.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/storage/temporary_folder.h"
#include "support/log_capture.h"

namespace ember {
namespace {

class SettingsStoreTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string file = folder.Path() + "settings.json";
};

TEST_F(SettingsStoreTest, AChangeIsOnDiskAtOnceEvenInANewFolder) {
    file = folder.Path() + "first/run/settings.json";
    SettingsStore settings(file);
    settings.SetInt("Sound", 0);
    settings.SetFloat("senstivity", 7.3f);

    const SettingsStore nextRun(file);
    EXPECT_EQ(nextRun.GetInt("Sound", 1), 0);
    EXPECT_EQ(nextRun.GetFloat("senstivity", 7), 7.3f);
    EXPECT_EQ(nextRun.GetInt("Music", 1), 1);
}

TEST_F(SettingsStoreTest, DamageReadsAsDefaults) {
    // Among the cases are cut-off JSON, a root that is no object, a number held as a string and
    // one too large for an int. Each must give the default of 1.
    for (const char* text : {"", R"({"Sound": 0)", "[0]", R"({"Sound": "0"})", R"({"Sound": 1e30})", "\xff\xfe"}) {
        std::ofstream(file) << text;
        EXPECT_EQ(SettingsStore(file).GetInt("Sound", 1), 1) << text;
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    SettingsStore settings(file);
    settings.SetInt("Language", 1);
    // A folder that is not empty now occupies the path of the temporary file, so the next write
    // cannot go through.
    std::filesystem::create_directories(file + ".tmp/in the way");
    const LogCapture log;
    settings.SetInt("Language", 2);

    EXPECT_EQ(log.lines.size(), 1);
    EXPECT_EQ(settings.GetInt("Language"), 2);
    EXPECT_EQ(SettingsStore(file).GetInt("Language"), 1);
}

TEST_F(SettingsStoreTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
    constexpr int kRounds = 20;
    constexpr std::chrono::microseconds kLater(250);
    for (int round = 0; round < kRounds; ++round) {
        // With the file gone, its return shows that the new child has finished a first write, so
        // there is something to read after the kill.
        std::filesystem::remove(file);
        const pid_t writer = fork();
        if (writer == 0) {
            SettingsStore settings(file);
            // Loops until killed, so the child never returns into the test runner.
            for (int value = 1;; ++value) settings.SetFloat("senstivity", static_cast<float>(value));
        }
        while (!std::filesystem::exists(file)) std::this_thread::yield();
        // Round 0 kills at once and round 19 after at least 4.75 ms, which spreads the kills over
        // different points of a write.
        std::this_thread::sleep_for(round * kLater);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Written values start at 1, so the default of -1 gives away a missing or damaged file.
        EXPECT_GT(SettingsStore(file).GetFloat("senstivity", -1), 0) << "killed in round " << round;
    }
}

}  // namespace
}  // namespace ember
