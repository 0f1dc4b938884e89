#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace velora::files {

namespace {

QString notRegular(bool directory) {
    if (directory) return errorText(EISDIR);
    return QStringLiteral("Na místě souboru je roura, zařízení nebo soket, ne obyčejný soubor.");
}

// The length of the valid UTF-8 sequence at `i`, or 0.
qsizetype utf8Sequence(const QByteArray& b, qsizetype i) {
    const auto u = [&](qsizetype k) { return uchar(b[k]); };
    const uchar c = u(i);
    if (c < 0x80) return 1;
    qsizetype n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > b.size()) return 0;
    for (qsizetype k = 1; k < n; ++k)
        if ((u(i + k) & 0xC0) != 0x80) return 0;
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if (c == 0xE0 && u(i + 1) < 0xA0) return 0;
    if (c == 0xED && u(i + 1) > 0x9F) return 0;
    if (c == 0xF0 && u(i + 1) < 0x90) return 0;
    if (c == 0xF4 && u(i + 1) > 0x8F) return 0;
    return n;
}

}  // namespace

Path::Path(const QString& name) : bytes_(QFile::encodeName(name)) {}

Path Path::fromNative(const QByteArray& bytes) {
    Path p;
    p.bytes_ = bytes;
    return p;
}

Path Path::file(const QString& name) const {
    if (bytes_.isEmpty()) return Path(name);
    return fromNative(bytes_ + (bytes_.endsWith('/') ? "" : "/") + QFile::encodeName(name));
}

QString Path::shown() const {
    QString out;
    QStringDecoder legacy("windows-1250");
    for (qsizetype i = 0; i < bytes_.size();) {
        if (const qsizetype n = utf8Sequence(bytes_, i)) {
            out += QString::fromUtf8(bytes_.constData() + i, n);
            i += n;
        } else {
            const QByteArray one = bytes_.mid(i, 1);
            out += legacy.isValid() ? QString(legacy.decode(one)) : QString::fromLatin1(one);
            ++i;
        }
    }
    return QDir::toNativeSeparators(out);
}

QString Path::name() const { return QFile::decodeName(bytes_); }

QString errorText(int error) {
    switch (error) {
        case ENOSPC: return QStringLiteral("Na disku už není místo.");
        case EFBIG: return QStringLiteral("Soubor by přesáhl největší velikost, kterou systém dovoluje.");
        case EPERM: return QStringLiteral("Systém tuto změnu souboru nedovolí.");
        case EACCES: return QStringLiteral("Chybí oprávnění k zápisu.");
        case EROFS: return QStringLiteral("Disk je připojen jen pro čtení.");
#ifdef EDQUOT
        case EDQUOT: return QStringLiteral("Byla překročena disková kvóta.");
#endif
        case EIO: return QStringLiteral("Chyba čtení nebo zápisu na disku.");
        case ENOENT: return QStringLiteral("Složka souboru neexistuje.");
        case ELOOP: return QStringLiteral("Příliš mnoho symbolických odkazů za sebou.");
        case EISDIR: return QStringLiteral("Na místě souboru je složka.");
        case ENOTDIR: return QStringLiteral("Část cesty k souboru není složka.");
        case ENAMETOOLONG: return QStringLiteral("Jméno souboru je příliš dlouhé.");
        default: return QStringLiteral("Soubor nelze zapsat (chyba systému číslo %1).").arg(error);
    }
}

#ifdef Q_OS_UNIX

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

QString foreignLink() {
    return QStringLiteral("Soubor je symbolický odkaz jiného uživatele; program jím nezapisuje.");
}

QString reasonOf(int error) { return errorText(error); }

QString ownerNotKept() {
    return QStringLiteral("Soubor patří jinému uživateli nebo skupině a nový soubor by jim už nepatřil; "
                          "program jej proto nenahradí.");
}

QString hardLink() { return QStringLiteral("Soubor má ještě jiné jméno (pevný odkaz); program do něj nezapisuje."); }

int openRetrying(const QByteArray& path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path.constData(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// 0, or the error that stopped the writing; `done` counts what was written.
int writeAll(int fd, const QByteArray& bytes, qint64* done = nullptr) {
    qint64 n = 0;
    int error = 0;
    while (n < bytes.size()) {
        const size_t chunk = size_t(std::min<qint64>(bytes.size() - n, qint64(1) << 30));
        const char* from = bytes.constData() + n;
        const ssize_t w = ::write(fd, from, chunk);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            error = w < 0 ? errno : ENOSPC;
            break;
        }
        n += w;
    }
    if (done) *done = n;
    return error;
}

int syncFile(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        return errno;
    }
    return 0;
}

