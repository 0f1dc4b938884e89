/*
 * Starts Qt, shows the main window and runs the event loop.
 */
#include "window/application.h"
#include "window/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velora::initApplication(app);
    velora::MainWindow w;
    w.show();
    return app.exec();
}
