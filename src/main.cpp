#include "window/application.h"
#include "window/ordaxo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velora::initApplication(app);
    velora::Ordaxo w;
    w.show();
    return app.exec();
}
