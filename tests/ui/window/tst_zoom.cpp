// The window's zoom for a projector: the levels on the keys and in the menu,
// the whole window scaled at each (places, fonts, pictures, borders, clicks),
// the level kept in the settings file, full screen, and the keys taking
// nothing from the window's own key handling.
//
// The screen is 1920 x 1200 logical pixels unless VELORA_TEST_SCREEN names
// another size ("1024x768"); the offscreen platform is given that screen.
#include "controls/colors.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/textbox.h"
#include "catalogue.h"
#include "testlog.h"
#include "settingsfile.h"
#include "support/controls.h"
#include "support/scenes.h"
#include "support/testenv.h"
#include "about/aboutwindow.h"
#include "zoom/zoom.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryFile>

#include <cmath>

using namespace velora;

namespace {

constexpr int DesignWidth = 605;   // the client area at 100 %, in pixels
constexpr int DesignHeight = 346;
constexpr StoredColor kLit = 0x00C0C0FF;  // BgrT by default

const QList<int>& levels() {
    static const QList<int> l{100, 125, 150, 175, 200, 250, 300};
    return l;
}

QSize clientAt(int percent) {
    return QSize(qRound(DesignWidth * percent / 100.0), qRound(DesignHeight * percent / 100.0));
}

QWidget* client(QWidget* w) { return test::control<QWidget>(w, "klient"); }
Zoom* zoomOf(QWidget* w) { return w->findChild<Zoom*>(QStringLiteral("zoom")); }
test::TablePiece cell(MainWindow* w, int z) { return test::cell(w, z); }

QAction* item(QWidget* w, const QString& name) { return w->findChild<QAction*>(name); }
// A menu item by its caption (the mode items).
QAction* menuItem(QWidget* w, const QString& caption) {
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == caption) return a;
    return nullptr;
}

void activate(QWidget* w) {
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
}

// A key as the keyboard gives it: to the focused control, with Ctrl pressed and released around it.
void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(to, key, mods);
}

bool setLevel(QWidget* w, int percent) {
    QAction* a = item(w, QStringLiteral("mnuZoom%1").arg(percent));
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return zoomOf(w)->level() == percent;
}

// A point of the client area as the table lays it out at 100 %, where the
// window shows it now, in the window's coordinates.
QPoint shownAt(QWidget* w, QPointF at100) {
    QWidget* k = client(w);
    const double f = k->width() / double(DesignWidth);
    return k->mapTo(w, QPoint(qRound(at100.x() * f), qRound(at100.y() * f)));
}

QPointF centreOf(const test::TablePiece& c) { return QRectF(c.geometry()).center(); }

void clickAt(QWidget* w, QPoint windowPos) { QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, windowPos); }

struct Shot {
    QWidget* widget;
    QString name;
    QRect place;  // in the client area
    double points;
};

// Every control the client area shows, in creation order.
QList<Shot> shoot(QWidget* w) {
    QWidget* k = client(w);
    QList<Shot> out;
    for (QWidget* c : k->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(k) || c->window() != w) continue;
        out.append({c, c->objectName(), QRect(c->mapTo(k, QPoint(0, 0)), c->size()), c->font().pointSizeF()});
    }
    // The cells, labels and captions of the table.
    TableView& view = static_cast<MainWindow*>(w)->cells();
    for (int i = 0; i < view.pieceCount(); ++i)
        out.append({&view, view.piece(i).name, view.pieceRect(i).translated(view.mapTo(k, QPoint(0, 0))),
                    view.shownFont(i).pointSizeF()});
    return out;
}

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 64; }

// Length of the first run of dark pixels met walking from (x, y) by (dx, dy).
int darkRun(const QImage& img, int x, int y, int dx, int dy, int limit) {
    int steps = 0;
    while (steps < limit && !dark(img, x, y)) x += dx, y += dy, ++steps;
    int run = 0;
    while (steps + run < limit && dark(img, x, y)) x += dx, y += dy, ++run;
    return run;
}

// Width in pixels of a check box's indicator: the first run of pixels, across
// its middle row, that differ from the box's background.
int indicatorWidth(const QImage& img) {
    const QRgb back = img.pixel(0, 0);
    const int y = img.height() / 2;
    int x = 0;
    while (x < img.width() && img.pixel(x, y) == back) ++x;
    int run = 0;
    while (x + run < img.width() && img.pixel(x + run, y) != back) ++run;
    return run;
}

