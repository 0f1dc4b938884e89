/*
 * Supplies working versions of the injected functions from Qt: a modal dialog, the global random
 * generator, the clocks and the desktop's link opener.
 */
#include "services/services.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>

namespace velora {

void showMessageBox(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& title) {
    QMessageBox box(icon, title.isEmpty() ? AppTitle() : title, text, QMessageBox::Ok, parent);
    box.exec();
}

Services Services::real(QWidget* parent) {
    Services s;
    // Becomes null when the widget is destroyed, so a later message opens without a parent instead
    // of through a dangling pointer.
    QPointer<QWidget> owner(parent);
    s.msgBox = [owner](const QString& text, QMessageBox::Icon icon, const QString& title) {
        showMessageBox(owner.data(), text, icon, title);
    };
    s.random = [] { return QRandomGenerator::global()->generateDouble(); };
    s.now = [] { return QDateTime::currentDateTime(); };
    s.monotonicMs = [] {
        // Starts on the first call, which returns about 0; only differences between readings mean
        // anything.
        static QElapsedTimer clock = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return clock.elapsed();
    };
    s.dir = files::currentFolder();
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return s;
}

}  // namespace velora
