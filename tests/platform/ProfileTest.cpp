/*
 * Tests the profile folder, its settings and logs, and the SQLite preferences with real files.
 * Each test has its own temporary folder and a Profile that holds it until the fixture ends or the
 * test resets it. What was stored is checked by opening the file again, and what was reported by
 * searching the log.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/Files.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/SqlitePreferences.h"

namespace {

using namespace Platform;
namespace fs = std::filesystem;

class OnDisk : public testing::Test {
protected:
    // The profile is still alive here, since members are destroyed after this body.
    ~OnDisk() override { fs::remove_all(mFolder); }
    bool Logged(std::string_view text) const {
        return Files::Read(mFolder / "plomwick.log").value_or("").find(text) != std::string::npos;
    }

    // Members are initialised in the order of declaration, so the folder's path must stay ahead of
    // the two that use it.
    const fs::path mFolder = fs::temp_directory_path() / ("plomwick-test-" + Files::NewSecret());
    const fs::path mFile = mFolder / "preferences.db";
    std::optional<Profile> mProfile{Folders{mFolder, mFolder}};
};

// While it lives no file can grow beyond a few pages.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process. Once it is ignored, a write beyond the limit
        // fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mBefore);
        // 64 << 10 is 65,536 bytes for each file the process writes. The hard limit stays as it
        // was, because an ordinary process couldn't raise it again in the destructor.
        const rlimit small{64 << 10, mBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mBefore); }

private:
    rlimit mBefore{};
};

TEST_F(OnDisk, PreferencesKeepWhatWasFlushedAndNothingElse) {
    // Six bytes: a quote, a semicolon, a null between two spaces, and one that isn't valid UTF-8.
    const std::string odd("'; \0 \xff", 6);
    {
        SqlitePreferences preferences(mFile);
        preferences.Set("wiped", "1");
        ASSERT_TRUE(preferences.Flush());
        preferences.DeleteAll();
        preferences.Set("odd", odd);
        preferences.Set("empty", "");
        ASSERT_TRUE(preferences.Flush());
        // Neither this nor the deletion is flushed, so both must be lost when the object goes:
        // "odd" is still found below.
        preferences.Set("late", "1");
        preferences.Delete("odd");
    }
    const SqlitePreferences again(mFile);
    EXPECT_EQ(again.Get("odd"), odd);
    EXPECT_TRUE(again.Has("empty"));
    EXPECT_FALSE(again.Has("wiped"));
    EXPECT_FALSE(again.Has("late"));
}

TEST_F(OnDisk, AFullDiskLeavesTheEarlierStateWholeAndTheNextFlushCatchesUp) {
    SqlitePreferences preferences(mFile);
    preferences.Set("gold", "1");
    ASSERT_TRUE(preferences.Flush());
    preferences.Set("gold", "2");
    // At 1,048,576 bytes this can't fit under the limit. The new gold goes into the same flush and
    // must fail with it, leaving "1" on the disk.
    preferences.Set("save", std::string(1 << 20, 'x'));
    {
        const FullDisk full;
        EXPECT_FALSE(preferences.Flush());
    }
    EXPECT_TRUE(Logged("error: ERROR: can't store"));
    EXPECT_EQ(SqlitePreferences(mFile).Get("gold"), "1");
    // Nothing is set again before this, so the failed flush must have kept its changes pending.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(SqlitePreferences(mFile).Get("gold"), "2");
}

TEST_F(OnDisk, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    {
        SqlitePreferences preferences(mFile);
        preferences.Set("save", std::string(50'000, 'x'));
        preferences.Flush();
    }
    // One is a database cut short, the other no database at all.
    const std::string damaged[] = {Files::Read(mFile)->substr(0, 20'000), std::string(5'000, '?')};
    for (const std::string& bytes : damaged) {
        Files::WritePrivate(mFile, bytes);
        SqlitePreferences preferences(mFile);
        EXPECT_FALSE(preferences.Has("save"));
        preferences.Set("gold", "1");
        EXPECT_TRUE(preferences.Flush());
    }
    // Compared inside EXPECT_TRUE, so that a failure doesn't print thousands of bytes.
    EXPECT_TRUE(Files::Read(mFolder / "preferences.db.damaged-1") == damaged[0]);
    EXPECT_TRUE(Files::Read(mFolder / "preferences.db.damaged-2") == damaged[1]);
}

TEST_F(OnDisk, TheProfileIsPrivateAndHeldByOneGameAtATime) {
    const std::string id = mProfile->DeviceId();
    EXPECT_EQ(fs::status(mFolder).permissions(), fs::perms::owner_all);
    EXPECT_THROW(Profile({mFolder, mFolder}), std::runtime_error);
    mProfile.reset();
    EXPECT_EQ(Profile({mFolder, mFolder}).DeviceId(), id);
    // Only the first folder differs, so the id belongs to that one.
    EXPECT_NE(Profile({mFolder / "other", mFolder}).DeviceId(), id);
}

TEST_F(OnDisk, BrokenSettingsAreNamedAndIgnored) {
    Files::WritePrivate(
        mFolder / "settings.json",
        R"({"balanceServer": "https://a.example/", "backendServer": 7, "supportSite": "file:///x", "colour": ""})");
    const Settings settings = mProfile->ReadSettings();
    EXPECT_EQ(settings.BalanceServer, "https://a.example");
    // The sum is empty only if both are: a number and a file: address are each refused, while the
    // valid entry beside them is kept without its final slash.
    EXPECT_EQ(settings.BackendServer + settings.SupportSite, "");
    for (const char* name : {"backendServer", "supportSite", "colour"}) EXPECT_TRUE(Logged(name)) << name;

    // The closing brace is missing, so even the well-formed entry is dropped.
    Files::WritePrivate(mFolder / "settings.json", R"({"balanceServer": "https://a.example")");
    EXPECT_EQ(mProfile->ReadSettings().BalanceServer, "");
    EXPECT_TRUE(Logged("settings.json: "));
}

TEST_F(OnDisk, ALogStaysWithinItsCapAndKeepsTheNewestLines) {
    const fs::path logs = mFolder / "logs";
    fs::create_directory(logs);
    for (int run = 0; run < 50; ++run) {
        Files::CappedLog log(logs / "log", 1000);
        for (int line = 0; line < 10; ++line) log.Append(fmt::format("run {} line {}", run, line));
    }
    std::uintmax_t bytes = 0;
    // Counts every file in the folder, so older lines moved to another file count too. Uncapped,
    // the 500 lines would take 6,900 bytes.
    for (const auto& file : fs::directory_iterator(logs)) bytes += file.file_size();
    EXPECT_LT(bytes, 2100u);
    EXPECT_TRUE(Files::Read(logs / "log")->ends_with("run 49 line 9\n"));
}

}  // namespace