int closeFile(int fd) {
    // After EINTR the descriptor is gone on Linux; anything else is a real failure
    // (a network file system may report a failed write only here).
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// The file a write to a path reaches. Links are followed one by one and each
// must belong to the user: another user's link in a shared folder must not
// turn our write onto a file of ours that it points at.
struct Target {
    QByteArray path;
    bool exists = false;
    struct stat st {};
};

std::optional<Target> targetOf(const QByteArray& path, QString* reason) {
    QByteArray p = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        Target t;
        t.path = p;
        if (::lstat(p.constData(), &t.st) != 0) {
            if (errno == ENOENT) return t;
            *reason = reasonOf(errno);
            return std::nullopt;
        }
        if (S_ISREG(t.st.st_mode)) {
            t.exists = true;
            return t;
        }
        if (!S_ISLNK(t.st.st_mode)) {
            *reason = notRegular(S_ISDIR(t.st.st_mode));
            return std::nullopt;
        }
        if (t.st.st_uid != ::geteuid()) {
            *reason = foreignLink();
            return std::nullopt;
        }
        QByteArray to(PATH_MAX + 1, '\0');
        const ssize_t n = ::readlink(p.constData(), to.data(), size_t(to.size()));
        if (n < 0 || n > PATH_MAX) {
            *reason = reasonOf(n < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        to.resize(n);
        if (!to.startsWith('/')) to.prepend(p.left(p.lastIndexOf('/') + 1));
        p = to;
    }
    *reason = reasonOf(ELOOP);
    return std::nullopt;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

void syncFolder(const QByteArray& folder) {
    const int fd = openRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename has happened; this only makes it last through a power cut.
    (void)syncFile(fd);
    ::close(fd);
}

// A temporary name: hidden, the program's own mark, then this many of the
// letters and digits. Short, so that a target name as long as the file
// system takes still leaves room for it.
constexpr char kTempPrefix[] = ".velora-tmp-";
constexpr qsizetype kSuffixLength = 8;
constexpr char kSuffixChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray temporaryName() {
    QByteArray s(kTempPrefix);
    for (int i = 0; i < kSuffixLength; ++i)
        s += kSuffixChars[QRandomGenerator::global()->bounded(int(sizeof kSuffixChars - 1))];
    return s;
}

// The file could only be rewritten in place, and no write in place can be
// made all or nothing: a kill half-way would leave a file that is neither.
QString noNewFileBeside() {
    return QStringLiteral("Do složky nelze přidat nový soubor a přepsat tento soubor na jeho místě "
                          "by mohlo při přerušení zanechat poškozený soubor.");
}

QString creationFailed(int error, bool replacing) {
    if (replacing && (error == EACCES || error == EPERM)) return noNewFileBeside();
    return reasonOf(error);
}

// The file system makes no file without a name here (or the kernel none at all).
bool noAnonymousFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

bool namelessFiles = true;

// The lock a save holds on its temporary file for as long as the file is
// there, so that a clean-up by another instance leaves it alone: a lock of
// the open file itself (not of the process, which a second descriptor of the
// same process would release), taken without waiting. 0, or the error.
int lockFile(int fd, bool forWriting) {
#ifdef F_OFD_SETLK
    struct flock l {};
    l.l_type = forWriting ? F_WRLCK : F_RDLCK;
    l.l_whence = SEEK_SET;
    while (::fcntl(fd, F_OFD_SETLK, &l) != 0)
        if (errno != EINTR) return errno;
#else
    (void)forWriting;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return errno;
#endif
    return 0;
}

// Someone else holds the file's lock.
bool heldByOther(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EACCES; }

// Removes from the folder open on `folder` what replace() leaves when it is
// killed: regular files of the user with a single name, named as
// isTemporaryName says, that no save holds locked. A file that cannot be
// locked at all (a file system without locks) stays: it may be in use.
void cleanFolder(int folder) {
    // The listing reads through a descriptor of its own; the checks and the
    // removal go through the folder's, so each looks at the entry listed.
    const int listed = ::dup(folder);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0) ::close(listed);
        return;
    }
    const auto leftover = [](const struct stat& st) {
        return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
    };
    const auto same = [](const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    };
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (!isTemporaryName(name)) continue;
        struct stat listedSt {};
        if (::fstatat(folder, name.constData(), &listedSt, AT_SYMLINK_NOFOLLOW) != 0 || !leftover(listedSt)) continue;
        // Opened only to be locked: nothing is read, and the open cannot
        // block should a pipe take the name in between.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        bool writable = false;
        int fd;
        do fd = ::openat(folder, name.constData(), O_RDONLY | flags);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == EACCES) {
            // A file that took a write-only file's permissions.
            writable = true;
            do fd = ::openat(folder, name.constData(), O_WRONLY | flags);
            while (fd < 0 && errno == EINTR);
        }
        if (fd < 0) continue;
        struct stat openSt {}, nowSt {};
        if (::fstat(fd, &openSt) == 0 && leftover(openSt) && same(openSt, listedSt) && lockFile(fd, writable) == 0 &&
            ::fstatat(folder, name.constData(), &nowSt, AT_SYMLINK_NOFOLLOW) == 0 && same(nowSt, openSt))
            (void)::unlinkat(folder, name.constData(), 0);
        // Closing gives the lock up only once the name is gone.
        ::close(fd);
    }
    ::closedir(dir);
}

