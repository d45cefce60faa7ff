/*
 * Checks PrefStore through real files in throwaway folders: typed getters and setters, saving,
 * reloading, setting bad files aside, failed saves and the default path. Most tests change one
 * store, save it, then open a second store on the same path, because only a fresh load shows what
 * reached the disk. Log lines are captured from before each store is built, so load warnings count
 * as results too. The last part forks a child that saves in a loop, kills it and loads what is
 * left. That part depends on order: the child must be reaped and its leftovers counted before the
 * next load, since loading cleans up.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefStore;
using namespace std::string_literals;

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string of our
        // own; it then holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "prefstore-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // A test may end with the folder still read-only, for instance after a failed assertion,
        // and its entries could not be deleted then. The owner's rights are added back first.
        // Errors go to ec because a destructor must not throw.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

void writePlain(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// An unreadable file yields a marker text rather than an exception, so a comparison fails with a
// visible value and the test goes on.
std::string readPlain(const fs::path& file) { return engine::readFile(file).value_or("<unreadable>"); }

// Names in the folder whose name contains the text.
std::vector<std::string> filesContaining(const fs::path& dir, std::string_view text) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.find(text) != std::string::npos) names.push_back(name);
    }
    return names;
}

// Compares representations, as == would call 0.f and -0.f equal and a NaN unequal to itself.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

class PrefStoreTest : public ::testing::Test {
protected:
    // Members are built in this order: file is derived from dir.path, so dir must come first. The
    // capture is running before a test body creates its first store.
    TempDir dir;
    fs::path file = dir.path / "prefs.json";
    LogCapture log;
};

TEST_F(PrefStoreTest, AbsentKeysReadZeroEmptyOrTheFallback) {
    PrefStore prefs(file);
    EXPECT_EQ(prefs.getInt("level_activeCount_memory"), 0);
    EXPECT_EQ(prefs.getFloat("GameplayTimeTotal"), 0.f);
    EXPECT_EQ(prefs.getString("name"), "");
    EXPECT_EQ(prefs.getInt("language", 3), 3);
    EXPECT_EQ(prefs.getFloat("VolumeLevel_Factor", 1.5f), 1.5f);
    EXPECT_EQ(prefs.getString("name", "player"), "player");
    EXPECT_FALSE(prefs.hasKey("soundStatus"));
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(prefs.path(), file);
    // A missing file is a first run, not a problem: no file, no warning.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefStoreTest, EachKeyHoldsOneTypeAndASetOfAnotherTypeReplacesIt) {
    PrefStore prefs(file);
    prefs.setInt("soundStatus", 1);
    EXPECT_EQ(prefs.getInt("soundStatus"), 1);
    // Reading a key as another type gives the caller's fallback, with no conversion: the stored
    // int 1 is not read as 1.0f or "1".
    EXPECT_EQ(prefs.getFloat("soundStatus", -1.f), -1.f);
    EXPECT_EQ(prefs.getString("soundStatus", "x"), "x");

    prefs.setFloat("soundStatus", 2.5f);
    EXPECT_EQ(prefs.getInt("soundStatus", -1), -1);
    EXPECT_EQ(prefs.getFloat("soundStatus"), 2.5f);

    prefs.setString("soundStatus", "on");
    EXPECT_EQ(prefs.getFloat("soundStatus", -1.f), -1.f);
    EXPECT_EQ(prefs.getString("soundStatus"), "on");
    EXPECT_TRUE(prefs.hasKey("soundStatus"));

    // The replacement survives a reload as the new type only.
    ASSERT_TRUE(prefs.save());
    PrefStore reloaded(file);
    EXPECT_EQ(reloaded.getString("soundStatus"), "on");
    EXPECT_EQ(reloaded.getInt("soundStatus", -1), -1);
}

TEST_F(PrefStoreTest, DirtyTracksRealChangesSinceLoadOrSave) {
    PrefStore prefs(file);
    prefs.setInt("musicStatus", 1);
    prefs.setFloat("adRestartTime", 300.f);
    EXPECT_TRUE(prefs.dirty());
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.dirty());

    // Writing what is already there (the game does so every frame) is no change.
    prefs.setInt("musicStatus", 1);
    // These setters and the delete leave the contents as they were, so dirty must stay false;
    // otherwise an owner that saves when dirty would write the file each frame.
    prefs.setFloat("adRestartTime", 300.f);
    prefs.deleteKey("absent");
    EXPECT_FALSE(prefs.dirty());

    // Goes from 300 to negative zero, which the last line of the test looks for again in the file.
    prefs.setFloat("adRestartTime", -0.f);
    EXPECT_TRUE(prefs.dirty());
    ASSERT_TRUE(prefs.save());
    prefs.deleteKey("musicStatus");
    EXPECT_TRUE(prefs.dirty());
    ASSERT_TRUE(prefs.save());
    // This change is deliberately left unsaved: the file still holds the save before it, with
    // musicStatus gone and adRestartTime at -0.f, and that is what the reload below must find.
    prefs.deleteAll();
    EXPECT_TRUE(prefs.dirty());

    PrefStore reloaded(file);
    EXPECT_FALSE(reloaded.dirty());
    EXPECT_FALSE(reloaded.hasKey("musicStatus"));
    // The fallback 1.f would show an absent key, and the bit comparison tells -0.f from a plain
    // zero.
    EXPECT_TRUE(sameBits(reloaded.getFloat("adRestartTime", 1.f), -0.f));
}

TEST_F(PrefStoreTest, ValuesRoundTripExactlyThroughSaveAndReload) {
    // The extremes of int are included because a detour through float would round INT_MAX,
    // 2147483647, to 2147483648.
    const std::pair<std::string, int> ints[] = {
        {"level_activeCount_memory", 37}, {"zero", 0}, {"minusOne", -1},
        {"min", INT_MIN}, {"max", INT_MAX},
    };
    // These are values that too few printed digits, or a number format without signs of zero or
    // infinities, would change. JSON has no literal for infinity or NaN, so those need a form of
    // their own in the file.
    const std::pair<std::string, float> floats[] = {
        {"GameplayTimeTotal", 12345.678f},
        {"tenth", 0.1f},
        {"tiny", 1e-30f},
        {"third", 1.f / 3.f},
        {"negativeZero", -0.f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minusInfinity", -std::numeric_limits<float>::infinity()},
    };
    // The s suffix on the "nul" entry keeps all three bytes; as a plain literal it would end at
    // the zero byte and test nothing. Quotes, backslashes and control characters need escaping in
    // JSON, in keys as well as in values.
    const std::pair<std::string, std::string> strings[] = {
        {"quotes", R"(say "hi" \ and \"escaped\")"},
        {"unicode", "héllo ✓ 日本語 مرحبا 😀"},
        {"controls", "line\nbreak\ttab\r\x01"},
        {"nul", "a\0b"s},
        {"empty", ""},
        {"key with \"quotes\" and ünïcode", "value"},
    };

    PrefStore prefs(file);
    for (const auto& [key, value] : ints) prefs.setInt(key, value);
    for (const auto& [key, value] : floats) prefs.setFloat(key, value);
    for (const auto& [key, value] : strings) prefs.setString(key, value);
    // NaN stays out of the table because the loop compares bits, and a NaN may come back with a
    // different payload. Being NaN is all that is asked of it.
    prefs.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(prefs.save());

    PrefStore reloaded(file);
    EXPECT_TRUE(log.lines().empty());
    // The fallbacks here and below are not among the expected values, so a key lost in the file
    // cannot pass as one that was read, not even the zero or the empty string.
    for (const auto& [key, value] : ints) EXPECT_EQ(reloaded.getInt(key, 99), value) << key;
    for (const auto& [key, value] : floats) {
        float got = reloaded.getFloat(key, 99.f);
        EXPECT_TRUE(sameBits(got, value)) << key << ": " << got << " != " << value;
    }
    for (const auto& [key, value] : strings) EXPECT_EQ(reloaded.getString(key, "<absent>"), value) << key;
    EXPECT_TRUE(std::isnan(reloaded.getFloat("nan")));
    EXPECT_FALSE(reloaded.dirty());
}

TEST_F(PrefStoreTest, InvalidUtf8IsSavedReplacedInsteadOfLosingTheSave) {
    PrefStore prefs(file);
    prefs.setInt("GamePlayCount", 4);
    // The byte 0xff cannot occur in UTF-8. The literal is split because a hex escape takes every
    // hex digit that follows, and b is one: "\xffb" would be a single escape.
    prefs.setString("broken", "a\xff" "b");
    ASSERT_TRUE(prefs.save());
    PrefStore reloaded(file);
    EXPECT_EQ(reloaded.getInt("GamePlayCount"), 4);
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. The bad byte alone is replaced; its
    // neighbours and the other key survive.
    EXPECT_EQ(reloaded.getString("broken"), "a\xEF\xBF\xBD" "b");
}

// A file the game cannot understand is kept for the player under another name, a warning says
// what was wrong, and the game starts on defaults and can save again.
TEST_F(PrefStoreTest, CorruptFileIsSetAsideWithAWarningAndTheGameStartsOnDefaults) {
    // Takes its text from a real save, so the truncated case below is a genuine store cut in half,
    // with its closing brace gone.
    std::string valid;
    {
        PrefStore prefs(dir.path / "valid.json");
        for (int i = 0; i < 50; ++i) prefs.setInt("key" + std::to_string(i), i);
        ASSERT_TRUE(prefs.save());
        valid = readPlain(prefs.path());
    }
    struct Case {
        const char* name;
        std::string content;
        const char* expectedProblem;
    };
    // Each entry pairs a file's content with a piece of the warning it must cause. The numbers sit
    // just past a limit: 4294967296 is 2^32, which would wrap to 0 in 32 bits; 1e39 fits a double
    // but not a float, whose largest value is about 3.4e38; 1e400 exceeds even a double, so it is
    // refused as JSON before any type is checked.
    const Case cases[] = {
        {"garbage bytes", "\x00\xff\x13garbage\x7f"s, "not valid JSON"},
        {"empty file", "", "not valid JSON"},
        {"truncated JSON", valid.substr(0, valid.size() / 2), "not valid JSON"},
        {"array", R"([1, 2, 3])", "not a JSON object"},
        {"no version", R"({"ints": {"soundStatus": 1}})", "no \"version\""},
        {"future version", R"({"version": 2, "ints": {}})", "\"version\" is 2"},
        {"section not an object", R"({"version": 1, "ints": [1, 2]})", "\"ints\" is not an object"},
        {"unknown section", R"({"version": 1, "bools": {}})", "unexpected member \"bools\""},
        {"string as int", R"({"version": 1, "ints": {"soundStatus": "on"}})", "\"soundStatus\" is \"on\", not an int"},
        {"fraction as int", R"({"version": 1, "ints": {"language": 1.5}})", "\"language\" is 1.5, not an int"},
        {"int out of range", R"({"version": 1, "ints": {"GamePlayCount": 4294967296}})", "not an int"},
        {"word as float", R"({"version": 1, "floats": {"adRestartTime": "soon"}})", "not a float"},
        {"float out of range", R"({"version": 1, "floats": {"adRestartTime": 1e39}})", "not a float"},
        {"null as float", R"({"version": 1, "floats": {"lastAdShownTime": null}})", "not a float"},
        {"number as string", R"({"version": 1, "strings": {"name": 5}})", "not a string"},
        {"key in two sections", R"({"version": 1, "ints": {"a": 1}, "floats": {"a": 1.0}})", "two sections"},
        {"number too large for a double", R"({"version":1,"floats":{"x":1e400}})", "not valid JSON"},
        {"nested 100,000 lists deep", R"({"version":1,"ints":{"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}}",
         "nested more than"},
        {"a 60 KB value", R"({"version":1,"ints":{"x":")" + std::string(60000, 'x') + "\"}}", "not an int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder and a capture for each case keep the .corrupt name free and the warnings apart.
        // With a shared folder the second case would be set aside under another name.
        TempDir caseDir;
        const fs::path caseFile = caseDir.path / "prefs.json";
        writePlain(caseFile, c.content);
        LogCapture caseLog;

        PrefStore prefs(caseFile);
        // Nothing is taken from a rejected file, not even its good parts: the "no version" case
        // holds a well-formed soundStatus of 1, yet it must read as absent and 0.
        EXPECT_FALSE(prefs.hasKey("soundStatus"));
        EXPECT_FALSE(prefs.hasKey("key1"));
        EXPECT_EQ(prefs.getInt("soundStatus"), 0);
        EXPECT_TRUE(caseLog.contains(LogLevel::Warning, caseFile.string())) << c.name;
        EXPECT_TRUE(caseLog.contains(LogLevel::Warning, c.expectedProblem))
            << (caseLog.lines().empty() ? "" : caseLog.lines().front().text);
        // The limit matters for the 60 KB value and the 100,000 nested lists, which would flood
        // the log if the warning quoted them whole.
        for (const auto& line : caseLog.lines()) EXPECT_LT(line.text.size(), 600u) << "quotes a short excerpt only";
        EXPECT_FALSE(fs::exists(caseFile));
        // The copy must match byte for byte, zero bytes included, so that the player loses
        // nothing.
        EXPECT_EQ(readPlain(caseDir.path / "prefs.json.corrupt"), c.content);

        prefs.setInt("soundStatus", 1);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(PrefStore(caseFile).getInt("soundStatus"), 1);
    }
}

TEST_F(PrefStoreTest, SettingAsideNeverOverwritesAnEarlierCorruptCopy) {
    writePlain(dir.path / "prefs.json.corrupt", "first");
    writePlain(dir.path / "prefs.json.corrupt-1", "second");
    writePlain(file, "third");
    // The free name is found by counting up: .corrupt and .corrupt-1 are taken, so the third file
    // becomes .corrupt-2.
    PrefStore prefs(file);
    EXPECT_EQ(readPlain(dir.path / "prefs.json.corrupt"), "first");
    EXPECT_EQ(readPlain(dir.path / "prefs.json.corrupt-1"), "second");
    EXPECT_EQ(readPlain(dir.path / "prefs.json.corrupt-2"), "third");
    EXPECT_TRUE(log.contains(LogLevel::Warning, (dir.path / "prefs.json.corrupt-2").string()));
}

TEST_F(PrefStoreTest, UnreadableFileIsSetAsideLikeACorruptOne) {
    // A directory where the file should be cannot be read, even by root.
    fs::create_directory(file);
    writePlain(file / "inside", "kept");
    PrefStore prefs(file);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Is a directory"));
    // The directory is moved as a whole, with its contents. That also frees the path, which is why
    // the save below can succeed.
    EXPECT_EQ(readPlain(dir.path / "prefs.json.corrupt" / "inside"), "kept");
    prefs.setInt("vibrationStatus", 1);
    EXPECT_TRUE(prefs.save());
}

// What a writer killed mid-save left is removed at the next load; a writer still running (here
// the test's parent) keeps its temporary file, and files of other names are never touched.
TEST_F(PrefStoreTest, LeftoverTemporaryFilesOfDeadWritersAreRemovedAtLoad) {
    {
        PrefStore prefs(file);
        prefs.setInt("dontshowrate", 1);
        ASSERT_TRUE(prefs.save());
    }
    // A child that exits at once and is then reaped supplies a process number that was real and no
    // longer runs. The wait is needed because an unreaped child still occupies its number. _exit
    // keeps the child from running the test's cleanup, which would delete the folder.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    const std::string torn = "{\"version\": 1, \"ints\": {\"dontsh";
    // The names read as store file, ".tmp-", writer's process number, counter. The loop below also
    // makes a second one for the dead writer by changing the final 0 to 1, so cleanup must take
    // more than the first match.
    const std::string deadTmp = "prefs.json.tmp-" + std::to_string(dead) + "-0";
    const std::string liveTmp = "prefs.json.tmp-" + std::to_string(::getppid()) + "-3";
    for (const std::string& name : {deadTmp, deadTmp.substr(0, deadTmp.size() - 1) + "1", liveTmp,
                                    "prefs.json.tmp-notapid"s, "other.json.tmp-" + std::to_string(dead) + "-0"})
        writePlain(dir.path / name, torn);

    PrefStore prefs(file);
    EXPECT_EQ(prefs.getInt("dontshowrate"), 1);
    // Cleaning up is routine: no warning, and the torn text is not mistaken for a corrupt store.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(filesContaining(dir.path, ".corrupt").empty());
    std::vector<std::string> left = filesContaining(dir.path, ".tmp-");
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{"other.json.tmp-" + std::to_string(dead) + "-0", liveTmp, "prefs.json.tmp-notapid"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// A save into a folder it may not write to says so, keeps every value in memory (still dirty, so
// the owner may retry) and leaves the old file alone.
TEST_F(PrefStoreTest, SaveIntoAReadOnlyFolderFailsKeepingValuesAndTheOldFile) {
    {
        PrefStore prefs(file);
        prefs.setFloat("GameplayTimeTotal", 10.f);
        ASSERT_TRUE(prefs.save());
    }
    // Kept as a lambda because it runs either here or in a forked child, depending on who runs the
    // test.
    auto attempt = [&] {
        PrefStore prefs(file);
        prefs.setFloat("GameplayTimeTotal", 20.f);
        EXPECT_FALSE(prefs.save());
        EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(log.contains(LogLevel::Error, "Permission denied"));
        EXPECT_TRUE(prefs.dirty());
        EXPECT_EQ(prefs.getFloat("GameplayTimeTotal"), 20.f);
    };
    using fs::perms;
    // Without the write right no temporary file can be created or renamed here. Read and execute
    // are granted to everyone because mkdtemp makes the folder for its owner alone, and the
    // unprivileged user below must still be able to reach the file.
    fs::permissions(dir.path, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                  perms::others_read | perms::others_exec);
    if (::geteuid() == 0) {
        // Folder permissions do not bind root: make the attempt as an unprivileged user.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The order matters: once setuid has given up root, the process may no longer change
            // its groups. Exit code 2 marks a failure to drop the rights, as distinct from 1 for a
            // failed check.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            attempt();
            ::_exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Checks that fail in the child are recorded in the child's copy of memory, so its exit
        // status is the one way they reach this process.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged attempt failed";
    } else {
        attempt();
    }
    fs::permissions(dir.path, perms::owner_all);
    EXPECT_EQ(PrefStore(file).getFloat("GameplayTimeTotal"), 10.f);
    EXPECT_TRUE(filesContaining(dir.path, ".tmp-").empty());
}

TEST_F(PrefStoreTest, SaveOverADirectoryFailsAndLeavesTheDirectory) {
    PrefStore prefs(file);
    prefs.setInt("leaderboardTimeSet", 7);
    // Made after the store was loaded, so there was nothing to set aside at load and the save
    // itself meets the directory.
    fs::create_directory(file);
    writePlain(file / "inside", "kept");

    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Is a directory"));
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(prefs.getInt("leaderboardTimeSet"), 7);
    EXPECT_EQ(readPlain(file / "inside"), "kept");
    // The failed save must also take its own temporary file away again.
    EXPECT_TRUE(filesContaining(dir.path, ".tmp-").empty());
}

TEST(PrefStoreDefaultPath, FollowsXdgThenHomeThenTheWorkingFolder) {
    struct Case {
        std::optional<std::string> xdg, home;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so both fall through to HOME; with HOME
    // unset or empty too, a file in the working folder is left.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/Diggers/prefs.json"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/Diggers/prefs.json"},
        {"", "/home/ann", "/home/ann/.local/share/Diggers/prefs.json"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/Diggers/prefs.json"},
        {std::nullopt, std::nullopt, "./Diggers-prefs.json"},
        {"", "", "./Diggers-prefs.json"},
    };
    // Copies the value into a string, because the pointer from getenv may not outlive the setenv
    // calls below.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // Keeps unset and empty apart: nullopt removes the variable, while "" sets it to nothing.
    auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(PrefStore::defaultPath("Diggers"), c.expected)
            << "XDG_DATA_HOME=" << c.xdg.value_or("<unset>") << " HOME=" << c.home.value_or("<unset>");
    }
    // The environment belongs to the whole process, so later tests would see the last case's
    // values. The loop uses EXPECT, which does not return early, so a failed case still gets here.
    put("XDG_DATA_HOME", xdg);
    put("HOME", home);
}

// A real crash in the middle of saving: a child process saves a large store over and over and is
// killed with SIGKILL at random moments. Every time, the file must load as one whole store, the old
// one or a newer one, never torn and never set aside.
class PrefStoreCrashTest : public PrefStoreTest {
protected:
    static constexpr int kKeys = 20000;
    std::vector<std::string> keys;

    void SetUp() override {
        for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));
    }

    // Every key of a round carries that round's number, so a mix of two rounds shows.
    void fill(PrefStore& prefs, int round) const {
        prefs.setInt("round", round);
        for (int i = 0; i < kKeys; ++i) {
            // The three types take turns. In round 4, key0 holds the int 4, key1 the float 4.1 and
            // key2 a string with quotes and a multi-byte character around the 4. checkWhole
            // repeats these expressions and must change along with them.
            switch (i % 3) {
            case 0: prefs.setInt(keys[i], round); break;
            case 1: prefs.setFloat(keys[i], static_cast<float>(round) + 0.1f); break;
            default: prefs.setString(keys[i], "round \"" + std::to_string(round) + "\" ✓"); break;
            }
        }
    }

    // The round the file holds, after checking that it holds all of it.
    int checkWhole() const {
        LogCapture loadLog;
        PrefStore prefs(file);
        // The text after << is evaluated only if the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(loadLog.lines().empty()) << loadLog.lines().front().text;
        EXPECT_TRUE(filesContaining(dir.path, ".corrupt").empty());
        const int round = prefs.getInt("round", -1);
        // Mismatches are counted and reported once, as a check for each key could print thousands
        // of failures. An empty store is caught as well: round is then -1 and the int keys match
        // their fallback, but the 13,333 float and string keys do not.
        int wrong = 0;
        for (int i = 0; i < kKeys; ++i) {
            switch (i % 3) {
            case 0: wrong += prefs.getInt(keys[i], -1) != round; break;
            case 1: wrong += prefs.getFloat(keys[i], -1.f) != static_cast<float>(round) + 0.1f; break;
            default: wrong += prefs.getString(keys[i]) != "round \"" + std::to_string(round) + "\" ✓"; break;
            }
        }
        EXPECT_EQ(wrong, 0) << "keys missing or from another round than " << round;
        return round;
    }

    // Forks a child that saves round after round, writing one byte to `ready` just before each save.
    pid_t startSaver(int ready) const {
        // The parent gets the process number, or -1 if the fork failed, and returns; everything
        // below runs in the child, which ends in _exit and does not return into the test.
        pid_t pid = ::fork();
        if (pid != 0) return pid;
        engine::Log::setConsoleEnabled(false);
        PrefStore prefs(file);
        // Continues from the round on disk, so round numbers keep rising from one child to the
        // next. The parent's check against lastRound relies on it.
        int round = prefs.getInt("round");
        // Bounded, in case the parent dies before it can kill us.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            // Filling comes before the byte is sent, so the byte marks the start of a save and not
            // of the slower-to-judge work before it.
            fill(prefs, ++round);
            if (::write(ready, "s", 1) != 1) break;
            prefs.save();
        }
        ::_exit(0);
    }
};

TEST_F(PrefStoreCrashTest, KilledMidSaveLeavesAWholeOldOrNewStore) {
    PrefStore first(file);
    fill(first, 0);
    const auto start = std::chrono::steady_clock::now();
    // Round 0 gives the first child a whole store to start from, and its duration sets the range
    // of the random delays below.
    ASSERT_TRUE(first.save());
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    // Writing the bytes is a small part of a save, so half the kills strike the moment the child
    // starts writing to the folder; the other half strike anywhere in the save.
    const int folderWrites = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(folderWrites, 0);
    // IN_MODIFY reports bytes written to a file in the folder, not its creation or renaming, so an
    // event means a save is under way.
    ASSERT_GE(::inotify_add_watch(folderWrites, dir.path.c_str(), IN_MODIFY), 0);
    // False on a timeout of 20 seconds or an error, so a stuck child fails the test instead of
    // hanging it.
    auto waitReadable = [](int fd) {
        pollfd wait{fd, POLLIN, 0};
        return ::poll(&wait, 1, 20000) == 1;
    };
    // Ends because the descriptor is non-blocking: once no events are left, read returns -1.
    auto drain = [](int fd) {
        char events[4096];
        while (::read(fd, events, sizeof events) > 0) {}
    };

    const unsigned seed = std::random_device{}();
    // Puts the seed into any failure message, so the same delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int lastRound = 0;
    int killedMidWrite = 0;
    for (int kill = 0; kill < 8; ++kill) {
        const size_t leftovers = filesContaining(dir.path, ".tmp-").size();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = startSaver(ready[1]);
        ASSERT_GT(child, 0);
        ::close(ready[1]);

        // Let it reach a random one of its first saves, then strike inside that save.
        const int saves = std::uniform_int_distribution<int>(1, 3)(random);
        bool reached = true;
        for (int s = 0; s < saves && reached; ++s) {
            char byte;
            // If the child dies early, poll reports the hang-up and read returns 0, so reached
            // turns false. This works because the parent has closed its own copy of the write end.
            reached = waitReadable(ready[0]) && ::read(ready[0], &byte, 1) == 1;
        }
        if (kill % 2 == 0) {
            // Events of earlier saves and earlier children are still queued; without the drain the
            // wait would return at once on an old one.
            drain(folderWrites);
            reached = reached && waitReadable(folderWrites);
        } else {
            // The delay runs to one and a half times the measured save: at 20,000 microseconds it
            // is 0 to 30,000, so some kills land near the end of the save or just after it.
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<long>(0, saveTime.count() * 3 / 2)(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        // Checked after the kill and the wait, so a failure here leaves no child running.
        ASSERT_TRUE(reached) << "the saving child stopped early";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // Must come before checkWhole, whose load deletes the temporary files. One more than
        // before means that the kill struck between creating the file and renaming it.
        killedMidWrite += filesContaining(dir.path, ".tmp-").size() > leftovers;
        const int round = checkWhole();
        if (HasFailure()) break;
        // If the file held round 5, the next child starts at 6, so 5 or anything later is right
        // and 4 is not.
        EXPECT_GE(round, lastRound) << "an older store came back after a newer one was seen";
        lastRound = round;
    }
    ::close(folderWrites);
    // Recorded in the test report and not asserted, since how many kills hit a save midway depends
    // on timing.
    RecordProperty("killedMidWrite", killedMidWrite);
    EXPECT_TRUE(filesContaining(dir.path, ".tmp-").empty()) << "each load removes what the killed saves left";
}

} // namespace
