#include "engine/core/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::string osError(int code) { return std::strerror(code); }

// Closes the descriptor when it goes out of scope; release() hands back the close error.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    /// Closes now; returns 0 or the errno of a failed close (a late write error shows up here).
    int close() {
        int result = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// 0 or the errno of the first failing write.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Unique within this process and, through the pid, among processes writing the same folder.
std::filesystem::path temporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = file;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return tmp;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    const std::string what = "cannot write " + quoted(file) + ": ";
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail(error, what + "cannot create folder " + quoted(folder) + ": " + ec.message());

    // A crashed run may have left a temporary file under a reused pid: pick another name.
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = temporaryName(file);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(error, what + "cannot create temporary file " + quoted(tmp) + ": " + osError(errno));

    FileDescriptor out(fd);
    auto abandon = [&](const std::string& step, int code) {
        ::unlink(tmp.c_str());
        return fail(error, what + step + ": " + osError(code));
    };
    if (int code = writeAll(out.get(), bytes)) return abandon("write failed", code);
    if (::fsync(out.get()) != 0) return abandon("flush to disk failed", errno);
    if (int code = out.close()) return abandon("close failed", code);
    if (::rename(tmp.c_str(), file.c_str()) != 0) return abandon("rename over the old file failed", errno);

    // Without this the rename itself may be lost in a power cut, bringing the old file back.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return fail(error, what + "written, but cannot open its folder to flush it: " + osError(errno));
    // Some file systems cannot flush a folder (EINVAL); their renames need no flush.
    if (::fsync(dir.get()) != 0 && errno != EINVAL)
        return fail(error, what + "written, but flushing its folder failed: " + osError(errno));
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error, std::size_t maxBytes) {
    const std::string what = "cannot read " + quoted(file) + ": ";
    auto refuse = [&](std::string why) -> std::optional<std::string> {
        fail(error, what + why);
        return std::nullopt;
    };
    // Non-blocking, so that a named pipe without a writer is refused instead of waited on.
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0) return refuse(osError(errno));
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) return refuse(osError(errno));
    if (S_ISDIR(info.st_mode)) return refuse(osError(EISDIR));
    if (!S_ISREG(info.st_mode)) return refuse("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return refuse("larger than " + std::to_string(maxBytes) + " bytes");

    std::string content;
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(osError(errno));
        }
        // The file may grow while it is read.
        if (content.size() + static_cast<size_t>(n) > maxBytes)
            return refuse("larger than " + std::to_string(maxBytes) + " bytes");
        content.append(buffer, static_cast<size_t>(n));
    }
    return content;
}

void removeStaleTemporaries(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // The name is "<file>.tmp-<pid>-<n>"; a writer that is still alive may be about to rename it.
        const char* digits = name.c_str() + prefix.size();
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '-' || pid <= 0) continue;
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        std::filesystem::remove(it->path(), removeError);
    }
}

} // namespace engine
