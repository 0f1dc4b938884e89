// What the file tests share: running a command-line tool on a written file
// (poppler's pdfinfo, pdftotext, pdfimages), the words of its output, and
// answering a modal dialog once it is up.
#pragma once

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace velora::test {

// The tool's standard output; empty when it failed. A missing tool stops the test.
inline QString runTool(const char* name, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (exe.isEmpty()) qFatal("%s is missing: scripts/deps.sh installs poppler-utils", name);
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of a text, split at white space.
inline QSet<QString> words(const QString& text) {
    const QStringList w = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return QSet<QString>(w.begin(), w.end());
}

// Runs `act` on the modal dialog of type D once it is up; after five
// seconds without one, whatever modal window there is gets closed.
template <class D>
void whenModal(std::function<void(D*)> act) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, tries = 0]() mutable {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d && ++tries < 250) return;
        timer->stop();
        timer->deleteLater();
        if (d)
            act(d);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
    timer->start(20);
}

}  // namespace velora::test
