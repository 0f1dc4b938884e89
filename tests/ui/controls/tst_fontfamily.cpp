// The requested faces resolved to installed families, once each.
#include "controls/fontfamily.h"
#include "window/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace velora;

class TestFontFamily : public QObject {
    Q_OBJECT
private slots:
    void resolvesToWhatWasShown_data() {
        QTest::addColumn<QString>("requested");
        QTest::newRow("Arial") << "Arial";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif";
        QTest::newRow("Verdana") << "Verdana";
        QTest::newRow("Symbol") << "Symbol";
        QTest::newRow("installed") << "DejaVu Sans";
    }
    void resolvesToWhatWasShown() {
        QFETCH(QString, requested);
        const QString family = installedFamily(requested);
        QVERIFY(QFontDatabase::hasFamily(family));
        if (QFontDatabase::hasFamily(requested)) QCOMPARE(family, requested);
        // The same face and widths as the toolkit showed for the requested name.
        for (double points : {8.25, 9.75, 12.0}) {
            QFont asked(requested), made(family);
            asked.setPointSizeF(points);
            made.setPointSizeF(points);
            asked.setBold(true);
            made.setBold(true);
            QCOMPARE(QFontInfo(made).family(), QFontInfo(asked).family());
            QCOMPARE(QFontMetrics(made).horizontalAdvance(QStringLiteral("Fe Železo 1800-1849")),
                     QFontMetrics(asked).horizontalAdvance(QStringLiteral("Fe Železo 1800-1849")));
            QCOMPARE(QFontMetrics(made).height(), QFontMetrics(asked).height());
        }
        QCOMPARE(installedFamily(requested), family);  // asked again: the same answer
    }

    void emptyStaysEmpty() { QCOMPARE(installedFamily(QString()), QString()); }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(app);
    TestFontFamily tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_fontfamily.moc"