QByteArray fileBytes(const test::TestEnv& env) {
    QFile f(QDir(env.dir.path()).filePath(QStringLiteral("Ordaxo.ini")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void addScenes() {
    QTest::addColumn<QString>("scene");
    for (const char* s : {"names with iron", "configuration of thallium", "oxidation with a button", "Mr with a formula",
                          "Mr with a long formula", "properties discovery", "position test", "moment of truth, picture",
                          "moment of truth, question"})
        QTest::newRow(s) << QString::fromLatin1(s);
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void keysStepThroughTheLevels_data() {
        QTest::addColumn<int>("inKey");
        QTest::addColumn<int>("inMods");
        QTest::addColumn<int>("outKey");
        QTest::addColumn<int>("outMods");
        const int ctrl = Qt::ControlModifier, pad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("Ctrl+plus, Ctrl+minus") << int(Qt::Key_Plus) << ctrl << int(Qt::Key_Minus) << ctrl;
        QTest::newRow("Ctrl+=, Ctrl+minus") << int(Qt::Key_Equal) << ctrl << int(Qt::Key_Minus) << ctrl;
        QTest::newRow("keypad plus and minus") << int(Qt::Key_Plus) << pad << int(Qt::Key_Minus) << pad;
    }

    void keysStepThroughTheLevels() {
        QFETCH(int, inKey);
        QFETCH(int, inMods);
        QFETCH(int, outKey);
        QFETCH(int, outMods);
        test::TestEnv env;
        auto w = env.makeWindow();
        activate(w.get());
        QVERIFY(zoomOf(w.get()));
        auto check = [&](int percent) {
            QCOMPARE(zoomOf(w.get())->level(), percent);
            QCOMPARE(client(w.get())->size(), clientAt(percent));
            // The window keeps a fixed size: the client area under the menu bar.
            QCOMPARE(w->size(), QSize(clientAt(percent).width(), clientAt(percent).height() + w->menuBar()->height()));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            for (int p : levels()) QCOMPARE(item(w.get(), QStringLiteral("mnuZoom%1").arg(p))->isChecked(), p == percent);
        };
        check(100);
        QList<int> up = levels().mid(1);
        up << 300;  // past the last level: no change
        for (int p : up) {
            press(w.get(), Qt::Key(inKey), Qt::KeyboardModifiers(inMods));
            check(p);
        }
        for (int i = levels().size() - 2; i >= 0; --i) {
            press(w.get(), Qt::Key(outKey), Qt::KeyboardModifiers(outMods));
            check(levels()[i]);
        }
        press(w.get(), Qt::Key(outKey), Qt::KeyboardModifiers(outMods));
        check(100);
        QVERIFY(setLevel(w.get(), 250));
        press(w.get(), Qt::Key_0, Qt::ControlModifier);
        check(100);
    }

    void theMenuHoldsTheItems() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QMenu* m = w->menuBar()->findChild<QMenu*>(QStringLiteral("mnuZobrazeni"));
        QVERIFY(m);
        QStringList captions;
        QList<QChar> keys;
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            captions << a->text();
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (amp >= 0) keys << a->text().at(amp + 1).toLower();
        }
        for (const char* c : {"&Zvětšit", "Zmenš&it", "&Původní velikost", "100 %", "125 %", "150 %", "175 %", "200 %",
                              "250 %", "300 %", "&Celá obrazovka"})
            QVERIFY2(captions.contains(QString::fromUtf8(c)), c);
        // Access keys: none twice in the menu, none of the menu bar's own.
        QCOMPARE(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size());
        QList<QChar> bar;
        for (QAction* a : w->menuBar()->actions())
            if (const qsizetype amp = a->text().indexOf(QLatin1Char('&')); amp >= 0) bar << a->text().at(amp + 1).toLower();
        QCOMPARE(bar.size(), 11);
        for (QChar k : {QChar(u'z'), QChar(u'i'), QChar(u'p'), QChar(u'c')}) {
            QVERIFY(keys.contains(k));
            // Not one of the eight the bar had before the view menu.
            QVERIFY(k == QChar(u'z') || !bar.contains(k));
        }
        QCOMPARE(item(w.get(), "mnuZvetsit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QCOMPARE(item(w.get(), "mnuZmensit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(item(w.get(), "mnuPuvodniVelikost")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(item(w.get(), "mnuCelaObrazovka")->shortcut(), QKeySequence(Qt::Key_F11));
        // The levels are one choice: an exclusive group, each item a radio button to assistive technology.
        QActionGroup* group = item(w.get(), QStringLiteral("mnuZoom100"))->actionGroup();
        QVERIFY(group && group->isExclusive());
        for (int p : levels()) {
            QAction* a = item(w.get(), QStringLiteral("mnuZoom%1").arg(p));
            QVERIFY(a->isCheckable());
            QCOMPARE(a->actionGroup(), group);
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a);
            QVERIFY(i);
            QCOMPARE(i->role(), QAccessible::RadioButton);
            QCOMPARE(i->text(QAccessible::Name), QStringLiteral("%1 %").arg(p));
            QCOMPARE(i->state().checked, p == 100);
            QCOMPARE(i->parent()->object(), m);
        }
        // The other items stay commands.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m);
        QAccessibleInterface* zoomIn = menu->child(int(m->actions().indexOf(item(w.get(), "mnuZvetsit"))));
        QVERIFY(zoomIn);
        QCOMPARE(zoomIn->role(), QAccessible::MenuItem);
        QCOMPARE(menu->child(int(m->actions().indexOf(item(w.get(), "mnuZoom150"))))->role(), QAccessible::RadioButton);
    }

    void theWholeWindowScales_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("builtZoomed");
        for (const char* s : {"names with iron", "configuration of thallium", "oxidation with a button",
                              "Mr with a long formula", "properties discovery", "position test",
                              "moment of truth, picture", "moment of truth, question"})
            for (int p : {125, 175, 300})
                for (bool built : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 %, %3")
                                                 .arg(QString::fromLatin1(s))
                                                 .arg(p)
                                                 .arg(built ? "entered zoomed" : "zoomed after")))
                        << QString::fromLatin1(s) << p << built;
    }

    // Each control stands where the table at 100 % puts it, times the zoom,
    // at its font size times the zoom: the controls the mode had built before
    // and those it builds on its first entry while zoomed.
    void theWholeWindowScales() {
        QFETCH(QString, scene);
        QFETCH(int, percent);
        QFETCH(bool, builtZoomed);
        test::TestEnv refEnv;
        auto ref = refEnv.makeWindow();
        test::goToScene(*ref, scene);
        const QList<Shot> at100 = shoot(ref.get());
        QVERIFY(at100.size() > 109);

        test::TestEnv env;
        auto w = env.makeWindow();
        if (builtZoomed) QVERIFY(setLevel(w.get(), percent));
        test::goToScene(*w, scene);
        if (!builtZoomed) QVERIFY(setLevel(w.get(), percent));
        const QList<Shot> zoomed = shoot(w.get());
        QCOMPARE(zoomed.size(), at100.size());

        const double f = percent / 100.0;
        // Each edge in twips rounds to a pixel: at most half a pixel at 100 %, so half the zoom here, and half again.
        const double slack = 0.5 * f + 0.5;
        for (qsizetype i = 0; i < at100.size(); ++i) {
            const Shot& a = at100[i];
            const Shot& b = zoomed[i];
            QCOMPARE(b.name, a.name);
            const QString what = QStringLiteral("%1 #%2: %3 at 100 %, %4 zoomed")
                                     .arg(a.name)
                                     .arg(i)
                                     .arg(QStringLiteral("%1,%2 %3x%4").arg(a.place.x()).arg(a.place.y()).arg(a.place.width()).arg(a.place.height()),
                                          QStringLiteral("%1,%2 %3x%4").arg(b.place.x()).arg(b.place.y()).arg(b.place.width()).arg(b.place.height()));
            QVERIFY2(std::abs(b.place.x() - a.place.x() * f) <= slack && std::abs(b.place.y() - a.place.y() * f) <= slack,
                     qPrintable(what));
            if (a.name == "CT_stop") {
                // Sized to its caption in the font it shows, which does not grow quite in proportion.
                auto* l = static_cast<Label*>(b.widget);
                QVERIFY2(b.place.width() >= QFontMetrics(l->font()).horizontalAdvance(l->caption()), qPrintable(what));
            } else if (a.name == "chbAct") {
                // Tall enough for its box and text.
                QVERIFY2(b.place.height() >= b.widget->sizeHint().height() && std::abs(b.place.width() - a.place.width() * f) <= slack + 1,
                         qPrintable(what));
            } else {
                QVERIFY2(std::abs(b.place.width() - a.place.width() * f) <= slack + 1 &&
                             std::abs(b.place.height() - a.place.height() * f) <= slack + 1,
                         qPrintable(what));
            }
            QVERIFY2(std::abs(b.points - a.points * f) < 1e-6,
                     qPrintable(QStringLiteral("%1: %2 pt at 100 %, %3 pt zoomed").arg(a.name).arg(a.points).arg(b.points)));
        }
    }

    void backTo100IsPixelForPixel_data() { addScenes(); }

    void backTo100IsPixelForPixel() {
        QFETCH(QString, scene);
        test::TestEnv env;
        auto w = env.makeWindow();
        activate(w.get());
        test::goToScene(*w, scene);
        const QImage before = client(w.get())->grab().toImage();
        const QSize windowBefore = w->size();
        for (int i = 0; i < 6; ++i) press(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoomOf(w.get())->level(), 300);
        QVERIFY(client(w.get())->grab().toImage() != before);
        press(w.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(zoomOf(w.get())->level(), 100);
        QCOMPARE(w->size(), windowBefore);
        const QImage after = client(w.get())->grab().toImage();
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);
    }

    void clicksAndHoverLandOnWhatIsDrawn_data() {
        QTest::addColumn<int>("percent");
        for (int p : levels()) QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(p))) << p;
    }

    void clicksAndHoverLandOnWhatIsDrawn() {
        QFETCH(int, percent);
        // The window at 100 % that the zoomed one must agree with, made first:
        // the zoom is the one main window's.
        test::TestEnv refEnv;
        auto ref = refEnv.makeWindow();
        test::TestEnv env;
        auto w = env.makeWindow();
        const QPointF iron = centreOf(cell(w.get(), 26));
        const QPointF period2 = centreOf(test::piece(w, QStringLiteral("Perioda2")));
        if (!setLevel(w.get(), percent)) QSKIP("the level does not fit this screen");
        clickAt(w.get(), shownAt(w.get(), iron));
        QVERIFY(test::control<TextBox>(w.get(), "Text1")->text().contains(QStringLiteral("Železo")));
        // Over the period's label: its eight cells light, the next one not.
        QTest::mouseMove(w->windowHandle(), shownAt(w.get(), period2));
        for (int z = 3; z <= 10; ++z) QCOMPARE(cell(w.get(), z)->backColor(), kLit);
        QVERIFY(cell(w.get(), 11)->backColor() != kLit);

        // The Mr mode from the mouse alone: the same formula as at 100 %.
        menuItem(ref.get(), QStringLiteral("&Mr"))->trigger();
        // The place of a cell or a button in the client area.
        auto placeOf = [](MainWindow* win, const char* n) {
            const QString name = QString::fromLatin1(n);
            if (win->cells().pieceNamed(name) >= 0) return test::piece(win, name).geometry();
            return test::control<QWidget>(win, name)->geometry();
        };
        for (const char* n : {"Z1", "Zn2", "Z8"}) {
            const QString name = QString::fromLatin1(n);
            if (ref->cells().pieceNamed(name) >= 0) {
                QTest::mouseClick(test::piece(ref.get(), name), Qt::LeftButton);
            } else {
                auto* c = test::control<QWidget>(ref.get(), n);
                QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
            }
        }
        menuItem(w.get(), QStringLiteral("&Mr"))->trigger();
        for (const char* n : {"Z1", "Zn2", "Z8"}) {
            const QPointF at100 = QRectF(placeOf(w.get(), n)).center() / (percent / 100.0);
            clickAt(w.get(), shownAt(w.get(), at100));
        }
        QCOMPARE(test::control<Label>(w.get(), "Vzorec")->caption(), test::control<Label>(ref.get(), "Vzorec")->caption());
        QCOMPARE(test::control<TextBox>(w.get(), "Text8")->text(), test::control<TextBox>(ref.get(), "Text8")->text());
        QVERIFY(!test::control<TextBox>(w.get(), "Text8")->text().isEmpty());
    }

    void cellBordersAreWholeDevicePixels_data() { clicksAndHoverLandOnWhatIsDrawn_data(); }

    void cellBordersAreWholeDevicePixels() {
        QFETCH(int, percent);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (!setLevel(w.get(), percent)) QSKIP("the level does not fit this screen");
        const QImage img = client(w.get())->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        const int expected = std::max(1, int(std::floor(dpr * percent / 100.0 + 1e-9)));
        for (int z : {1, 2, 26, 57, 109}) {
            const QRect g = cell(w.get(), z)->geometry();
            const int x0 = int(std::floor(g.left() * dpr)) - 2, x1 = int(std::ceil((g.right() + 1) * dpr)) + 1;
            const int y0 = int(std::floor(g.top() * dpr)) - 2, y1 = int(std::ceil((g.bottom() + 1) * dpr)) + 1;
            const int row = int((g.top() + g.height() * 0.85) * dpr), col = int((g.left() + g.width() * 0.85) * dpr);
            const int left = darkRun(img, std::max(0, x0), row, 1, 0, (x1 - x0) / 2);
            const int right = darkRun(img, std::min(img.width() - 1, x1), row, -1, 0, (x1 - x0) / 2);
            const int top = darkRun(img, col, std::max(0, y0), 0, 1, (y1 - y0) / 2);
            const int bottom = darkRun(img, col, std::min(img.height() - 1, y1), 0, -1, (y1 - y0) / 2);
            QVERIFY2(left == expected && right == expected && top == expected && bottom == expected,
                     qPrintable(QStringLiteral("cell %1: %2 %3 %4 %5, expected %6")
                                    .arg(z).arg(left).arg(right).arg(top).arg(bottom).arg(expected)));
        }
    }

    void picturesAreDrawnAtTheirSize_data() { clicksAndHoverLandOnWhatIsDrawn_data(); }

    // The flags are drawn again from their vector files, not enlarged: each
    // is what the file gives at the flag's size on this screen.
    void picturesAreDrawnAtTheirSize() {
        QFETCH(int, percent);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (!setLevel(w.get(), percent)) QSKIP("the level does not fit this screen");
        QTest::mouseClick(cell(w.get(), 26), Qt::LeftButton);
        const qreal dpr = w->devicePixelRatioF();
        for (auto [name, file] : {std::pair{"Czech", "cz"}, std::pair{"Latin", "lat"}, std::pair{"English", "gb"},
                                  std::pair{"German", "de"}}) {
            auto* flag = test::control<Label>(w.get(), name);
            QVERIFY(flag->isVisible());
            QVERIFY2(std::abs(flag->width() - 15 * percent / 100.0) <= 1, name);
            const QImage shown = flag->picture().toImage();
            const QImage drawn = svgPicture(QStringLiteral(":/flags/%1.svg").arg(QLatin1String(file)), flag->size(), dpr).toImage();
            QCOMPARE(shown.size(), (QSizeF(flag->size()) * dpr).toSize());
            QVERIFY2(shown == drawn, name);
        }
    }

    void theTruthTestAnimatesAtTheZoom() {
        test::TestEnv env;
        auto w = env.makeWindow();
        activate(w.get());
        QVERIFY(setLevel(w.get(), 200));
        menuItem(w.get(), QStringLiteral("hodina pravdy (ČT)"))->trigger();
        auto* picture = test::control<Label>(w.get(), "CT_obr");
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        auto* ar = test::control<Label>(w.get(), "CT_Ar");
        auto* name = test::control<QLineEdit>(w.get(), "CT_nazev");
        auto* symbol = test::control<QLineEdit>(w.get(), "CT_znacka");
        for (int round = 0; round < 7; ++round) {
            int asked = 0;
            for (int z = 1; z <= ElementCount && !asked; ++z) {
                Element p;
                lookUpElement(z, p);
                if (numberText(p.atomicMass) == ar->caption()) asked = z;
            }
            QVERIFY2(asked, qPrintable(ar->caption()));
            name->setText(elementName(asked));
            symbol->setText(elementSymbol(asked));
            clickAt(w.get(), shownAt(w.get(), centreOf(cell(w.get(), asked)) / 2.0));
        }
        QCOMPARE(test::control<Label>(w.get(), "Dobre")->caption(), QStringLiteral("7"));
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->size(), QSize(qRound(1935 / 15.0 * 2), qRound(1620 / 15.0 * 2)));
        // The frames come painted over the picture's screen, drawn at twice
        // their size of 32 x 28 pixels: the pixels one frame changes lie in
        // a rectangle wider than the frame at 100 %.
        const QImage before = picture->grab().toImage();
        QTest::qWait(250);
        const QImage later = picture->grab().toImage();
        QCOMPARE(later.size(), before.size());
        QRect changed;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != later.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        const qreal dpr = before.devicePixelRatio();
        QVERIFY2(changed.width() > 36 * dpr && changed.width() <= 66 * dpr && changed.height() <= 58 * dpr,
                 qPrintable(QStringLiteral("%1 x %2").arg(changed.width()).arg(changed.height())));
    }

    void theMenuBarStaysOnOneLine_data() { clicksAndHoverLandOnWhatIsDrawn_data(); }

    void theMenuBarStaysOnOneLine() {
        QFETCH(int, percent);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (!setLevel(w.get(), percent)) QSKIP("the level does not fit this screen");
        QMenuBar* bar = w->menuBar();
        QSet<int> tops;
        for (QAction* a : bar->actions()) tops << bar->actionGeometry(a).top();
        QCOMPARE(tops.size(), 1);
        QVERIFY(bar->height() < 2 * QFontMetrics(bar->font()).height());
        // Its font follows the zoom, for the back of the room.
        QVERIFY(std::abs(bar->font().pointSizeF() - QApplication::font().pointSizeF() * percent / 100.0) < 1e-6);
    }

    void stepsThatDoNotFitAreDisabled() {
        test::TestEnv env;
        auto w = env.makeWindow();
        activate(w.get());
        const QRect room = w->screen()->availableGeometry();
        const QSize frame = w->frameGeometry().size() - w->size();
        QList<int> enabled;
        for (int p : levels()) {
            QAction* a = item(w.get(), QStringLiteral("mnuZoom%1").arg(p));
            if (!a->isEnabled()) {
                // Too large even with the menu bar as it is at 100 %.
                const QSize c = clientAt(p);
                QVERIFY2(c.width() + frame.width() > room.width() ||
                             c.height() + w->menuBar()->height() + frame.height() > room.height(),
                         qPrintable(QString::number(p)));
                continue;
            }
            enabled << p;
            a->trigger();
            QCOMPARE(zoomOf(w.get())->level(), p);
            QVERIFY2(room.contains(w->frameGeometry()), qPrintable(QString::number(p)));
        }
        // The levels that fit are the smaller ones.
        QCOMPARE(enabled, levels().mid(0, enabled.size()));
        // Past the largest that fits, Ctrl+plus does nothing: not in the Mr mode either.
        menuItem(w.get(), QStringLiteral("&Mr"))->trigger();
        QVERIFY(setLevel(w.get(), enabled.last()));
        QTest::mouseClick(cell(w.get(), 8), Qt::LeftButton);
        auto* formula = test::control<Label>(w.get(), "Vzorec");
        const QString shown = formula->caption();
        press(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoomOf(w.get())->level(), enabled.last());
        QCOMPARE(formula->caption(), shown);
        w->close();
        // A kept level that does not fit gives the largest that does.
        test::TestEnv next;
        QByteArray bytes = fileBytes(env);
        bytes.replace(QByteArray("Zoom: ") + QByteArray::number(enabled.last()), "Zoom: 300");
        if (enabled.last() == 100) bytes += "Zoom: 300\r\n";
        next.writeFile(QStringLiteral("Ordaxo.ini"), bytes);
        auto again = next.makeWindow();
        QCOMPARE(zoomOf(again.get())->level(), enabled.last());
    }

    void theZoomKeysDoNothingElse_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        const int ctrl = Qt::ControlModifier;
        for (const char* scene : {"names, nothing looked up", "names, find shown", "Mr with a formula"})
            for (int level : {100, 150, 300}) {
                const QString s = QString::fromLatin1(scene);
                auto row = [&](const char* key, int k, int m) {
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 %, %3").arg(s).arg(level).arg(QLatin1String(key))))
                        << s << level << k << m;
                };
                row("Ctrl+plus", Qt::Key_Plus, ctrl);
                row("Ctrl+=", Qt::Key_Equal, ctrl);
                row("Ctrl+minus", Qt::Key_Minus, ctrl);
                row("Ctrl+0", Qt::Key_0, ctrl);
                row("keypad Ctrl+plus", Qt::Key_Plus, ctrl | Qt::KeypadModifier);
                row("F11", Qt::Key_F11, 0);
            }
    }

    // The keys zoom and nothing more: no digit in the formula, no symbol
    // typed, no element shown by a key release, the find panel kept.
    void theZoomKeysDoNothingElse() {
        QFETCH(QString, scene);
        QFETCH(int, level);
        QFETCH(int, key);
        QFETCH(int, mods);
        test::TestEnv env;
        auto w = env.makeWindow();
        activate(w.get());
        if (!setLevel(w.get(), level)) QSKIP("the level does not fit this screen");
        if (scene == "names, find shown") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
        } else if (scene == "Mr with a formula") {
            menuItem(w.get(), QStringLiteral("&Mr"))->trigger();
            QTest::mouseClick(cell(w.get(), 29), Qt::LeftButton);
            QTest::mouseClick(cell(w.get(), 8), Qt::LeftButton);
        }
        auto* panel = test::control<TextBox>(w.get(), "Text8");
        auto* czech = test::control<TextBox>(w.get(), "Text1");
        Label* formula = w->findChild<Label*>(QStringLiteral("Vzorec"));
        const QString panelText = panel->text();
        const bool panelShown = panel->isVisible();
        const QString formulaText = formula ? formula->caption() : QString();
        const int before = zoomOf(w.get())->level();
        QList<StoredColor> colours;
        for (int z = 1; z <= ElementCount; ++z) colours << cell(w.get(), z)->backColor();

        const QString czechText = czech->text();
        press(w.get(), Qt::Key(key), Qt::KeyboardModifiers(mods));
        if (key == Qt::Key_F11) {
            // Full screen once the window system has made it so.
            QTRY_VERIFY(zoomOf(w.get())->isFullScreen());
            QVERIFY(item(w.get(), QStringLiteral("mnuCelaObrazovka"))->isChecked());
            press(w.get(), Qt::Key_F11);
            QTRY_VERIFY(!zoomOf(w.get())->isFullScreen());
            QCOMPARE(zoomOf(w.get())->level(), before);
        } else if (key == Qt::Key_Minus) {
            QCOMPARE(zoomOf(w.get())->level(), std::max(100, int(levels()[std::max<qsizetype>(0, levels().indexOf(before) - 1)])));
        } else if (key == Qt::Key_0) {
            QCOMPARE(zoomOf(w.get())->level(), 100);
        } else {
            const int next = levels()[std::min<qsizetype>(levels().size() - 1, levels().indexOf(before) + 1)];
            QCOMPARE(zoomOf(w.get())->level(), zoomOf(w.get())->fits(next) ? next : before);
        }
        QCOMPARE(panel->text(), panelText);
        QCOMPARE(panel->isVisible(), panelShown);
        QCOMPARE(czech->text(), czechText);
        if (formula) QCOMPARE(formula->caption(), formulaText);
        for (int z = 1; z <= ElementCount; ++z) QCOMPARE(cell(w.get(), z)->backColor(), colours[z - 1]);
        // The keyboard still works as before afterwards.
        if (scene == "Mr with a formula") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
            QVERIFY(formula->caption() != formulaText);
        } else {
            if (scene != "names, find shown") QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
            QVERIFY(czech->text().contains(QStringLiteral("Železo")));
        }
    }

    void theLevelIsKept() {
        test::TestEnv plain;
        auto a = plain.makeWindow();
        a->close();
        const QByteArray at100 = fileBytes(plain);
        QVERIFY(at100.endsWith("\r\n"));

        test::TestEnv env;
        auto w = env.makeWindow();
        QVERIFY(setLevel(w.get(), 150));
        w->close();
        const QByteArray zoomed = fileBytes(env);
        // The thirteen lines as at 100 % (the cell font's chosen size too), then the level.
        QCOMPARE(zoomed, at100 + "Zoom: 150\r\n");
        // Today's reader takes every line it knows from it, and nothing else.
        const Settings known = settingsfile::read(at100);
        Settings read = settingsfile::read(zoomed);
        QCOMPARE(read.zoomLevel, 150);
        QCOMPARE(settingsfile::compose(read), zoomed);
        read.zoomLevel = known.zoomLevel;
        QCOMPARE(settingsfile::compose(read), settingsfile::compose(known));

        auto next = env.makeWindow();
        QCOMPARE(zoomOf(next.get())->level(), 150);
        QCOMPARE(client(next.get())->size(), clientAt(150));
        QVERIFY(item(next.get(), "mnuZoom150")->isChecked());
        // Back at 100 %, the file is what it always was.
        QVERIFY(setLevel(next.get(), 300));
        QVERIFY(setLevel(next.get(), 100));
        next->close();
        QCOMPARE(fileBytes(env), at100);
    }

    void theStoredLevel_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("level");  // 0: none
        QTest::newRow("plain") << QByteArray("Stav: Nazvy\r\nZoom: 150\r\n") << 150;
        QTest::newRow("blanks and tabs") << QByteArray(" Zoom \t:\t 175  \r\n") << 175;
        QTest::newRow("no blank") << QByteArray("Zoom:200") << 200;
        QTest::newRow("cut at a second colon") << QByteArray("Zoom: 250: 300\r\n") << 250;
        QTest::newRow("LF and CR line ends") << QByteArray("Bgr: 1\nZoom: 125\rLog: Pravda") << 125;
        QTest::newRow("the last valid line wins") << QByteArray("Zoom: 300\r\nZoom: 125\r\n") << 125;
        QTest::newRow("an invalid later line is ignored") << QByteArray("Zoom: 250\r\nZoom: 999\r\n") << 250;
        QTest::newRow("other case") << QByteArray("zoom: 150\r\n") << 0;
        QTest::newRow("not a level") << QByteArray("Zoom: 130\r\n") << 0;
        QTest::newRow("a fraction") << QByteArray("Zoom: 12.5\r\n") << 0;
        QTest::newRow("a sign") << QByteArray("Zoom: +150\r\n") << 0;
        QTest::newRow("a huge number") << QByteArray("Zoom: 99999999999999999999150\r\n") << 0;
        QTest::newRow("leading zeros") << QByteArray("Zoom: 0150\r\n") << 150;
        QTest::newRow("a percent sign") << QByteArray("Zoom: 150 %\r\n") << 0;
        QTest::newRow("empty") << QByteArray("Zoom: \r\n") << 0;
        QTest::newRow("no colon") << QByteArray("Zoom 150\r\n") << 0;
        QTest::newRow("a value line of another key") << QByteArray("Font: Zoom: 150\r\n") << 0;
    }

    void theStoredLevel() {
        QFETCH(QByteArray, file);
        QFETCH(int, level);
        // No level kept is the window as designed.
        QCOMPARE(settingsfile::read(file).zoomLevel, level == 0 ? 100 : level);
    }

    void fullScreenFitsTheTable() {
        test::TestEnv env;
        auto w = env.makeWindow();
        activate(w.get());
        QVERIFY(setLevel(w.get(), 150));
        const QSize normal = w->size();
        const QPointF iron = centreOf(cell(w.get(), 26)) / 1.5;
        const QPointF period2 = centreOf(test::piece(w, QStringLiteral("Perioda2"))) / 1.5;
        press(w.get(), Qt::Key_F11);
        QTRY_VERIFY(w->windowState() & Qt::WindowFullScreen);
        QTRY_COMPARE(w->geometry(), w->screen()->geometry());
        // Laid out for full screen once the window system has reported it.
        QTRY_VERIFY(zoomOf(w.get())->isFullScreen());
        QWidget* k = client(w.get());
        const QRect room(0, w->menuBar()->geometry().bottom() + 1, w->width(), w->height() - w->menuBar()->height());
        // As large as fits: it fills one way, keeps its proportions the other.
        QTRY_VERIFY(std::abs(k->width() - room.width()) <= 1 || std::abs(k->height() - room.height()) <= 1);
        QVERIFY(k->width() <= room.width() && k->height() <= room.height());
        const double f = k->width() / double(DesignWidth);
        QVERIFY(f > 1.5);
        QVERIFY(std::abs(k->height() - DesignHeight * f) <= 1);
        // The menu bar grows with the table, at the largest level the table reaches, on one line.
        int barLevel = 100;
        for (int p : levels())
            if (p <= f * 100) barLevel = p;
        QVERIFY(barLevel > 150);
        QMenuBar* bar = w->menuBar();
        QVERIFY(std::abs(bar->font().pointSizeF() - QApplication::font().pointSizeF() * barLevel / 100.0) < 1e-6);
        QVERIFY(std::abs(test::menu(w, "mnuNapoveda")->font().pointSizeF() -
                         QApplication::font().pointSizeF() * barLevel / 100.0) < 1e-6);
        QSet<int> tops;
        for (QAction* a : bar->actions()) tops << bar->actionGeometry(a).top();
        QCOMPARE(tops.size(), 1);
        // Centred.
        const QRect g(k->mapTo(w.get(), QPoint(0, 0)), k->size());
        QVERIFY(std::abs((g.left() - room.left()) - (room.right() - g.right())) <= 1);
        QVERIFY(std::abs((g.top() - room.top()) - (room.bottom() - g.bottom())) <= 1);
        // On the window's background colour.
        const QImage shot = w->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        const QPoint margin = g.top() - room.top() > 2 ? QPoint(room.center().x(), room.top() + 1)
                                                       : QPoint(room.left() + 1, room.center().y());
        QCOMPARE(shot.pixelColor(QPoint(int(margin.x() * dpr), int(margin.y() * dpr))).rgb(),
                 toQColor(static_cast<ClientArea*>(k)->backColor()).rgb());
        // What is drawn there answers there; the zoom keys wait.
        clickAt(w.get(), shownAt(w.get(), iron));
        QVERIFY(test::control<TextBox>(w.get(), "Text1")->text().contains(QStringLiteral("Železo")));
        QTest::mouseMove(w->windowHandle(), shownAt(w.get(), period2));
        for (int z = 3; z <= 10; ++z) QCOMPARE(cell(w.get(), z)->backColor(), kLit);
        press(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(k->width(), g.width());
        // And back: the window and its zoom.
        press(w.get(), Qt::Key_F11);
        QTRY_VERIFY(!(w->windowState() & Qt::WindowFullScreen));
        QTRY_COMPARE(w->size(), normal);
        QCOMPARE(zoomOf(w.get())->level(), 150);
        QCOMPARE(k->size(), clientAt(150));
        QVERIFY(item(w.get(), "mnuZoom150")->isChecked());
        QVERIFY(std::abs(bar->font().pointSizeF() - QApplication::font().pointSizeF() * 1.5) < 1e-6);
    }

    // The check boxes' marks grow with their text: measured by their pixels,
    // checked and not, at each level the screen holds.
    void checkBoxesGrowWithTheLevel_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("checked");
        for (int p : {150, 200, 300}) {
            QTest::addRow("%d %%", p) << p << false;
            QTest::addRow("%d %%, checked", p) << p << true;
        }
    }

    void checkBoxesGrowWithTheLevel() {
        QFETCH(int, percent);
        QFETCH(bool, checked);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::goToScene(*w, QStringLiteral("position test"));
        auto* box = test::control<QCheckBox>(w.get(), "chbLant");
        QVERIFY(box && box->isVisible());
        if (box->isChecked() != checked) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QCOMPARE(box->isChecked(), checked);
        const int at100 = indicatorWidth(box->grab().toImage());
        QVERIFY(at100 >= 8);
        if (!setLevel(w.get(), percent)) QSKIP("the level does not fit this screen");
        const int zoomed = indicatorWidth(box->grab().toImage());
        const double expected = at100 * percent / 100.0;
        QVERIFY2(std::abs(zoomed - expected) <= 2 + expected / 10,
                 qPrintable(QStringLiteral("%1 px at 100 %, %2 px at %3 %").arg(at100).arg(zoomed).arg(percent)));
        // Still within the box, beside its text.
        QVERIFY(zoomed < box->width() / 3);
        QVERIFY(setLevel(w.get(), 100));
        QCOMPARE(indicatorWidth(box->grab().toImage()), at100);
    }

    // A level chosen on a large screen survives a start on a smaller one:
    // the window shows the largest level that fits, and the file keeps the
    // choice until the user picks another (on a large screen it shows it again).
    void aLevelSurvivesASmallerScreen() {
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), "Zoom: 300\r\n");
        auto w = env.makeWindow();
        Zoom* z = zoomOf(w.get());
        int shown = 100;
        for (int p : levels())
            if (z->fits(p)) shown = p;
        QCOMPARE(z->level(), shown);
        QCOMPARE(client(w.get())->size(), clientAt(shown));
        QVERIFY(item(w.get(), QStringLiteral("mnuZoom%1").arg(shown))->isChecked());
        QCOMPARE(z->chosenLevel(), 300);
        w->close();
        QVERIFY(fileBytes(env).endsWith("Zoom: 300\r\n"));
        // Another start on this screen: the same.
        auto again = env.makeWindow();
        QCOMPARE(zoomOf(again.get())->level(), shown);
        // A level picked here is the new choice, and is kept.
        QVERIFY(setLevel(again.get(), 125));
        again->close();
        QVERIFY(fileBytes(env).endsWith("Zoom: 125\r\n"));
        auto third = env.makeWindow();
        QCOMPARE(zoomOf(third.get())->level(), 125);
    }

    // Zooming back down brings the window back to where the user put it,
    // from where a large level pushed it to fit the screen.
    void zoomingBackKeepsThePlace() {
        test::TestEnv env;
        auto w = env.makeWindow();
        activate(w.get());
        Zoom* z = zoomOf(w.get());
        int big = 100;
        for (int p : levels())
            if (z->fits(p)) big = p;
        if (big == 100) QSKIP("no level above 100 % fits this screen");
        const QRect room = w->screen()->availableGeometry();
        const QSize frame = w->frameGeometry().size();
        // Near the bottom right corner: a larger window would reach past the screen.
        const QPoint place = room.bottomRight() - QPoint(frame.width() + 20, frame.height() + 20);
        w->move(place);
        QTRY_COMPARE(w->pos(), place);
        QVERIFY(setLevel(w.get(), big));
        QTRY_VERIFY(room.contains(w->frameGeometry()));
        QVERIFY(w->pos() != place);
        QVERIFY(setLevel(w.get(), 100));
        QTRY_COMPARE(w->pos(), place);
        // Through the levels in between, and with the keys.
        press(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(room.contains(w->frameGeometry()));
        press(w.get(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(w->pos(), place);
        // A place the user picks at a large level is the new place.
        QVERIFY(setLevel(w.get(), big));
        const QPoint moved = room.topLeft() + QPoint(5, 5);
        w->move(moved);
        QTRY_COMPARE(w->pos(), moved);
        QVERIFY(setLevel(w.get(), 100));
        QTest::qWait(50);
        QCOMPARE(w->pos(), moved);
    }

    void theAboutWindowKeepsItsSize() {
        test::TestEnv env;
        auto w = env.makeWindow();
        AboutWindow plain(env.services(), w.get());
        QVERIFY(setLevel(w.get(), 200));
        AboutWindow zoomed(env.services(), w.get());
        QCOMPARE(zoomed.size(), plain.size());
        const QList<QWidget*> a = plain.findChildren<QWidget*>(), b = zoomed.findChildren<QWidget*>();
        QCOMPARE(b.size(), a.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i]->geometry(), a[i]->geometry());
            QCOMPARE(b[i]->font().pointSizeF(), a[i]->font().pointSizeF());
        }
        // The zoom the main window has is its own.
        QCOMPARE(client(w.get())->size(), clientAt(200));
    }
};

int main(int argc, char** argv) {
    // A screen large enough for every level, or the one the test is told.
    QByteArray size = qgetenv("VELORA_TEST_SCREEN");
    if (size.isEmpty()) size = "1920x1200";
    const QList<QByteArray> wh = size.split('x');
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/velora-screen-XXXXXX.json"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && wh.size() == 2 && config.open()) {
        config.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                    R"( "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                         .arg(qRound(wh[0].toInt() * scale))
                         .arg(qRound(wh[1].toInt() * scale))
                         .toUtf8());
        config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    }
    QApplication app(argc, argv);
    velora::initApplication(app);
    QLocale::setDefault(QLocale(QLocale::Czech));
    TestZoom tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_zoom.moc"
