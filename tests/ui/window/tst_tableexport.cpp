// Saving and printing the table: the "Zobrazení" menu and its keys in every
// mode, files that hold what the window shows (colours, text as text, a
// sharp PNG at three times the size), the type chosen by extension or
// filter, and failures that warn and leave nothing half-written.
#include "safefile.h"
#include "properties.h"
#include "controls/colors.h"
#include "support/tools.h"
#include "support/hostilefiles.h"
#include "support/scenes.h"
#include "support/testenv.h"
#include "output/tableexport.h"
#include "output/worksheet.h"
#include "controls/viewmenu.h"
#include "controls/label.h"
#include "controls/textbox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTimer>
#include <QXmlStreamReader>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velora;

namespace {

const QString kPdfFilter = QStringLiteral("Dokument PDF (*.pdf)");
const QString kPngFilter = QStringLiteral("Obrázek PNG (*.png)");
const QString kSvgFilter = QStringLiteral("Obrázek SVG (*.svg)");

TableExport* exporter(MainWindow& w) { return w.findChild<TableExport*>(); }

using test::runTool;

// The words of a PDF's text layer.
QSet<QString> pdfWords(const QString& path) {
    const QString text = runTool("pdftotext", {path, QStringLiteral("-")});
    const QStringList w = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return QSet<QString>(w.begin(), w.end());
}

// The words of an SVG's text elements.
QSet<QString> svgWords(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&f);
    QSet<QString> words;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
        const QString text = xml.readElementText();
        for (const QString& s : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            words.insert(s);
    }
    return xml.hasError() ? QSet<QString>() : words;
}

// The first page of a PDF as pixels, `width` wide.
QImage pdfPage(const QString& path, int width, const QString& dir, int height = -1) {
    const QString out = QDir(dir).filePath(QStringLiteral("page"));
    runTool("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-scale-to-x"),
                         QString::number(width), QStringLiteral("-scale-to-y"), QString::number(height), path, out});
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QImage svgPicture(const QString& path, QSize size) {
    QSvgRenderer r(path);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (!r.isValid()) return {};
    QPainter p(&img);
    r.render(&p);
    return img;
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 10 && std::abs(a.green() - b.green()) <= 10 &&
           std::abs(a.blue() - b.blue()) <= 10;
}

// Every visible cell has, just inside its border, the colour the window
// showed there (`shown`, its client area); `origin` and `scale` map the
// client area onto `saved`.
void compareCells(MainWindow& w, const QImage& shown, const QImage& saved, QPointF origin, qreal scale) {
    const qreal sdpr = shown.devicePixelRatio();
    QVERIFY(!saved.isNull());
    QList<QPoint> points{QPoint(3, 340)};  // the window's background below the table
    for (int z = 1; z <= w.cells().cellCount(); ++z)
        if (test::cell(w, z)->isVisible()) points << test::cell(w, z)->geometry().topLeft() + QPoint(4, 4);
    for (const QPoint& p : points) {
        const QColor a = shown.pixelColor((QPointF(p) * sdpr).toPoint());
        const QColor b = saved.pixelColor((origin + QPointF(p) * scale).toPoint());
        QVERIFY2(near(a, b), qPrintable(QStringLiteral("at %1,%2: shown %3, saved %4")
                                            .arg(p.x()).arg(p.y()).arg(a.name(), b.name())));
    }
}

// The rectangle of pixels that are not white.
QRect inkBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

void goTo(MainWindow& w, const QString& scene) {
    if (scene == QLatin1String("oxidation +3")) {
        test::item(w, "mnuOx")->trigger();
        auto* plus3 = test::client(w)->findChild<QWidget*>(QStringLiteral("Ox6"));
        QVERIFY(plus3);
        QTest::mouseClick(plus3, Qt::LeftButton);
    } else if (scene == QLatin1String("menu bar hidden")) {
        w.menuBar()->hide();
    } else if (scene == QLatin1String("configuration")) {
        test::item(w, "mnuEln")->trigger();
    } else {
        test::goToScene(w, scene);
    }
}

struct Fixture {
    test::TestEnv env;
    std::unique_ptr<MainWindow> w;
    TableExport* ex = nullptr;
    int saveCalls = 0;
    int printCalls = 0;
    SaveChoice answer;
    SaveChoice lastSuggestion;

    Fixture() {
        w = env.makeWindow();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        ex = exporter(*w);
        if (!ex) return;
        ex->setSaveDialog([this](QWidget*, const SaveChoice& suggestion, const QString&) {
            ++saveCalls;
            lastSuggestion = suggestion;
            return answer;
        });
        ex->setPrintDialog([this](QPrinter&, QWidget*) {
            ++printCalls;
            return false;
        });
        // These tests hold the page against the window; worksheets have their own.
        ex->setPrintStyle(PrintStyle::AsShown);
    }
    QString path(const QString& name) const { return env.dir.filePath(name); }
    QImage shown;  // the client area as the last key found it

    void press(Qt::Key key) {
        shown = test::client(w)->grab().toImage();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), key, Qt::ControlModifier);
    }
    void saveAs(const QString& name, const QString& filter) {
        answer = {name, filter};
        shown = test::client(w)->grab().toImage();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_S,
                        Qt::ControlModifier);
    }
};

bool runningAsRoot() { return ::geteuid() == 0; }

using test::whenModal;

// Runs `act` on the modal window of type D should one come up within
// `patience` milliseconds while `context` lives; closes nothing else.
template <class D>
void ifModal(QObject* context, std::function<void(D*)> act, int patience = 3000) {
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, tries = patience / 20]() mutable {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d && --tries > 0) return;
        timer->stop();
        timer->deleteLater();
        if (d) act(d);
    });
    timer->start(20);
}

// A Unix socket bound at `path`; it stays until the folder goes.
bool bindSocket(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (size_t(p.size()) >= sizeof a.sun_path) return false;
    std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    if (fd >= 0) ::close(fd);
    return bound;
}

