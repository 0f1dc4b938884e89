// The program's own file writing: what a kill leaves, names as long as the
// file system takes, folders whose names are not UTF-8.
#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/hostilefiles.h"

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace velora;

namespace {

QByteArray nativeBytes(const files::Path& p) {
    const int fd = ::open(p.native().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "<no file>";
    QByteArray all;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) all.append(buf, n);
    ::close(fd);
    return all;
}

bool nativeWrite(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return ok;
}

// Whether the process holds a file open inside `folder`.
bool holdsFileIn(pid_t pid, const QByteArray& folder) {
    const QByteArray fds = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR* d = ::opendir(fds.constData());
    if (!d) return false;
    bool found = false;
    while (const dirent* e = ::readdir(d)) {
        char to[4096];
        const ssize_t n = ::readlink((fds + '/' + e->d_name).constData(), to, sizeof to);
        if (n > 0 && QByteArray(to, int(n)).startsWith(folder + '/')) found = true;
    }
    ::closedir(d);
    return found;
}

// The program's temporary files in `folder`.
QStringList temporaries(const QString& folder) {
    QStringList found;
    for (const QString& n : test::entries(folder))
        if (files::isTemporaryName(QFile::encodeName(n))) found << n;
    return found;
}

// Whether some process holds a lock on the file, of whatever kind.
bool isLocked(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return false;
    // "1: OFDLCK ADVISORY WRITE -1 08:01:1234 0 EOF": the file as major:minor:inode.
    const QByteArray inode = ':' + QByteArray::number(qulonglong(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        for (const QByteArray& f : fields)
            if (f.count(':') == 2 && f.endsWith(inode)) return true;
    }
    return false;
}

// A child that saves `bytes` to `target` under a temporary name, as on a
// file system without files without a name; exits 0 when the save succeeded.
pid_t namedSaveInChild(const QString& target, const QByteArray& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        files::setNamelessFiles(false);
        ::_exit(files::replace(target, bytes).isEmpty() ? 0 : 1);
    }
    return child;
}

}  // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    // A save killed while it writes leaves the old file or none, and nothing
    // beside it: no temporary file, hidden or not, for a later start to find.
    void killDuringTheWriteLeavesNothing_data() {
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("new file") << false;
        QTest::newRow("file replaced") << true;
    }
    void killDuringTheWriteLeavesNothing() {
        QFETCH(bool, oldFile);
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const QString target = d.filePath(QStringLiteral("report.pdf"));
        const QByteArray old = "old bytes";
        int kills = 0;
        for (int attempt = 0; attempt < 30 && kills < 3; ++attempt) {
            if (oldFile) QVERIFY(test::writeBytes(target, old));
            else QFile::remove(target);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Large enough that the kill comes while it is being written.
                const QByteArray fresh(64 << 20, 'n');
                (void)files::replace(target, fresh);
                ::_exit(0);
            }
            // Killed once it holds its new file open in the folder; a save
            // that ended first (a busy machine) is tried again.
            bool caught = false;
            int status = 0;
            while (!caught && ::waitpid(child, &status, WNOHANG) == 0)
                caught = holdsFileIn(child, QFile::encodeName(d.path()));
            if (!caught) continue;
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            if (!WIFSIGNALED(status)) continue;
            ++kills;
            QCOMPARE(test::entries(d.path()), oldFile ? QStringList{"report.pdf"} : QStringList());
            if (oldFile) QCOMPARE(test::fileBytes(target), old);
        }
        QCOMPARE(kills, 3);
    }

    // Where the file system makes no file without a name, a killed save
    // leaves its hidden temporary file; the next save into that folder, of
    // whatever file and made in whatever way, removes it first.
    void killedNamedSaveCleanedByNextSave_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("nameless");
        QTest::newRow("the same file again") << "report.pdf" << true;
        QTest::newRow("another file in the folder") << "table.png" << true;
        QTest::newRow("another file, also under a name") << "table.png" << false;
    }
    void killedNamedSaveCleanedByNextSave() {
        QFETCH(QString, next);
        QFETCH(bool, nameless);
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const QString target = d.filePath(QStringLiteral("report.pdf"));
        bool left = false;
        for (int attempt = 0; attempt < 30 && !left; ++attempt) {
            QVERIFY(test::writeBytes(target, "old bytes"));
            const pid_t child = namedSaveInChild(target, QByteArray(64 << 20, 'n'));
            QVERIFY(child >= 0);
            int status = 0;
            bool caught = false;
            while (!caught && ::waitpid(child, &status, WNOHANG) == 0)
                caught = holdsFileIn(child, QFile::encodeName(d.path()));
            if (caught) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            }
            left = temporaries(d.path()).size() == 1;
        }
        QVERIFY2(left, "no kill came while the temporary file was there");
        QCOMPARE(test::fileBytes(target), QByteArray("old bytes"));

        files::setNamelessFiles(nameless);
        const QString reason = files::replace(d.filePath(next), "next");
        files::setNamelessFiles(true);
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QCOMPARE(temporaries(d.path()), QStringList());
        QStringList expected{QStringLiteral("report.pdf")};
        if (next != expected.first()) expected << next;
        expected.sort(Qt::CaseInsensitive);
        QCOMPARE(test::entries(d.path()), expected);
        QCOMPARE(test::fileBytes(d.filePath(next)), QByteArray("next"));
    }

    // A temporary file that another instance is still writing is locked, and
    // neither the clean-up at start nor a save into the folder removes it:
    // that save ends as it would have alone.
    void lockedTemporaryStays_data() {
        QTest::addColumn<bool>("bySave");
        QTest::newRow("clean-up at start") << false;
        QTest::newRow("a save into the folder") << true;
    }
    void lockedTemporaryStays() {
        QFETCH(bool, bySave);
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const QString target = d.filePath(QStringLiteral("Ordaxo.ini"));
        const QByteArray fresh(64 << 20, 'n');
        bool checked = false;
        for (int attempt = 0; attempt < 30 && !checked; ++attempt) {
            QVERIFY(test::writeBytes(target, "old bytes"));
            const pid_t child = namedSaveInChild(target, fresh);
            QVERIFY(child >= 0);
            // Stopped while it writes its locked temporary file; a save that
            // ended first (a busy machine) is tried again.
            int status = 0;
            QString temp;
            while (temp.isEmpty() && ::waitpid(child, &status, WNOHANG) == 0) {
                const QStringList t = temporaries(d.path());
                if (t.size() == 1 && isLocked(d.filePath(t.first()))) temp = t.first();
            }
            if (temp.isEmpty()) continue;
            ::kill(child, SIGSTOP);
            if (!test::entries(d.path()).contains(temp)) {
                // It was renamed into place just before the stop.
                ::kill(child, SIGCONT);
                ::waitpid(child, &status, 0);
                continue;
            }
            if (bySave) QVERIFY(files::replace(d.filePath(QStringLiteral("table.png")), "png").isEmpty());
            else files::removeLeftovers(d.path());
            const QStringList during = test::entries(d.path());
            ::kill(child, SIGCONT);
            ::waitpid(child, &status, 0);
            QVERIFY2(during.contains(temp), qPrintable(during.join(u' ')));
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
            QVERIFY(test::fileBytes(target) == fresh);
            QStringList expected{QStringLiteral("Ordaxo.ini")};
            if (bySave) expected << QStringLiteral("table.png");
            QCOMPARE(test::entries(d.path()), expected);
            checked = true;
        }
        QVERIFY2(checked, "the save ended each time before it could be stopped");
    }

    // A name the file system takes is saved, however little room it leaves;
    // one it does not take is refused with the reason.
    void namesAsLongAsTheSystemTakes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<bool>("saved");
        const QByteArray czech = QStringLiteral("č").toUtf8().repeated(127);  // 254 bytes
        QTest::newRow("255 bytes") << QByteArray(251, 'a') + ".png" << false << true;
        QTest::newRow("255 bytes, replaced") << QByteArray(251, 'b') + ".pdf" << true << true;
        QTest::newRow("249 bytes") << QByteArray(245, 'c') + ".svg" << false << true;
        QTest::newRow("255 bytes of two-byte letters") << czech + "x" << false << true;
        QTest::newRow("256 bytes") << QByteArray(252, 'd') + ".png" << false << false;
    }
    void namesAsLongAsTheSystemTakes() {
        QFETCH(QByteArray, name);
        QFETCH(bool, oldFile);
        QFETCH(bool, saved);
        QTemporaryDir d;
        const files::Path folder(d.path());
        const files::Path p = files::Path::fromNative(folder.native() + '/' + name);
        if (oldFile) QVERIFY(nativeWrite(p.native(), "old"));
        const QString reason = files::replace(p, "new bytes");
        if (saved) {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
            QCOMPARE(nativeBytes(p), QByteArray("new bytes"));
            QCOMPARE(test::entries(d.path()).size(), 1);
        } else {
            QCOMPARE(reason, files::errorText(ENAMETOOLONG));
            QCOMPARE(test::entries(d.path()), QStringList());
        }
    }

    // A folder named in Latin-1: its files are read, replaced and appended
    // to in it, and a message shows its name readably.
    void folderNameNotUtf8() {
        QTemporaryDir d;
        const QByteArray folder = QFile::encodeName(d.path()) + "/\xe9" "cole";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const files::Path dir = files::Path::fromNative(folder);
        const files::Path ini = dir.file(QStringLiteral("Ordaxo.ini"));
        QCOMPARE(ini.native(), folder + "/Ordaxo.ini");
        QVERIFY(files::replace(ini, "Stav: Mr\r\n").isEmpty());
        QCOMPARE(nativeBytes(files::Path::fromNative(folder + "/Ordaxo.ini")), QByteArray("Stav: Mr\r\n"));
        const std::optional<files::Content> read = files::readRegular(ini, 100);
        QVERIFY(read.has_value());
        QCOMPARE(read->bytes, QByteArray("Stav: Mr\r\n"));
        QVERIFY(files::append(ini, "Size: 9\r\n").isEmpty());
        QCOMPARE(nativeBytes(ini), QByteArray("Stav: Mr\r\nSize: 9\r\n"));
        QVERIFY(files::replacesFile(ini));
        QVERIFY(ini.shown().endsWith(QStringLiteral("/école/Ordaxo.ini")));

        // The current folder comes as the same bytes.
        const QByteArray before = files::currentFolder().native();
        QCOMPARE(::chdir(folder.constData()), 0);
        const QByteArray inside = files::currentFolder().native();
        QCOMPARE(::chdir(before.constData()), 0);
        QCOMPARE(inside, folder);
    }

    void shownNames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QStringLiteral("/home/jiří/škola").toUtf8() << QStringLiteral("/home/jiří/škola");
        QTest::newRow("Latin-1") << QByteArray("/tmp/\xe9" "cole") << QStringLiteral("/tmp/école");
        QTest::newRow("Windows-1250") << QByteArray("/tmp/\x9akola") << QStringLiteral("/tmp/škola");
        QTest::newRow("mixed") << QStringLiteral("/home/jiří/").toUtf8() + "\xe8" "e\xb9tina"
                               << QStringLiteral("/home/jiří/čeątina");
        QTest::newRow("cut sequence at the end") << QByteArray("/tmp/a\xc5") << QStringLiteral("/tmp/aĹ");
        QTest::newRow("overlong slash") << QByteArray("/tmp/\xc0\xaf") << QStringLiteral("/tmp/ŔŻ");
        QTest::newRow("surrogate") << QByteArray("/tmp/\xed\xa0\x80") << QStringLiteral("/tmp/í\u00a0€");
    }
    void shownNames() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(files::Path::fromNative(bytes).shown(), shown);
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