QByteArray inFolder(const QByteArray& folder, const QByteArray& name) {
    return folder + (folder.endsWith('/') ? "" : "/") + name;
}

// Gives the file without a name open on `fd` the name `name`, which must
// not exist yet: 0, or the error.
int linkAnonymous(int fd, const QByteArray& name) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    // Without /proc the descriptor itself can be linked, given the privilege.
    if (error != ENOENT) return error;
    return ::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// The same with a temporary name in `folder`.
int nameAnonymous(int fd, const QByteArray& folder, QByteArray* temp) {
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        *temp = inFolder(folder, temporaryName());
        error = linkAnonymous(fd, *temp);
    }
    if (error != 0) temp->clear();
    return error;
}

// The new file takes the old one's owner and group before its permissions (a
// change of owner clears the set-id bits); the bytes, flushed to the disk.
// An empty text, or why it failed.
QString fill(int fd, const Target& t, const QByteArray& bytes) {
    if (t.exists) {
        struct stat mine {};
        if (::fstat(fd, &mine) != 0) return reasonOf(errno);
        if ((mine.st_uid != t.st.st_uid || mine.st_gid != t.st.st_gid) && ::fchown(fd, t.st.st_uid, t.st.st_gid) != 0)
            return errno == EPERM ? ownerNotKept() : reasonOf(errno);
        if (::fchmod(fd, t.st.st_mode & 07777) != 0) return reasonOf(errno);
    }
    if (int e = writeAll(fd, bytes)) return reasonOf(e);
    if (int e = syncFile(fd)) return reasonOf(e);
    return {};
}

}  // namespace

Path currentFolder() {
    QByteArray buf(PATH_MAX, '\0');
    while (!::getcwd(buf.data(), size_t(buf.size()))) {
        if (errno != ERANGE || buf.size() > (1 << 20)) return Path::fromNative(".");
        buf.resize(buf.size() * 2);
    }
    buf.truncate(qsizetype(std::strlen(buf.constData())));
    return Path::fromNative(buf);
}