// Sets an environment variable and the current folder while it lives.
class HomeAndFolder {
public:
    HomeAndFolder(const QString& home, const QString& folder)
        : home_(qgetenv("HOME")), folder_(QDir::currentPath()) {
        qputenv("HOME", QFile::encodeName(home));
        ok_ = QDir::setCurrent(folder);
    }
    ~HomeAndFolder() {
        qputenv("HOME", home_);
        QDir::setCurrent(folder_);
    }
    HomeAndFolder(const HomeAndFolder&) = delete;
    HomeAndFolder& operator=(const HomeAndFolder&) = delete;
    bool ok() const { return ok_; }

private:
    QByteArray home_;
    QString folder_;
    bool ok_ = false;
};

// What the real print dialog met when a file name was typed into it and OK pressed.
struct PrintToFile {
    QString typed;
    bool replace = false;  // the answer to a question, should one come
    bool seen = false;
    QString question;
    bool stayedOpen = false;
};

// Answers the next print dialog: printing to a file, `typed` as its name.
void answerPrintDialog(PrintToFile& a) {
    test::whenModal<QPrintDialog>([&a](QPrintDialog* d) {
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = d->findChild<QDialogButtonBox*>();
        if (!printers || !edit || !buttons || !buttons->button(QDialogButtonBox::Ok)) return d->reject();
        a.seen = true;
        printers->setCurrentIndex(printers->count() - 1);
        edit->setText(a.typed);
        auto* asker = new QTimer(d);
        QObject::connect(asker, &QTimer::timeout, asker, [&a, asker] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m) return;
            asker->stop();
            a.question = m->text();
            if (QAbstractButton* b = m->button(a.replace ? QMessageBox::Yes : QMessageBox::No)) b->click();
            else m->reject();
        });
        asker->start(20);
        buttons->button(QDialogButtonBox::Ok)->click();
        a.stayedOpen = d->isVisible();
        if (d->isVisible()) d->reject();
    });
}

QAction* previewPrintAction(QPrintPreviewDialog* d) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* a : d->findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

}  // namespace

class TestTableExport : public QObject {
    Q_OBJECT
private slots:
    void viewMenuSitsBeforeAbout() {
        Fixture t;
        QMenuBar* bar = t.w->menuBar();
        QStringList top;
        for (QAction* a : bar->actions()) top << a->text();
        QCOMPARE(top, QStringList({"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr", "&Vlastnosti",
                                   "T&rendy", "&Test", "Na&stavení", "&Zobrazení", "O &autorovi",
                                   "Nápově&da"}));
        QMenu* m = viewMenu(bar);
        QCOMPARE(m->objectName(), QStringLiteral("mnuZobrazeni"));
        QCOMPARE(viewMenu(bar, test::item(t.w, "mnuNazvy")), m);  // made once
        QCOMPARE(bar->actions().size(), 11);
        // Other items may share the menu; these four keep their order in it.
        const QList<QAction*> mine{t.ex->saveAction(), t.ex->worksheetAction(), t.ex->printAction(),
                                   t.ex->previewAction()};
        QList<QPair<QString, QKeySequence>> items;
        for (QAction* a : mine) items << qMakePair(a->text(), a->shortcut());
        QVERIFY(m->actions().indexOf(mine[0]) >= 0);
        QVERIFY(m->actions().indexOf(mine[0]) < m->actions().indexOf(mine[1]));
        QVERIFY(m->actions().indexOf(mine[1]) < m->actions().indexOf(mine[2]));
        QVERIFY(m->actions().indexOf(mine[2]) < m->actions().indexOf(mine[3]));
        QCOMPARE(items, (QList<QPair<QString, QKeySequence>>{{"&Uložit obrázek…", QKeySequence("Ctrl+S")},
                                                             {"Uložit pracovní &list…", QKeySequence("Ctrl+Shift+S")},
                                                             {"&Tisk…", QKeySequence("Ctrl+P")},
                                                             {"Ná&hled tisku…", QKeySequence()}}));
        // Access keys clash neither on the bar nor in the menu.
        for (const QList<QAction*>& group : {bar->actions(), m->actions()}) {
            QSet<QChar> keys;
            for (QAction* a : group) {
                const qsizetype i = a->text().indexOf(QLatin1Char('&'));
                if (a->isSeparator() || (i < 0 && !mine.contains(a) && group != bar->actions())) continue;
                QVERIFY2(i >= 0, qPrintable(a->text()));
                const QChar k = a->text().at(i + 1).toLower();
                QVERIFY2(!keys.contains(k), qPrintable(a->text()));
                keys.insert(k);
            }
        }
        // One line within the window's width.
        const int row = bar->actionGeometry(bar->actions().first()).top();
        for (QAction* a : bar->actions()) {
            QCOMPARE(bar->actionGeometry(a).top(), row);
            QVERIFY2(bar->actionGeometry(a).right() < bar->width(), qPrintable(a->text()));
        }
    }

