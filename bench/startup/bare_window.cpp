// The yardstick for start-up: a bare Qt window of the same size with 110
// labels and a menu bar, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Bare window"));
    QMenuBar* bar = w.menuBar();
    for (const char* m : {"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr", "&Vlastnosti"})
        bar->addAction(QString::fromUtf8(m));
    QMenu* test = bar->addMenu(QStringLiteral("&Test"));
    test->addAction(QStringLiteral("umístění v tabulce"));
    test->addAction(QStringLiteral("hodina pravdy (ČT)"));
    QMenu* options = bar->addMenu(QStringLiteral("Na&stavení"));
    for (const char* m : {"Písmo", "Barvy", "&Log testu", "&Vymazat log", "O&značení skupin"})
        options->addAction(QString::fromUtf8(m));
    bar->addAction(QStringLiteral("O &autorovi"));

    auto* client = new QWidget(&w);
    client->setFixedSize(605, 346);
    w.setCentralWidget(client);
    for (int i = 0; i < 110; ++i) {
        auto* l = new QLabel(QString::number(i), client);
        l->setGeometry((i % 18) * 32 + 22, (i / 18) * 34 + 20, 30, 32);
        l->setAlignment(Qt::AlignCenter);
    }
    w.show();
    return app.exec();
}
