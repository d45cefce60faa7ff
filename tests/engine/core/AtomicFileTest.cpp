/*
 * Tests writeFileAtomically and readFile against the real file system, each test in a temporary
 * folder of its own. Besides the contents, the tests list the folder, because a temporary file
 * left behind counts as a failure even when the target is right. Error messages must hold both the
 * path and the system's reason, so the expected texts are those of a POSIX system. One test
 * changes a limit and a signal handler of the whole process and has to put both back.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and path can be
        // taken only after the call.
        std::string pattern = (fs::temp_directory_path() / "atomicfile-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Lists one level only, so a file inside a subfolder does not show up and has to be checked by its
// contents.
std::vector<fs::path> entries(const fs::path& dir) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
}

void writePlain(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the code under test opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(AtomicFile, WritesReplacesAndReadsBackExactBytes) {
    TempDir dir;
    const fs::path file = dir.path / "data.bin";
    // All go to the same file in turn, so most replace a version of another length: the empty one
    // must leave nothing of the first, and "last" nothing of the 3 MiB. The s suffix keeps the
    // bytes after the first nul, where a plain literal would be cut off.
    const std::string cases[] = {
        "first version",
        "",
        "bytes\0with\0nuls\xff\xfe"s,
        std::string(3 << 20, 'x'),  // larger than one read buffer
        "last",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        std::string error;
        ASSERT_TRUE(engine::writeFileAtomically(file, bytes, &error)) << error;
        auto read = engine::readFile(file, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, bytes);
        // No temporary file is left beside the target.
        EXPECT_EQ(entries(dir.path), std::vector<fs::path>{"data.bin"});
    }
}

TEST(AtomicFile, CreatesMissingParentFolders) {
    TempDir dir;
    const fs::path file = dir.path / "a" / "b" / "c" / "data.txt";
    std::string error;
    ASSERT_TRUE(engine::writeFileAtomically(file, "deep", &error)) << error;
    // The fallback text makes a failed read show up as a mismatch instead of reading an empty
    // optional.
    EXPECT_EQ(engine::readFile(file).value_or("<none>"), "deep");
}

// Each case prepares a target that cannot be written; the write must fail, name the file and the
// reason, leave what was there alone and leave no temporary file behind.
TEST(AtomicFile, FailedWriteLeavesTargetAndFolderAsTheyWere) {
    struct Case {
        const char* name;
        const char* target;        // relative to the test folder
        const char* expectedError; // the system's reason
    };
    const Case cases[] = {
        {"target is a directory", "dir", "Is a directory"},
        {"parent is a regular file", "plain/data.txt", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Both obstacles are laid out for both cases: a folder that is not empty, and a regular
        // file standing where a parent folder would be needed.
        fs::create_directory(dir.path / "dir");
        writePlain(dir.path / "dir" / "inside.txt", "kept");
        writePlain(dir.path / "plain", "old");
        const auto before = entries(dir.path);

        std::string error;
        EXPECT_FALSE(engine::writeFileAtomically(dir.path / c.target, "new bytes", &error));
        // The message has to name the target the caller asked for; the name of a temporary file
        // would not match.
        EXPECT_NE(error.find((dir.path / c.target).string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
        EXPECT_EQ(entries(dir.path), before);
        EXPECT_EQ(engine::readFile(dir.path / "dir" / "inside.txt").value_or(""), "kept");
        EXPECT_EQ(engine::readFile(dir.path / "plain").value_or(""), "old");
    }
}

// The disk filling up mid-write, made real with a file size limit (which also binds root).
TEST(AtomicFile, WriteFailingHalfwayKeepsOldFile) {
    TempDir dir;
    const fs::path file = dir.path / "data.txt";
    ASSERT_TRUE(engine::writeFileAtomically(file, "old content"));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without privileges.
    rlimit small = saved;
    small.rlim_cur = 4096;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // report EFBIG instead of killing us
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // 1 MiB against a limit of 4096 bytes, so the write can begin but not finish. The result is
    // only stored here: limit and handler are restored before any check, since a failed check
    // would itself produce output under the limit.
    bool written = engine::writeFileAtomically(file, std::string(1 << 20, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(engine::readFile(file).value_or(""), "old content");
    EXPECT_EQ(entries(dir.path), std::vector<fs::path>{"data.txt"});
}

TEST(AtomicFile, ReadFailuresNameTheFileAndReason) {
    TempDir dir;
    struct Case {
        fs::path file;
        const char* expectedError;
    };
    // On Linux a folder can be opened for reading and fails only when read, so the second case
    // covers an error after a successful open.
    const Case cases[] = {
        {dir.path / "missing.txt", "No such file or directory"},
        {dir.path, "Is a directory"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::readFile(c.file, &error));
        EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
    }
}

} // namespace