    void accessKeysOpenTheItems() {
        Fixture t;
        QMenu* m = viewMenu(t.w->menuBar());
        QTest::keyClick(t.w.get(), Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(m->isVisible());
        QTest::keyClick(m, Qt::Key_U);
        QTRY_COMPARE(t.saveCalls, 1);
        QTest::keyClick(t.w.get(), Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(m->isVisible());
        QTest::keyClick(m, Qt::Key_T);
        QTRY_COMPARE(t.printCalls, 1);
    }

    // The window's own key handling (find by symbol, the Mr formula, the
    // test's text boxes) must not swallow the two keys in any mode.
    void keysReachTheItems_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("key");
        for (const char* scene : {"names with iron", "configuration of thallium", "oxidation +3", "Mr with a formula",
                                  "properties states", "position test", "moment of truth, picture",
                                  "moment of truth, question", "menu bar hidden"}) {
            QTest::addRow("%s, Ctrl+S", scene) << QString::fromLatin1(scene) << int(Qt::Key_S);
            QTest::addRow("%s, Ctrl+P", scene) << QString::fromLatin1(scene) << int(Qt::Key_P);
        }
    }
    void keysReachTheItems() {
        QFETCH(QString, scene);
        QFETCH(int, key);
        Fixture t;
        QVERIFY(t.ex);
        goTo(*t.w, scene);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        auto* box = qobject_cast<QLineEdit*>(focus);
        const QString typed = box ? box->text() : QString();
        const QString formula = test::panelBox(t.w)->text();
        QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(t.saveCalls, key == Qt::Key_S ? 1 : 0);
        QCOMPARE(t.printCalls, key == Qt::Key_P ? 1 : 0);
        if (box) QCOMPARE(box->text(), typed);
        QCOMPARE(test::panelBox(t.w)->text(), formula);
        QVERIFY(t.env.boxes.isEmpty());
    }

    void filesHoldWhatIsShown_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("today");
        for (const char* scene : {"names with iron", "oxidation +3", "properties radioactivity", "Mr with a formula",
                                  "position test"})
            for (const char* type : {"pdf", "png", "svg"})
                QTest::addRow("%s, %s", scene, type) << QString::fromLatin1(scene) << QString::fromLatin1(type) << false;
        for (const char* scene : {"names with iron", "properties radioactivity"})
            for (const char* type : {"pdf", "png", "svg"})
                QTest::addRow("%s, %s, today's table", scene, type)
                    << QString::fromLatin1(scene) << QString::fromLatin1(type) << true;
    }
    void filesHoldWhatIsShown() {
        QFETCH(QString, scene);
        QFETCH(QString, type);
        QFETCH(bool, today);
        Fixture t;
        QVERIFY(t.ex);
        if (today) test::item(t.w, "mnuTabulka2021")->trigger();
        goTo(*t.w, scene);
        const QString file = t.path(QStringLiteral("tabulka.") + type);
        t.saveAs(file, kPdfFilter);
        QCOMPARE(t.saveCalls, 1);
        QVERIFY2(t.env.boxes.isEmpty(), qPrintable(t.env.boxes.value(0).text));
        QVERIFY(QFileInfo(file).isFile());

        // Symbols shown, and symbols drawn in their cell's own colour (the
        // test's hidden answers), which no file may carry as text.
        QSet<QString> visible, hidden;
        QCOMPARE(t.w->cells().cellCount(), today ? 118 : 109);
        for (int z = 1; z <= t.w->cells().cellCount(); ++z) {
            const auto c = test::cell(t.w, z);
            (c->foreColor() == c->backColor() ? hidden : visible).insert(c->caption());
        }
        if (scene == QLatin1String("position test")) {
            QCOMPARE(visible.size(), 0);
            auto* asked = test::client(t.w)->findChild<Label*>(QStringLiteral("TestP"));
            QVERIFY(asked && !asked->caption().isEmpty());
            visible.insert(asked->caption());
            hidden.remove(asked->caption());
        } else {
            QVERIFY(visible.contains(QStringLiteral("Fe")));
            QCOMPARE(visible.contains(QStringLiteral("Og")), today);
        }

        if (type == QLatin1String("png")) {
            const QImage img(file);
            QCOMPARE(img.size(), QSize(1815, 1038));
            compareCells(*t.w, t.shown, img, QPointF(0, 0), 3.0);
            return;
        }
        QImage picture;
        QSet<QString> words;
        if (type == QLatin1String("pdf")) {
            // The design size at 96 dots per inch, in whole points.
            QVERIFY(runTool("pdfinfo", {file}).contains(QStringLiteral("454 x 260 pts")));
            words = pdfWords(file);
            picture = pdfPage(file, 605, t.env.dir.path(), 346);
        } else {
            words = svgWords(file);
            picture = svgPicture(file, QSize(605, 346));
        }
        QCOMPARE(picture.size(), QSize(605, 346));
        compareCells(*t.w, t.shown, picture, QPointF(0, 0), 1.0);
        for (const QString& s : visible) QVERIFY2(words.contains(s), qPrintable(s));
        for (const QString& s : hidden) QVERIFY2(!words.contains(s), qPrintable(s));
        if (scene == QLatin1String("names with iron"))
            for (const char* name : {"Železo", "Ferrum", "Iron", "Eisen"})
                QVERIFY2(words.contains(QString::fromUtf8(name)), name);
    }

