#include "safefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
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

}  // namespace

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

// A temporary file is the file's name, a point and this many of the letters and digits.
constexpr qsizetype kSuffixLength = 6;
constexpr char kSuffixChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray randomSuffix() {
    QByteArray s(kSuffixLength, '\0');
    for (char& c : s) c = kSuffixChars[QRandomGenerator::global()->bounded(int(sizeof kSuffixChars - 1))];
    return s;
}

bool isTemporaryName(const QByteArray& name, const QByteArray& base) {
    if (name.size() != base.size() + 1 + kSuffixLength || !name.startsWith(base + '.')) return false;
    for (qsizetype i = base.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// The file could only be rewritten in place, and no write in place can be
// made all or nothing: a kill half-way would leave a file that is neither.
QString noNewFileBeside() {
    return QStringLiteral("Do složky nelze přidat nový soubor a přepsat tento soubor na jeho místě "
                          "by mohlo při přerušení zanechat poškozený soubor.");
}

}  // namespace

std::optional<Content> readRegular(const QString& path, qint64 limit) {
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    // Nothing but a regular file is opened, and the open cannot block should
    // a pipe take the file's place in between; the descriptor is checked again.
    if (::stat(p.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = openRetrying(p, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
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

QString refusal(const QString& path) {
    QString reason;
    (void)targetOf(QFile::encodeName(path), &reason);
    return reason;
}

QString replace(const QString& path, const QByteArray& bytes) {
    QString reason;
    const std::optional<Target> t = targetOf(QFile::encodeName(path), &reason);
    if (!t) return reason;
    // A file its owner made read-only stays as it is.
    if (t->exists && ::faccessat(AT_FDCWD, t->path.constData(), W_OK, AT_EACCESS) != 0) return reasonOf(errno);

    // The new file is only readable by us until it has the old one's permissions.
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = t->path + '.' + randomSuffix();
        fd = openRetrying(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, t->exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int e = errno;
        if (t->exists && (e == EACCES || e == EPERM)) return noNewFileBeside();
        return reasonOf(e);
    }
    auto fail = [&](int e) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.constData());
        return reasonOf(e);
    };
    if (t->exists) {
        // The new file takes the old one's owner and group before its
        // permissions (a change of owner clears the set-id bits). A file the
        // program cannot give back to its owner is not replaced at all.
        struct stat mine {};
        if (::fstat(fd, &mine) != 0) return fail(errno);
        if ((mine.st_uid != t->st.st_uid || mine.st_gid != t->st.st_gid) &&
            ::fchown(fd, t->st.st_uid, t->st.st_gid) != 0) {
            const int e = errno;
            fail(e);
            return e == EPERM ? ownerNotKept() : reasonOf(e);
        }
        if (::fchmod(fd, t->st.st_mode & 07777) != 0) return fail(errno);
    }
    if (int e = writeAll(fd, bytes)) return fail(e);
    if (int e = syncFile(fd)) return fail(e);
    const int closed = closeFile(fd);
    fd = -1;
    if (closed) return fail(closed);
    if (::rename(temp.constData(), t->path.constData()) != 0) return fail(errno);
    syncFolder(folderOf(t->path));
    return {};
}

QString append(const QString& path, const QByteArray& bytes) {
    QString reason;
    const std::optional<Target> t = targetOf(QFile::encodeName(path), &reason);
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

void removeLeftovers(const QString& path) {
    QString reason;
    const std::optional<Target> t = targetOf(QFile::encodeName(path), &reason);
    if (!t) return;
    const QByteArray base = t->path.mid(t->path.lastIndexOf('/') + 1);
    const int folder = openRetrying(folderOf(t->path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    // The listing reads through a descriptor of its own; the checks and the
    // removal go through the folder's, so each looks at the entry listed.
    const int listed = ::dup(folder);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0) ::close(listed);
        ::close(folder);
        return;
    }
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (!isTemporaryName(name, base)) continue;
        struct stat st {};
        if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
        (void)::unlinkat(folder, name.constData(), 0);
    }
    ::closedir(dir);
    ::close(folder);
}

#else  // not Unix: the toolkit's own files, with the same checks where it offers them

QString refusal(const QString& path) {
    const QFileInfo fi(path);
    return fi.exists() && !fi.isFile() ? notRegular(fi.isDir()) : QString();
}

std::optional<Content> readRegular(const QString& path, qint64 limit) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    Content c;
    c.bytes = f.read(limit);
    c.more = !f.atEnd();
    return c;
}

QString replace(const QString& path, const QByteArray& bytes) {
    const QFileInfo fi(path);
    if (fi.exists() && !fi.isFile()) return notRegular(fi.isDir());
    QSaveFile f(path);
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
void removeLeftovers(const QString&) {}

QString append(const QString& path, const QByteArray& bytes) {
    const QFileInfo fi(path);
    if (fi.exists() && !fi.isFile()) return notRegular(fi.isDir());
    QFile f(path);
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
