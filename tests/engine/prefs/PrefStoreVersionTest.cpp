/*
 * Checks that a store's version moves when an answer it would give changes and stays put
 * otherwise, so a read kept in a Cached beside that number can be reused until it moves. The tests
 * start from the same three keys, filled in memory and saved only where a file is needed. They
 * cover writes that change something, calls that change nothing, and separate stores, whose
 * versions must differ even when their contents match.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/core/Cached.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using engine::PrefStore;

namespace {

class PrefStoreVersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("prefs-version-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path file() const { return dir / "prefs.json"; }
    // A store holding "language" 3, "volume" 0.5 and "name" "Ann".
    PrefStore filled() {
        PrefStore s(file());
        s.setInt("language", 3);
        s.setFloat("volume", 0.5f);
        s.setString("name", "Ann");
        return s;
    }
    fs::path dir;
};

struct Write {
    const char* what;
    std::function<void(PrefStore&)> apply;
};

TEST_F(PrefStoreVersionTest, EveryChangeOfAValueMovesTheVersionAndAKeptReadFollows) {
    const std::vector<Write> writes = {
        {"an int changed", [](PrefStore& s) { s.setInt("language", 10); }},
        {"a new key", [](PrefStore& s) { s.setInt("soundStatus", 1); }},
        {"a float changed", [](PrefStore& s) { s.setFloat("volume", 0.25f); }},
        {"a string changed", [](PrefStore& s) { s.setString("name", "Bo"); }},
        {"a key given another type", [](PrefStore& s) { s.setString("language", "3"); }},
        {"a key deleted", [](PrefStore& s) { s.deleteKey("language"); }},
        {"every key deleted", [](PrefStore& s) { s.deleteAll(); }},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        PrefStore store = filled();
        engine::Cached<std::string> read;
        // Reads through the store by reference, so one closure serves before and after the write.
        // The filled store gives "3/0.500000/Ann/-1", where -1 marks a missing int.
        auto fresh = [&] {
            return std::to_string(store.getInt("language", -1)) + "/" + std::to_string(store.getFloat("volume")) + "/" +
                   store.getString("name") + "/" + std::to_string(store.getInt("soundStatus", -1));
        };
        // Fills the cache under the old version; without this the read after the write would have
        // no stale answer to return.
        ASSERT_EQ(read.get(store.version(), fresh), fresh());
        const uint64_t before = store.version();
        w.apply(store);
        EXPECT_NE(store.version(), before);
        EXPECT_EQ(read.get(store.version(), fresh), fresh());
    }
}

TEST_F(PrefStoreVersionTest, ReadsSavesAndWritesOfTheSameValueKeepIt) {
    PrefStore store = filled();
    const uint64_t at = store.version();
    store.getInt("language");
    store.hasKey("name");
    store.setInt("language", 3);
    store.setFloat("volume", 0.5f);
    store.setString("name", "Ann");
    store.deleteKey("absent");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(store.version(), at) << "nothing a read answers changed";
}

TEST_F(PrefStoreVersionTest, NoTwoStoresShareAVersionLoadedOrNot) {
    {
        PrefStore first = filled();
        ASSERT_TRUE(first.save());
    }
    PrefStore a(file()), b(file()), empty(dir / "absent.json");
    EXPECT_NE(a.version(), b.version()) << "the same file loaded twice";
    EXPECT_NE(a.version(), empty.version());
    EXPECT_NE(empty.version(), 0u);
    engine::Cached<int> language;
    EXPECT_EQ(language.get(a.version(), [&] { return a.getInt("language"); }), 3);
    // The same Cached still holds 3 from a, so only the differing version makes it run this read
    // and give 0.
    EXPECT_EQ(language.get(empty.version(), [&] { return empty.getInt("language"); }), 0)
        << "a read kept from one store is not taken for another";
}

} // namespace