    // Painted at three device pixels per logical pixel: a cell border is
    // three whole pixels and glyph edges fall inside the 3 x 3 blocks, which
    // an enlarged screen picture would not have.
    // Pictures saved one after another, the animations running in between,
    // show the same steady state: Ga, Cs and Fr solid, the series cell unlit.
    void picturesNeverCatchAnAnimation_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<uint>("colour");  // the blink's colour, counted in each picture
        QTest::newRow("Skupenství") << QStringLiteral("properties states") << QStringLiteral("blinkVlastnosti")
                                    << uint(legendLabel(1).color);
        QTest::newRow("Lanthanoidy") << QStringLiteral("Popis1") << QStringLiteral("blinkSerie") << uint(Settings{}.litCell);
    }
    void picturesNeverCatchAnAnimation() {
        QFETCH(QString, scene);
        QFETCH(QString, timer);
        QFETCH(uint, colour);
        Fixture t;
        QVERIFY(t.ex);
        if (scene.startsWith(QLatin1String("Popis")))
            test::hover(test::piece(t.w, scene));
        else
            goTo(*t.w, scene);
        auto* blink = t.w->findChild<QTimer*>(timer);
        QVERIFY(blink && blink->isActive());
        const QColor c = toQColor(colour);
        auto count = [&] {
            const QImage img = QImage::fromData(t.ex->render(ImageType::Png)).convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == c ? 1 : 0;
            return n;
        };
        QList<int> counts;
        QList<StoredColor> shown;
        const int probe = scene.startsWith(QLatin1String("Popis")) ? 57 : 55;
        for (int k = 0; k < 6; ++k) {
            counts << count();
            shown << test::cell(t.w, probe)->backColor();
            test::tick(blink);
        }
        // The screen blinked meanwhile...
        QVERIFY(shown.contains(StoredColor(colour)));
        QVERIFY(std::any_of(shown.begin(), shown.end(), [&](StoredColor s) { return s != StoredColor(colour); }));
        // ...and every picture is the same.
        for (int n : counts) QCOMPARE(n, counts.first());
        // In "Skupenství" the liquid ones are only Br and Hg.
        if (timer == QLatin1String("blinkVlastnosti")) QVERIFY(counts.first() > 0);
    }

    void pngIsSharp() {
        Fixture t;
        QVERIFY(t.ex);
        goTo(*t.w, QStringLiteral("names with iron"));
        const QString file = t.path(QStringLiteral("ostre.png"));
        t.saveAs(file, kPngFilter);
        const QImage img = QImage(file).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(img.size(), QSize(1815, 1038));
        const QRect g = test::cell(t.w, 26)->geometry();
        const QRect cell(g.topLeft() * 3, g.size() * 3);
        const int y = cell.top() + cell.height() * 3 / 4;
        const QRgb black = qRgb(0, 0, 0);
        for (int x = cell.left(); x < cell.left() + 3; ++x) QCOMPARE(img.pixel(x, y), black);
        QVERIFY(img.pixel(cell.left() + 3, y) != black);
        QVERIFY(img.pixel(cell.left() - 1, y) != black);
        int inside = 0;
        for (int yy = cell.top() + 3; yy < cell.bottom() - 3; ++yy)
            for (int x = cell.left() + 3; x < cell.right() - 3; ++x)
                if (x % 3 && img.pixel(x, yy) != img.pixel(x - x % 3, yy)) ++inside;
        QVERIFY2(inside > 20, qPrintable(QString::number(inside)));
    }

    // Whatever size the client area has now (a zoom), the PNG is three
    // times its size at 100 %.
    void pngSizeFollowsTheDesignSize() {
        Fixture t;
        QVERIFY(t.ex);
        test::client(t.w)->setFixedSize(test::client(t.w)->size() * 2);
        const QString file = t.path(QStringLiteral("zoom.png"));
        t.saveAs(file, kPngFilter);
        const QImage img(file);
        QCOMPARE(img.size(), QSize(1815, 1038));
        compareCells(*t.w, t.shown, img, QPointF(0, 0), 1.5);
    }

    void typeFromExtensionOrFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("extension over filter") << "a.pdf" << kPngFilter << "a.pdf" << QByteArray("%PDF");
        QTest::newRow("upper-case extension") << "B.SVG" << kPdfFilter << "B.SVG" << QByteArray("<?xml");
        QTest::newRow("no extension: the filter's") << "c" << kPngFilter << "c.png" << QByteArray("\x89PNG");
        QTest::newRow("trailing dot") << "d." << kSvgFilter << "d.svg" << QByteArray("<?xml");
        QTest::newRow("unknown extension: the filter's added") << "e.jpg" << kPdfFilter << "e.jpg.pdf"
                                                               << QByteArray("%PDF");
        QTest::newRow("no type at all") << "f.jpg" << "Všechny soubory (*)" << QString() << QByteArray();
    }
    void typeFromExtensionOrFilter() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        Fixture t;
        QVERIFY(t.ex);
        t.saveAs(t.path(name), filter);
        const QStringList files = QDir(t.env.dir.path()).entryList(QDir::Files | QDir::System);
        if (written.isEmpty()) {
            QCOMPARE(files, QStringList());
            QCOMPARE(t.env.boxes.size(), 1);
            QCOMPARE(t.env.boxes[0].style, int(QMessageBox::Warning));
            QVERIFY(t.env.boxes[0].text.contains(QDir::toNativeSeparators(t.path(name))));
            QVERIFY(t.env.boxes[0].text.contains(QStringLiteral("Neznámý typ")));
            return;
        }
        QVERIFY(t.env.boxes.isEmpty());
        QCOMPARE(files, QStringList{written});
        QFile f(t.path(written));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(magic.size()) == magic);
        // The next dialog starts from this choice.
        t.saveAs(QString(), QString());
        QCOMPARE(t.lastSuggestion.fileName, t.path(written));
        QCOMPARE(TableExport::typeOfFilter(t.lastSuggestion.filter), TableExport::typeOfName(written));
    }

    void cancelWritesNothing() {
        Fixture t;
        QVERIFY(t.ex);
        t.saveAs(QString(), kPdfFilter);
        QCOMPARE(t.saveCalls, 1);
        QVERIFY(t.env.boxes.isEmpty());
        QCOMPARE(QDir(t.env.dir.path()).entryList(QDir::Files).size(), 0);
    }

    void failureWarnsAndLeavesNothing_data() {
        QTest::addColumn<QString>("kind");
        for (const char* k : {"unwritable folder", "missing folder", "full disk", "pipe", "folder of that name",
                              "link of another user"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void failureWarnsAndLeavesNothing() {
        QFETCH(QString, kind);
        Fixture t;
        QVERIFY(t.ex);
        QTemporaryDir scratch;
        QString dir = scratch.path();
        QString name = QDir(dir).filePath(QStringLiteral("tabulka.png"));
        const QByteArray old("old bytes");
        bool mounted = false;
        rlimit oldLimit{};
        bool limited = false;
        auto writeOld = [&] {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        };
        if (kind == QLatin1String("unwritable folder")) {
            if (runningAsRoot()) {
                // Root writes through any mode bits; the process table takes no files at all.
                dir = QStringLiteral("/proc");
                name = QStringLiteral("/proc/tabulka.png");
            } else {
                QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            }
        } else if (kind == QLatin1String("missing folder")) {
            name = QDir(dir).filePath(QStringLiteral("chybi/tabulka.png"));
        } else if (kind == QLatin1String("full disk")) {
            const QStringList args{QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                   QStringLiteral("size=64k"), QStringLiteral("tmpfs"), dir};
            if (runningAsRoot() && QProcess::execute(QStringLiteral("mount"), args) == 0) {
                mounted = true;
            } else {
                // Without a small disk to fill, a file-size limit fails the write the same way.
                std::signal(SIGXFSZ, SIG_IGN);
                getrlimit(RLIMIT_FSIZE, &oldLimit);
                limited = true;
            }
            writeOld();
            if (limited) {
                rlimit small = oldLimit;
                small.rlim_cur = 16 * 1024;
                setrlimit(RLIMIT_FSIZE, &small);
            }
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder of that name")) {
            QVERIFY(QDir(dir).mkdir(QStringLiteral("tabulka.png")));
        } else if (kind == QLatin1String("link of another user")) {
            if (!runningAsRoot()) QSKIP("only root can make a link that belongs to someone else");
            const QString target = QDir(dir).filePath(QStringLiteral("cil.png"));
            QVERIFY(QFile::link(target, name));
            QCOMPARE(::lchown(QFile::encodeName(name).constData(), 65534, 65534), 0);
        }

        t.saveAs(name, kPngFilter);

        if (limited) setrlimit(RLIMIT_FSIZE, &oldLimit);
        const QFileInfo fi(name);
        const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QByteArray now;
        if (QFile f(name); fi.isFile() && f.open(QIODevice::ReadOnly)) now = f.readAll();
        if (mounted) QProcess::execute(QStringLiteral("umount"), {dir});

        QCOMPARE(t.env.boxes.size(), 1);
        const test::MsgRecord& box = t.env.boxes[0];
        QCOMPARE(box.style, int(QMessageBox::Warning));
        const QStringList lines = box.text.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 4 && lines[1] == QDir::toNativeSeparators(name) && !lines[3].isEmpty(),
                 qPrintable(box.text));
        // The reason in the program's own Czech words, the system's error kept.
        if (kind == QLatin1String("full disk")) QCOMPARE(lines[3], files::errorText(mounted ? ENOSPC : EFBIG));
        if (kind == QLatin1String("missing folder")) QCOMPARE(lines[3], files::errorText(ENOENT));
        if (kind == QLatin1String("folder of that name")) QCOMPARE(lines[3], files::errorText(EISDIR));
        if (kind == QLatin1String("full disk")) {
            QCOMPARE(left, QStringList{QStringLiteral("tabulka.png")});
            QCOMPARE(now, old);
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(!fi.isFile() && fi.exists());
            QCOMPARE(left, QStringList{QStringLiteral("tabulka.png")});
        } else if (kind == QLatin1String("link of another user")) {
            QVERIFY(fi.isSymLink());
            QVERIFY(!QFileInfo::exists(QDir(dir).filePath(QStringLiteral("cil.png"))));
        } else if (kind != QLatin1String("unwritable folder") || !runningAsRoot()) {
            QVERIFY(!fi.isFile());
            QCOMPARE(left, QStringList());
        } else {
            QVERIFY(!fi.exists());
        }
        if (!runningAsRoot())
            QFile::setPermissions(scratch.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void ownLinkIsWrittenThrough() {
        Fixture t;
        QVERIFY(t.ex);
        const QString target = t.path(QStringLiteral("cil.svg"));
        const QString link = t.path(QStringLiteral("odkaz.svg"));
        QVERIFY(QFile::link(target, link));
        t.saveAs(link, kSvgFilter);
        QVERIFY(t.env.boxes.isEmpty());
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(svgWords(target).contains(QStringLiteral("Fe")));
    }

    // Printing to a file goes through the dialog's printer; the printer
    // path is the one a real printer takes. Both keep vectors and text, fill
    // the landscape page's width and keep the mode's colours.
    void printsFittedVectors_data() {
        QTest::addColumn<bool>("throughPrinter");
        QTest::newRow("print to file") << false;
        QTest::newRow("printer") << true;
    }
    void printsFittedVectors() {
        QFETCH(bool, throughPrinter);
        Fixture t;
        QVERIFY(t.ex);
        goTo(*t.w, QStringLiteral("properties radioactivity"));
        const QString file = t.path(QStringLiteral("tisk.pdf"));
        QCOMPARE(t.ex->printer().pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(t.ex->printer().colorMode(), QPrinter::Color);
        QPrinter direct(QPrinter::HighResolution);
        QPrinter& pr = throughPrinter ? direct : t.ex->printer();
        if (throughPrinter) {
            direct.setPageOrientation(QPageLayout::Landscape);
            direct.setOutputFormat(QPrinter::PdfFormat);
            direct.setOutputFileName(file);
            t.shown = test::client(t.w)->grab().toImage();
            QVERIFY(t.ex->paintPage(direct));
        } else {
            t.ex->setPrintDialog([&](QPrinter& p, QWidget*) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(file);
                return true;
            });
            t.press(Qt::Key_P);
            QVERIFY2(t.env.boxes.isEmpty(), qPrintable(t.env.boxes.value(0).text));
        }
        const QString info = runTool("pdfinfo", {file});
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());
        QVERIFY(pdfWords(file).contains(QStringLiteral("Fe")));

        const QImage page = pdfPage(file, 1200, t.env.dir.path());
        const QRect ink = inkBox(page);
        const QRectF paper = pr.pageLayout().paintRect(QPageLayout::Point);
        const qreal perPoint = page.width() / m.captured(1).toDouble();
        // As wide as the printable area, in the table's own proportions.
        QVERIFY2(std::abs(ink.width() - paper.width() * perPoint) <= 3, qPrintable(QString::number(ink.width())));
        QVERIFY(std::abs(ink.height() - ink.width() * 346.0 / 605.0) <= 3);
        compareCells(*t.w, t.shown, page, ink.topLeft(), ink.width() / 605.0);
    }

    void printFailureWarns() {
        Fixture t;
        QVERIFY(t.ex);
        const QString file = runningAsRoot() ? QStringLiteral("/proc/tisk.pdf") : QStringLiteral("/tisk-velora.pdf");
        t.ex->setPrintDialog([&](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
            return true;
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(t.env.boxes.size(), 1);
        QCOMPARE(t.env.boxes[0].style, int(QMessageBox::Warning));
        QVERIFY(t.env.boxes[0].text.contains(file));
        QVERIFY(!QFileInfo::exists(file));
        // A printer that takes no job: the page is refused, nothing breaks.
        QPrinter broken(QPrinter::HighResolution);
        broken.setOutputFormat(QPrinter::PdfFormat);
        broken.setOutputFileName(file);
        QVERIFY(!t.ex->paintPage(broken));
    }

    // The real dialogs, as a user meets them.
    void saveDialogIsTheToolkits() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QString file = env.dir.filePath(QStringLiteral("dialog"));
        QString title;
        QStringList filters;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            title = d->windowTitle();
            filters = d->nameFilters();
            d->selectNameFilter(kSvgFilter);
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) return d->reject();
            // Set rather than typed: typing opens the completer's list, which may take the Enter.
            edit->setText(file);
            QTest::keyClick(edit, Qt::Key_Return);
            QTimer::singleShot(5000, d, &QDialog::reject);
        });
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Uložit obrázek"));
        QCOMPARE(filters, QStringList({kPdfFilter, kPngFilter, kSvgFilter}));
        QVERIFY(env.boxes.isEmpty());
        QVERIFY(svgWords(file + QStringLiteral(".svg")).contains(QStringLiteral("Fe")));
    }

    void printDialogIsTheToolkits() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        bool seen = false;
        whenModal<QPrintDialog>([&](QPrintDialog* d) {
            seen = d->printer() == &exporter(*w)->printer() &&
                   d->printer()->pageLayout().orientation() == QPageLayout::Landscape;
            d->reject();
        });
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
        QVERIFY(env.boxes.isEmpty());
    }

    // The preview opens large enough for the whole page: about four fifths
    // of the screen, on the screen, with the page fitted in its view.
    void previewOpensLarge() {
        Fixture t;
        QVERIFY(t.ex);
        QSize size;
        QRect frame;
        bool fitted = false;
        QRectF page;
        QRect viewport;
        whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
            QApplication::processEvents();
            size = d->size();
            frame = d->frameGeometry();
            if (auto* view = d->findChild<QPrintPreviewWidget*>()) {
                fitted = view->zoomMode() == QPrintPreviewWidget::FitInView;
                if (auto* g = view->findChild<QGraphicsView*>()) {
                    const QList<QGraphicsItem*> items = g->scene()->items();
                    for (QGraphicsItem* i : items) page = page.united(g->mapFromScene(i->sceneBoundingRect()).boundingRect());
                    viewport = g->viewport()->rect();
                }
            }
            d->reject();
        });
        t.ex->previewAction()->trigger();
        const QRect room = t.w->screen()->availableGeometry();
        QVERIFY2(std::abs(size.width() - room.width() * 0.8) <= room.width() * 0.05 &&
                     std::abs(size.height() - room.height() * 0.8) <= room.height() * 0.05,
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4").arg(size.width()).arg(size.height())
                                .arg(room.width()).arg(room.height())));
        QVERIFY(room.contains(frame));
        QVERIFY(fitted);
        // The whole page is in view.
        QVERIFY(!page.isEmpty());
        QVERIFY2(QRectF(viewport).adjusted(-1, -1, 1, 1).contains(page),
                 qPrintable(QStringLiteral("page %1,%2 %3x%4").arg(page.x()).arg(page.y()).arg(page.width()).arg(page.height())));
        QVERIFY(t.env.boxes.isEmpty());
    }

    // Every print into a file, from the print dialog or from the preview's
    // print button, is painted into memory and written through the safe
    // replace: a full disk leaves the old file and warns with the reason,
    // another user's link is not written through.
    void printToFileIsSafe_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<bool>("fullDisk");  // else another user's link
        QTest::addColumn<bool>("oldFile");   // a file of that name is there before
        QTest::newRow("print dialog, full disk") << false << true << true;
        QTest::newRow("preview, full disk") << true << true << true;
        QTest::newRow("print dialog, full disk, new file") << false << true << false;
        QTest::newRow("preview, full disk, new file") << true << true << false;
        QTest::newRow("print dialog, another user's link") << false << false << true;
        QTest::newRow("preview, another user's link") << true << false << true;
    }
    void printToFileIsSafe() {
        QFETCH(bool, fromPreview);
        QFETCH(bool, fullDisk);
        QFETCH(bool, oldFile);
        Fixture t;
        QVERIFY(t.ex);
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        const QString file = disk.filePath(QStringLiteral("tisk.pdf"));
        const QString theirs = disk.filePath(QStringLiteral("cizi.pdf"));
        const QByteArray old = "old bytes";
        if (fullDisk) {
            if (oldFile) QVERIFY(test::writeBytes(file, old));
            QVERIFY(disk.fill());
        } else {
            QVERIFY(test::writeBytes(theirs, old));
            QCOMPARE(::chown(QFile::encodeName(theirs).constData(), test::kOtherUser, gid_t(test::kOtherUser)), 0);
            QVERIFY(test::plantLink(theirs, file, test::kOtherUser));
        }
        t.ex->printer().setOutputFormat(QPrinter::PdfFormat);
        t.ex->printer().setOutputFileName(file);
        t.ex->setPrintDialog([&](QPrinter& p, QWidget*) {
            ++t.printCalls;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
            return true;
        });
        bool previewClosed = false;
        if (fromPreview) {
            whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
                QAction* print = previewPrintAction(d);
                // Should the toolkit ask for a file itself, its choice is taken as it stands.
                ifModal<QFileDialog>(d, [](QFileDialog* f) { QMetaObject::invokeMethod(f, "accept"); });
                if (print) print->trigger();
                previewClosed = !d->isVisible();
                if (d->isVisible()) d->reject();
            });
            t.ex->previewAction()->trigger();
            QVERIFY(previewClosed);
        } else {
            t.press(Qt::Key_P);
        }
        QCOMPARE(t.printCalls, 1);
        QCOMPARE(t.env.boxes.size(), 1);
        QCOMPARE(t.env.boxes[0].style, int(QMessageBox::Warning));
        const QStringList lines = t.env.boxes[0].text.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 4 && lines[1] == QDir::toNativeSeparators(file), qPrintable(t.env.boxes[0].text));
        if (fullDisk) {
            QCOMPARE(lines[3], files::errorText(ENOSPC));
            QCOMPARE(test::fileBytes(file), oldFile ? old : QByteArray("<no file>"));
            QCOMPARE(test::entries(disk.path()), oldFile ? QStringList{"tisk.pdf"} : QStringList());
        } else {
            QCOMPARE(lines[3], files::refusal(file));
            QCOMPARE(test::fileBytes(theirs), old);
            QVERIFY(QFileInfo(file).isSymLink());
        }
    }

    // Ctrl+P into a pipe or a device: Qt's print dialog would open it to
    // see whether it can be written, and a pipe would hold the window until
    // something read it. The name is refused first, the dialog stays open.
    void printDialogRefusesWhatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("own link to a pipe") << "own link to a pipe";
        QTest::newRow("device") << "device";
        QTest::newRow("socket") << "socket";
    }
    void printDialogRefusesWhatIsNoFile() {
        QFETCH(QString, kind);
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QString fifo = env.dir.filePath(QStringLiteral("roura"));
        QString name = env.dir.filePath(QStringLiteral("tisk.pdf"));
        QVERIFY(test::makeFifo(fifo));
        if (kind == QLatin1String("pipe")) name = fifo;
        else if (kind == QLatin1String("device")) name = QStringLiteral("/dev/null");
        else if (kind == QLatin1String("socket")) QVERIFY(bindSocket(name));
        else QVERIFY(test::plantLink(fifo, name, ::geteuid()));
        bool seen = false, stayedOpen = false;
        whenModal<QPrintDialog>([&](QPrintDialog* d) {
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = d->findChild<QDialogButtonBox*>();
            if (!printers || !edit || !buttons || !buttons->button(QDialogButtonBox::Ok)) return d->reject();
            seen = true;
            printers->setCurrentIndex(printers->count() - 1);  // print to a file
            edit->setText(name);
            buttons->button(QDialogButtonBox::Ok)->click();
            stayedOpen = d->isVisible();
            d->reject();
        });
        {
            test::FifoWatch watch(fifo);
            QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
            QVERIFY2(!watch.blocked(), "printing blocked on the pipe");
        }
        QVERIFY(seen);
        QVERIFY(stayedOpen);
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(env.boxes[0].style, int(QMessageBox::Warning));
        QVERIFY2(env.boxes[0].text.contains(QDir::toNativeSeparators(name)), qPrintable(env.boxes[0].text));
        QVERIFY(env.boxes[0].text.contains(QStringLiteral("roura, zařízení nebo soket")));
        QVERIFY(test::isFifo(fifo));
    }

    // A relative name in the print dialog is the file the printer writes, in
    // the home folder: that file alone is checked and asked about, whatever
    // stands under the name in the current folder (a pipe, another user's
    // link, a file), from Ctrl+P and from the preview's print button alike.
    void printToARelativeName_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<bool>("replace");
        QTest::newRow("file at home, kept") << false << "x.pdf" << "home file" << false;
        QTest::newRow("file at home, replaced") << false << "x.pdf" << "home file" << true;
        QTest::newRow("file at home, kept, preview") << true << "x.pdf" << "home file" << false;
        QTest::newRow("file in the current folder only") << false << "x.pdf" << "file here" << false;
        QTest::newRow("pipe in the current folder") << false << "fifo.pdf" << "pipe here" << false;
        QTest::newRow("pipe in the current folder, preview") << true << "fifo.pdf" << "pipe here" << false;
        QTest::newRow("another user's link in the current folder") << false << "x.pdf" << "link here" << false;
        QTest::newRow("pipe at home") << false << "fifo.pdf" << "home pipe" << false;
    }
    void printToARelativeName() {
        QFETCH(bool, fromPreview);
        QFETCH(QString, typed);
        QFETCH(QString, setUp);
        QFETCH(bool, replace);
        if (setUp == QLatin1String("link here")) VELORA_NEED_SUPERUSER();
        test::TestEnv env;
        QTemporaryDir home, here;
        QVERIFY(::chmod(QFile::encodeName(here.path()).constData(), 0777) == 0);
        const QString atHome = QDir(home.path()).filePath(typed);
        const QString inHere = QDir(here.path()).filePath(typed);
        const QString target = QDir(here.path()).filePath(QStringLiteral("target.pdf"));
        const QByteArray old = "old bytes";
        const bool homeFile = setUp == QLatin1String("home file");
        const bool homePipe = setUp == QLatin1String("home pipe");
        if (homeFile) QVERIFY(test::writeBytes(atHome, old));
        if (homePipe) QVERIFY(test::makeFifo(atHome));
        if (setUp == QLatin1String("file here")) QVERIFY(test::writeBytes(inHere, old));
        if (setUp == QLatin1String("pipe here")) QVERIFY(test::makeFifo(inHere));
        if (setUp == QLatin1String("link here")) QVERIFY(test::plantLink(target, inHere, test::kOtherUser));
        HomeAndFolder where(home.path(), here.path());
        QVERIFY(where.ok());
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        PrintToFile answer;
        answer.typed = typed;
        answer.replace = replace;
        {
            test::FifoWatch watch(homePipe ? atHome : inHere);
            if (fromPreview) {
                test::whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
                    answerPrintDialog(answer);
                    if (QAction* print = previewPrintAction(d)) print->trigger();
                    if (d->isVisible()) d->reject();
                });
                exporter(*w)->previewAction()->trigger();
            } else {
                answerPrintDialog(answer);
                QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
            }
            QVERIFY2(!watch.blocked(), "printing blocked on the pipe");
        }
        QVERIFY(answer.seen);
        // Asked only about a file at home that would be replaced, by its full name.
        if (homeFile) QVERIFY2(answer.question.contains(QDir::toNativeSeparators(atHome)), qPrintable(answer.question));
        else QCOMPARE(answer.question, QString());
        const bool written = !homePipe && (!homeFile || replace);
        QCOMPARE(answer.stayedOpen, !written);
        if (written) QVERIFY2(test::fileBytes(atHome).startsWith("%PDF"), test::fileBytes(atHome).left(40).constData());
        else if (homeFile) QCOMPARE(test::fileBytes(atHome), old);
        if (homePipe) {
            QCOMPARE(env.boxes.size(), 1);
            QVERIFY2(env.boxes[0].text.contains(QDir::toNativeSeparators(atHome)), qPrintable(env.boxes[0].text));
            QVERIFY(test::isFifo(atHome));
        } else {
            QVERIFY2(env.boxes.isEmpty(), qPrintable(env.boxes.value(0).text));
        }
        // Nothing in the current folder is touched.
        if (setUp == QLatin1String("file here")) QCOMPARE(test::fileBytes(inHere), old);
        if (setUp == QLatin1String("pipe here")) QVERIFY(test::isFifo(inHere));
        if (setUp == QLatin1String("link here")) {
            QVERIFY(QFileInfo(inHere).isSymLink());
            QVERIFY(!QFileInfo::exists(target));
        }
    }

    // The save dialog refuses a name the program will not write before it
    // asks anything: no question whether to replace a pipe or another user's link.
    void saveDialogRefusesBeforeAsking_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("worksheet");
        QTest::newRow("picture, pipe") << "pipe" << false;
        QTest::newRow("picture, another user's link") << "link" << false;
        QTest::newRow("worksheet, pipe") << "pipe" << true;
        QTest::newRow("worksheet, another user's link") << "link" << true;
    }
    void saveDialogRefusesBeforeAsking() {
        QFETCH(QString, kind);
        QFETCH(bool, worksheet);
        if (kind == QLatin1String("link")) VELORA_NEED_SUPERUSER();
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        exporter(*w)->setWorksheetDialog([](QWidget*) { return std::optional<WorksheetKind>(WorksheetKind::Blank); });
        const QString file = env.dir.filePath(QStringLiteral("x.pdf"));
        const QString theirs = env.dir.filePath(QStringLiteral("theirs.pdf"));
        if (kind == QLatin1String("pipe")) QVERIFY(test::makeFifo(file));
        else QVERIFY(test::writeBytes(theirs, "theirs") && test::plantLink(theirs, file, test::kOtherUser));
        QString question;
        bool stayedOpen = false;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) return d->reject();
            d->setDirectory(env.dir.path());
            d->selectNameFilter(kPdfFilter);
            ifModal<QMessageBox>(d, [&](QMessageBox* m) {
                question = m->text();
                m->reject();
            }, 500);
            edit->setText(QStringLiteral("x.pdf"));
            test::FifoWatch watch(file);
            QTest::keyClick(edit, Qt::Key_Return);
            stayedOpen = d->isVisible() && !watch.blocked();
            if (d->isVisible()) d->reject();
        });
        QTest::keyClick(w.get(), Qt::Key_S, worksheet ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QCOMPARE(question, QString());
        QVERIFY(stayedOpen);
        QVERIFY(env.boxes.value(0).text.startsWith(worksheet ? QStringLiteral("Pracovní list") : QStringLiteral("Obrázek")));
        QCOMPARE(env.boxes.size(), 1);
        QVERIFY2(env.boxes[0].text.contains(QDir::toNativeSeparators(file)), qPrintable(env.boxes[0].text));
        QCOMPARE(env.boxes[0].text.split(QLatin1Char('\n')).value(3), files::refusal(file));
        if (kind == QLatin1String("pipe")) QVERIFY(test::isFifo(file));
        else QCOMPARE(test::fileBytes(theirs), QByteArray("theirs"));
    }

    // A picture saves under a name of 255 bytes, the most the file system takes.
    void pictureUnderTheLongestName() {
        Fixture t;
        QVERIFY(t.ex);
        const QString file = t.path(QString(251, QLatin1Char('a')) + QStringLiteral(".png"));
        t.saveAs(file, kPngFilter);
        QVERIFY2(t.env.boxes.isEmpty(), qPrintable(t.env.boxes.value(0).text));
        QVERIFY(test::fileBytes(file).startsWith("\x89PNG"));
        QCOMPARE(QDir(t.env.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
    }

    // The save dialog asks before replacing the file that will be written,
    // also when the extension is added from the chosen filter.
    void overwriteIsAsked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("replace");
        QTest::newRow("name without extension, kept") << "report" << kPdfFilter << "report.pdf" << false;
        QTest::newRow("name without extension, replaced") << "report" << kPdfFilter << "report.pdf" << true;
        QTest::newRow("full name, kept") << "report.pdf" << kPdfFilter << "report.pdf" << false;
        QTest::newRow("other extension, kept") << "e.jpg" << kSvgFilter << "e.jpg.svg" << false;
        QTest::newRow("trailing dot, kept") << "d." << kPngFilter << "d.png" << false;
    }
    void overwriteIsAsked() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QString file = env.dir.filePath(existing);
        const QByteArray old = "old bytes";
        QVERIFY(test::writeBytes(file, old));
        QString question;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) return d->reject();
            d->setDirectory(env.dir.path());
            d->selectNameFilter(filter);
            ifModal<QMessageBox>(d, [&](QMessageBox* m) {
                question = m->text();
                QAbstractButton* b = m->button(replace ? QMessageBox::Yes : QMessageBox::No);
                if (b) b->click();
                else m->reject();
            });
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
            if (d->isVisible()) d->reject();
        });
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(question.contains(existing), qPrintable(question + QDir(env.dir.path()).entryList(QDir::Files).join(QLatin1Char(' '))));
        QVERIFY(env.boxes.isEmpty());
        if (replace) QVERIFY(test::fileBytes(file).startsWith("%PDF"));
        else QCOMPARE(test::fileBytes(file), old);
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::Files), QStringList{existing});
    }

    // Qt's own preview, showing one page in the mode's colours; borders
    // scale with the page there rather than keep their printer widths.
    void previewShowsThePage() {
        Fixture t;
        QVERIFY(t.ex);
        goTo(*t.w, QStringLiteral("oxidation +3"));
        const QColor marked = test::client(t.w)->grab().toImage().pixelColor(test::cell(t.w, 26)->geometry().topLeft() + QPoint(4, 4));
        int pages = -1;
        QImage shown;
        whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
            if (auto* view = d->findChild<QPrintPreviewWidget*>()) {
                pages = view->pageCount();
                d->resize(1000, 800);
                QApplication::processEvents();
                view->fitInView();
                QApplication::processEvents();
                shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            }
            d->reject();
        });
        t.ex->previewAction()->trigger();
        QCOMPARE(pages, 1);
        QVERIFY(t.env.boxes.isEmpty());
        QVERIFY(!shown.isNull());
        int dark = 0, green = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (c.lightness() < 40) ++dark;
                if (near(c, marked)) ++green;
            }
        const int all = shown.width() * shown.height();
        // Text and borders only: thick borders would black out whole rows.
        QVERIFY2(dark < all / 8, qPrintable(QStringLiteral("%1 of %2 dark").arg(dark).arg(all)));
        QVERIFY2(green > all / 100, qPrintable(QStringLiteral("%1 of %2 marked").arg(green).arg(all)));
    }
};

VELORA_TEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
