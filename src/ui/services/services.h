// What the window needs from the outside world, injectable for tests:
// message boxes, the random generator, the clocks, the directory of the
// settings and log files, and the link opener.
#pragma once

#include "safefile.h"

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace velora {

inline const QString& AppTitle() {
    static const QString t = QStringLiteral("Velora");
    return t;
}

struct Services {
    // Modal message box with an OK button; an empty title means the application's.
    std::function<void(const QString& text, QMessageBox::Icon icon, const QString& title)> msgBox;
    // Uniform random number in [0, 1).
    std::function<double()> random;
    // Wall clock (for the log) and a monotonic clock in milliseconds (for durations).
    std::function<QDateTime()> now;
    std::function<qint64()> monotonicMs;
    // Directory of the settings and log files, as the file system names it.
    files::Path dir;
    // Opens a mail or web link; false when it could not.
    std::function<bool(const QUrl&)> openUrl;

    // The real things: message boxes parented to `parent`, the current directory, ...
    static Services real(QWidget* parent = nullptr);
};

// Shows a real modal message box.
void showMessageBox(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& title);

}  // namespace velora
