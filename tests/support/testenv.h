// Shared fixture of the widget tests: a window whose outside world is
// recorded (message boxes, links) or pinned (random numbers, clocks, the
// directory of its files).
#pragma once

#include "window/application.h"
#include "services/services.h"
#include "window/mainwindow.h"
#include "support/window.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QList>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <random>

namespace velora::test {

struct MsgRecord {
    QString text;
    int style = QMessageBox::NoIcon;  // the box's QMessageBox::Icon
    QString title;
};

struct TestEnv {
    QTemporaryDir dir;
    QList<MsgRecord> boxes;
    // Called after each recorded message box, for tests that react to one.
    std::function<void(const MsgRecord&)> onBox;
    std::mt19937_64 rng{12345};
    // Overrides the generator when non-empty: values are taken in turn, then it repeats.
    QList<double> randomValues;
    int randomIndex = 0;
    QDateTime now{QDate(2026, 12, 22), QTime(10, 0, 0)};
    qint64 monotonic = 0;
    QList<QUrl> opened;
    bool openResult = true;

    Services services() {
        Services s;
        s.msgBox = [this](const QString& text, QMessageBox::Icon icon, const QString& title) {
            boxes.append({text, icon, title});
            if (onBox) onBox(boxes.last());
        };
        s.random = [this] {
            if (!randomValues.isEmpty()) return randomValues[randomIndex++ % randomValues.size()];
            return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        };
        s.now = [this] { return now; };
        s.monotonicMs = [this] { return monotonic; };
        s.dir = dir.path();
        s.openUrl = [this](const QUrl& u) {
            opened.append(u);
            return openResult;
        };
        return s;
    }

    // Writes the settings file the window reads at start-up (UTF-8 text is
    // converted by the caller where the test is about encoding).
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }

    std::unique_ptr<MainWindow> makeWindow(bool show = true) {
        auto w = std::make_unique<MainWindow>(services());
        if (show) {
            w->show();
            (void)QTest::qWaitForWindowExposed(w.get());
        }
        return w;
    }
};

// Centre of a widget in its own coordinates.
inline QPoint centre(const QWidget* wd) { return wd->rect().center(); }

// Moves the pointer onto a widget so that it gets a real mouse-move event.
inline void hover(QWidget* wd, QPoint at = QPoint(-1, -1)) {
    if (at.x() < 0) at = centre(wd);
    QTest::mouseMove(wd, at);
    QMouseEvent e(QEvent::MouseMove, QPointF(at), wd->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(wd, &e);
}

}  // namespace velora::test

// main() for the widget tests: the application set up as the program does,
// the locale pinned to Czech unless the test changes it.
#define VELORA_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                    \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);                    \
        velora::initApplication(app);                    \
        QLocale::setDefault(QLocale(QLocale::Czech));    \
        TestClass tc;                                    \
        return QTest::qExec(&tc, argc, argv);            \
    }
