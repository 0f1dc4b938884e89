// What a shared folder or a full disk can do to the program's files, for the
// tests of writing them: a small file system that fills up, a file-size
// limit, a pipe that would block, a link that belongs to another user.
// Unix only; the superuser can do all of it, so a test skips only when it is
// not run as one.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velora::test {

inline QByteArray nativePath(const QString& p) { return QFile::encodeName(p); }

// A tmpfs of its own, a few pages large, mounted on a temporary folder. The
// test's thread gets a mount namespace of its own first, so that a test that
// dies leaves no mount behind.
class SmallDisk {
public:
    explicit SmallDisk(const QByteArray& size = "64k") {
        if (!dir_.isValid()) return;
        static const bool ownNamespace = ::unshare(CLONE_NEWNS) == 0 &&
                                         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)ownNamespace;
        const QByteArray options = "size=" + size + ",mode=0755";
        mounted_ = ::mount("tmpfs", nativePath(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(nativePath(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Writes a filler until the disk takes not one byte more.
    bool fill() const {
        const int fd = ::open(nativePath(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        while (::write(fd, block, 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Mounting needs the superuser (or the capability): without it the test is skipped.
#define VELORA_NEED_SMALL_DISK(disk)                                                   \
    do {                                                                               \
        if (!(disk).mounted()) {                                                       \
            if (::geteuid() != 0) QSKIP("no tmpfs can be mounted without the superuser"); \
            QFAIL("mounting a tmpfs failed although run as the superuser");            \
        }                                                                              \
    } while (0)

// Holds the soft file-size limit of the process while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
        rlimit l = old_;
        l.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~FileSizeLimit() {
        if (ok_) ::setrlimit(RLIMIT_FSIZE, &old_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    bool ok_ = false;
};

// Watches a FIFO while a call that must not block on it runs: should the call
// still be running after a few seconds, the watcher opens the FIFO itself,
// which lets a blocked open go on, and records that it had to.
class FifoWatch {
public:
    explicit FifoWatch(const QString& fifo, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : path_(nativePath(fifo)) {
        thread_ = std::thread([this, patience] {
            std::unique_lock<std::mutex> lock(m_);
            if (cv_.wait_for(lock, patience, [this] { return done_; })) return;
            lock.unlock();
            blocked_ = true;
            const int fd = ::open(path_.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (fd >= 0) ::close(fd);
        });
    }
    ~FifoWatch() { (void)blocked(); }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Whether the call blocked; ends the watch.
    bool blocked() {
        if (thread_.joinable()) {
            {
                std::lock_guard<std::mutex> lock(m_);
                done_ = true;
            }
            cv_.notify_all();
            thread_.join();
        }
        return blocked_;
    }

private:
    QByteArray path_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::atomic<bool> blocked_{false};
    std::thread thread_;
};

inline bool makeFifo(const QString& path) { return ::mkfifo(nativePath(path).constData(), 0600) == 0; }

inline bool isFifo(const QString& path) {
    struct stat st {};
    return ::lstat(nativePath(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Another user's account; the links the tests plant belong to it.
inline constexpr uid_t kOtherUser = 65534;

// A symbolic link at `link` to `target`, owned by `owner` (another user needs the superuser).
inline bool plantLink(const QString& target, const QString& link, uid_t owner) {
    if (::symlink(nativePath(target).constData(), nativePath(link).constData()) != 0) return false;
    return owner == ::geteuid() || ::lchown(nativePath(link).constData(), owner, gid_t(owner)) == 0;
}

#define VELORA_NEED_SUPERUSER()                                                         \
    do {                                                                                \
        if (::geteuid() != 0) QSKIP("giving a link to another user needs the superuser"); \
    } while (0)

// While it lives, the process can write `file` but add no file to `folder`:
// as the superuser by acting as another user who owns the file, else by
// taking away the folder's write permission. Does nothing when not active.
class InReadOnlyFolder {
public:
    InReadOnlyFolder(const QString& folder, const QString& file, bool active = true) : folder_(nativePath(folder)) {
        if (!active) {
            ok_ = true;
        } else if (::geteuid() == 0) {
            ok_ = ::chmod(folder_.constData(), 0755) == 0 &&
                  ::chown(nativePath(file).constData(), kOtherUser, gid_t(kOtherUser)) == 0 &&
                  ::seteuid(kOtherUser) == 0;
            asOther_ = ok_;
        } else {
            ok_ = ::chmod(folder_.constData(), 0555) == 0;
            readOnly_ = ok_;
        }
    }
    ~InReadOnlyFolder() {
        if (asOther_) (void)::seteuid(0);
        if (readOnly_) ::chmod(folder_.constData(), 0700);
    }
    InReadOnlyFolder(const InReadOnlyFolder&) = delete;
    InReadOnlyFolder& operator=(const InReadOnlyFolder&) = delete;
    bool ok() const { return ok_; }

private:
    QByteArray folder_;
    bool ok_ = false;
    bool asOther_ = false;
    bool readOnly_ = false;
};

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Names in a folder, hidden ones included: a failed save must leave no temporary file.
inline QStringList entries(const QString& dir) {
    QStringList l = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    l.removeAll(QStringLiteral("filler"));
    l.sort(Qt::CaseInsensitive);
    return l;
}

}  // namespace velora::test