bool isTemporaryName(const QByteArray& name) {
    const qsizetype prefix = qsizetype(sizeof kTempPrefix - 1);
    if (name.size() != prefix + kSuffixLength || !name.startsWith(kTempPrefix)) return false;
    for (qsizetype i = prefix; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

namespace {

// A descriptor of the regular file at `path`, or -1; `st` its status.
int openRegular(const Path& path, struct stat& st) {
    const QByteArray& p = path.native();
    // Nothing but a regular file is opened, and the open cannot block should
    // a pipe take the file's place in between; the descriptor is checked again.
    if (::stat(p.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const int fd = openRetrying(p, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool readRegularPieces(const Path& path, qint64 limit, const std::function<bool(QByteArrayView piece)>& take,
                       bool* more) {
    struct stat st {};
    const int fd = openRegular(path, st);
    if (fd < 0) return false;
    QByteArray buf(64 * 1024, '\0');
    qint64 left = std::max<qint64>(limit, 0);
    bool stopped = false;
    for (;;) {
        // One byte past the limit tells whether the file goes on.
        const size_t want = size_t(std::min<qint64>(buf.size(), left > 0 ? left : 1));
        const ssize_t r = ::read(fd, buf.data(), want);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            ::close(fd);
            return false;
        }
        if (r == 0) break;
        if (left == 0) {
            stopped = true;
            break;
        }
        left -= r;
        if (!take(QByteArrayView(buf.constData(), r))) break;
    }
    ::close(fd);
    if (more) *more = stopped;
    return true;
}

std::optional<Content> readRegular(const Path& path, qint64 limit) {
    struct stat st {};
    const int fd = openRegular(path, st);
    if (fd < 0) return std::nullopt;
    // One byte past the limit tells whether the file goes on.
    const qint64 want = std::max<qint64>(limit, 0) + 1;
    QByteArray buf(qsizetype(std::min<qint64>(want, std::max<qint64>(st.st_size + 1, 4096))), '\0');
    qint64 got = 0;
    for (;;) {
        if (got == buf.size()) {
            if (got == want) break;
            buf.resize(qsizetype(std::min<qint64>(want, 2 * got)));
        }
        const ssize_t r = ::read(fd, buf.data() + got, size_t(buf.size() - got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (r == 0) break;
        got += r;
    }
    ::close(fd);
    Content c;
    c.more = got > limit;
    buf.resize(qsizetype(std::min(got, std::max<qint64>(limit, 0))));
    c.bytes = std::move(buf);
    return c;
}

QString refusal(const Path& path) {
    QString reason;
    const std::optional<Target> t = targetOf(path.native(), &reason);
    // A file its owner made read-only stays as it is.
    if (t && t->exists && ::faccessat(AT_FDCWD, t->path.constData(), W_OK, AT_EACCESS) != 0) return reasonOf(errno);
    return reason;
}

bool replacesFile(const Path& path) {
    QString reason;
    const std::optional<Target> t = targetOf(path.native(), &reason);
    return t && t->exists;
}

QString replace(const Path& path, const QByteArray& bytes) {
    QString reason;
    const std::optional<Target> t = targetOf(path.native(), &reason);
    if (!t) return reason;
    // A file its owner made read-only stays as it is.
    if (t->exists && ::faccessat(AT_FDCWD, t->path.constData(), W_OK, AT_EACCESS) != 0) return reasonOf(errno);

    const QByteArray folder = folderOf(t->path);
    // What a killed save left in this folder goes first, here as in the
    // folder of the settings, so that an export folder does not keep it.
    if (const int f = openRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC); f >= 0) {
        cleanFolder(f);
        ::close(f);
    }
    // The new file is only readable by us until it has the old one's permissions.
    const mode_t mode = t->exists ? 0600 : 0666;
    QByteArray temp;
    // Holds the temporary file's lock until the file has the target's name.
    int keeper = -1;
    const auto release = [&keeper] {
        if (keeper >= 0) ::close(keeper);
        keeper = -1;
    };
    // First without a name: a kill during the writing leaves nothing.
#ifdef O_TMPFILE
    int fd = namelessFiles ? openRetrying(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (!namelessFiles) errno = EOPNOTSUPP;
#else
    int fd = -1;
    errno = EOPNOTSUPP;
#endif
    if (fd < 0 && !noAnonymousFiles(errno)) return creationFailed(errno, t->exists);
    if (fd >= 0) {
        // Locked before it has any name: no clean-up can take it for a leftover.
        (void)lockFile(fd, true);
        if (QString why = fill(fd, *t, bytes); !why.isEmpty()) {
            ::close(fd);
            return why;
        }
        // A new file takes its name at once, with no temporary one between;
        // should one have come in the meantime, it is replaced as any other.
        if (!t->exists && linkAnonymous(fd, t->path) == 0) {
            if (const int closed = closeFile(fd)) {
                ::unlink(t->path.constData());
                return reasonOf(closed);
            }
            syncFolder(folder);
            return {};
        }
        const int named = nameAnonymous(fd, folder, &temp);
        if (named == 0) keeper = ::dup(fd);
        const int closed = closeFile(fd);
        fd = -1;
        if (named == 0 && closed) {
            ::unlink(temp.constData());
            release();
            return reasonOf(closed);
        }
        // Where no link can name it, the file is written again under a name.
        if (named != 0 && named != EPERM && named != ENOENT && named != EOPNOTSUPP) return creationFailed(named, t->exists);
    }
    if (temp.isEmpty()) {
        // No file without a name here: a hidden one of the program's own,
        // which the next start removes should a kill leave it.
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && fd < 0 && error == EEXIST; ++attempt) {
            temp = inFolder(folder, temporaryName());
            fd = openRetrying(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd < 0) {
                error = errno;
                continue;
            }
            // Between the creation and the lock another instance's clean-up
            // may have locked the file or removed it: then another name.
            const int locked = lockFile(fd, true);
            struct stat st {};
            if (heldByOther(locked) || (locked == 0 && ::fstat(fd, &st) == 0 && st.st_nlink == 0)) {
                ::close(fd);
                fd = -1;
            }
        }
        if (fd < 0) return creationFailed(error, t->exists);
        if (QString why = fill(fd, *t, bytes); !why.isEmpty()) {
            ::unlink(temp.constData());
            ::close(fd);
            return why;
        }
        keeper = ::dup(fd);
        const int closed = closeFile(fd);
        if (closed) {
            ::unlink(temp.constData());
            release();
            return reasonOf(closed);
        }
    }
    if (::rename(temp.constData(), t->path.constData()) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        release();
        return reasonOf(e);
    }
    release();
    syncFolder(folder);
    return {};
}

QString append(const Path& path, const QByteArray& bytes) {
    QString reason;
    const std::optional<Target> t = targetOf(path.native(), &reason);
    if (!t) return reason;
    // The target is no link by now: O_NOFOLLOW refuses one put there since,
    // and O_NONBLOCK keeps a pipe put there from blocking the open.
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    bool created = false;
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
        fd = openRetrying(t->path, flags);
        if (fd >= 0 || errno != ENOENT) break;
        fd = openRetrying(t->path, flags | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return reasonOf(errno);

    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    // A second name for the file may be anyone's: appending through it would
    // write into that file, as another user's link would.
    if (!statted || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
        const QString r = !statted              ? reasonOf(errno)
                          : !S_ISREG(st.st_mode) ? notRegular(S_ISDIR(st.st_mode))
                                                 : hardLink();
        ::close(fd);
        if (created) ::unlink(t->path.constData());
        return r;
    }
    qint64 done = 0;
    auto undo = [&](int e) {
        // The bytes written are the last `done` before the offset the writes left.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (!created && done > 0 && end >= done) (void)::ftruncate(fd, end - off_t(done));
        ::close(fd);
        if (created) ::unlink(t->path.constData());
        return reasonOf(e);
    };
    if (int e = writeAll(fd, bytes, &done)) return undo(e);
    if (int e = syncFile(fd)) return undo(e);
    if (int e = closeFile(fd)) {
        if (created) ::unlink(t->path.constData());
        return reasonOf(e);
    }
    return {};
}

void removeLeftovers(const Path& folderPath) {
    // The folder itself, not one a link stands for.
    const int folder = openRetrying(folderPath.native(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    cleanFolder(folder);
    ::close(folder);
}

void setNamelessFiles(bool on) { namelessFiles = on; }

#else  // not Unix: the toolkit's own files, with the same checks where it offers them

Path currentFolder() { return Path(QDir::currentPath()); }

bool isTemporaryName(const QByteArray&) { return false; }

bool replacesFile(const Path& path) { return QFileInfo(path.name()).isFile(); }

QString refusal(const Path& path) {
    const QFileInfo fi(path.name());
    return fi.exists() && !fi.isFile() ? notRegular(fi.isDir()) : QString();
}

bool readRegularPieces(const Path& path, qint64 limit, const std::function<bool(QByteArrayView piece)>& take,
                       bool* more) {
    if (!QFileInfo(path.name()).isFile()) return false;
    QFile f(path.name());
    if (!f.open(QIODevice::ReadOnly)) return false;
    qint64 left = std::max<qint64>(limit, 0);
    while (left > 0) {
        const QByteArray piece = f.read(std::min<qint64>(left, 64 * 1024));
        if (piece.isEmpty()) break;
        left -= piece.size();
        if (!take(piece)) break;
    }
    if (more) *more = left == 0 && !f.atEnd();
    return true;
}

std::optional<Content> readRegular(const Path& path, qint64 limit) {
    if (!QFileInfo(path.name()).isFile()) return std::nullopt;
    QFile f(path.name());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    Content c;
    c.bytes = f.read(limit);
    c.more = !f.atEnd();
    return c;
}

QString replace(const Path& path, const QByteArray& bytes) {
    const QFileInfo fi(path.name());
    if (fi.exists() && !fi.isFile()) return notRegular(fi.isDir());
    QSaveFile f(path.name());
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        return reason;
    }
    if (!f.commit()) return f.errorString();
    return {};
}

// The toolkit's save file removes its own temporary file.
void removeLeftovers(const Path&) {}

void setNamelessFiles(bool) {}

QString append(const Path& path, const QByteArray& bytes) {
    const QFileInfo fi(path.name());
    if (fi.exists() && !fi.isFile()) return notRegular(fi.isDir());
    QFile f(path.name());
    const bool created = !fi.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return f.errorString();
    const qint64 start = f.size();
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        const QString reason = f.errorString();
        f.resize(start);
        f.close();
        if (created) f.remove();
        return reason;
    }
    f.close();
    return {};
}

#endif

}  // namespace velora::files
