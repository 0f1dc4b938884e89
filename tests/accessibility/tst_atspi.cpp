// What a screen reader reads from the window over AT-SPI: the program runs
// with Qt's bridge on an X display and a private session bus, and a reader
// process (atspi_client.py, on pyatspi) walks its tree and listens to its
// events for the whole run. The labels that carry what a user reads (the
// formula, the counters, the test's question and messages, the configuration
// and its boxes) and the boxes of the names mode must reach it in their
// names and texts, and their changes must be reported to it.
#include "support/scenes.h"
#include "support/testenv.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "help/helpwindow.h"
#include "trends/trendplot.h"

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>

using namespace velora;

namespace {

struct Node {
    QString role;
    QString name;
    QString description;
    std::optional<QString> text;  // none without the Text interface
    QRect extents;
    bool showing = false;
};

// The reader: one process for the whole run, so that what its library
// caches stays as stale as the program lets it.
class Reader {
public:
    QString start() {
        const QString python = qEnvironmentVariable("VELORA_ATSPI_PYTHON");
        const QString client = qEnvironmentVariable("VELORA_ATSPI_CLIENT");
        if (python.isEmpty() || client.isEmpty())
            return QStringLiteral("VELORA_ATSPI_PYTHON and VELORA_ATSPI_CLIENT are not set: run the test through CTest");
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start(python, {client, QString::number(QCoreApplication::applicationPid())});
        if (!proc_.waitForStarted(10000)) return QStringLiteral("the reader did not start: ") + proc_.errorString();
        const QJsonObject hello = read(30000);
        return hello.value(QStringLiteral("ready")).toBool() ? QString() : QStringLiteral("the reader found no window");
    }

    void stop() {
        if (proc_.state() == QProcess::NotRunning) return;
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(5000)) proc_.kill();
        proc_.waitForFinished(2000);
    }

    QList<Node> tree() {
        QList<Node> out;
        for (const QJsonValue& v : ask("tree").value(QStringLiteral("tree")).toArray()) out.append(node(v.toObject()));
        return out;
    }

    // Every object of every window, with its actions, check state, links and picture text.
    QList<QJsonObject> windows() {
        QList<QJsonObject> out;
        for (const QJsonValue& v : ask("windows").value(QStringLiteral("tree")).toArray()) out.append(v.toObject());
        return out;
    }

    // The object of that role and name, then its children.
    QList<QJsonObject> object(const QString& role, const QString& name) {
        QList<QJsonObject> out;
        const QByteArray command = (QStringLiteral("object ") + role + QLatin1Char('|') + name).toUtf8();
        for (const QJsonValue& v : ask(command.constData()).value(QStringLiteral("tree")).toArray()) out.append(v.toObject());
        return out;
    }

    // Presses the object of that role and name, as the reader's user does.
    bool press(const QString& role, const QString& name) {
        return ask((QStringLiteral("press ") + role + QLatin1Char('|') + name).toUtf8().constData())
            .value(QStringLiteral("pressed"))
            .toBool();
    }

    // The objects whose state says focused.
    QList<Node> focused() {
        QList<Node> out;
        for (const QJsonValue& v : ask("focused").value(QStringLiteral("tree")).toArray()) out.append(node(v.toObject()));
        return out;
    }

    // Waits until an event satisfies ok, taking in what the reader heard.
    bool heard(const std::function<bool(const QJsonObject&)>& ok, int timeoutMs = 15000) {
        QElapsedTimer t;
        t.start();
        do {
            for (const QJsonValue& v : ask("events").value(QStringLiteral("events")).toArray())
                heard_.append(v.toObject());
            for (const QJsonObject& e : std::as_const(heard_))
                if (ok(e)) return true;
            QTest::qWait(50);
        } while (t.elapsed() < timeoutMs);
        return false;
    }

    void forgetEvents() {
        ask("events");
        heard_.clear();
    }

    static Node node(const QJsonObject& o) {
        Node n;
        n.role = o.value(QStringLiteral("role")).toString();
        n.name = o.value(QStringLiteral("name")).toString();
        n.description = o.value(QStringLiteral("description")).toString();
        if (o.value(QStringLiteral("text")).isString()) n.text = o.value(QStringLiteral("text")).toString();
        const QJsonArray e = o.value(QStringLiteral("extents")).toArray();
        if (e.size() == 4) n.extents = QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt());
        n.showing = o.value(QStringLiteral("showing")).toBool();
        return n;
    }

private:
    QJsonObject ask(const char* command) {
        proc_.write(QByteArray(command) + '\n');
        return read(20000);
    }

    // The event loop runs while waiting, never sleeping: the bridge answers
    // each of the reader's calls from it.
    QJsonObject read(int timeoutMs) {
        if (!proc_.canReadLine() && proc_.state() == QProcess::Running) {
            QEventLoop loop;
            QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
            QObject::connect(&proc_, &QProcess::readyReadStandardOutput, &loop, [this, &loop] {
                if (proc_.canReadLine()) loop.quit();
            });
            QObject::connect(&proc_, &QProcess::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (!proc_.canReadLine()) {
            qWarning("the reader did not answer within %d ms", timeoutMs);
            return {};
        }
        const QJsonObject o = QJsonDocument::fromJson(proc_.readLine()).object();
        if (o.contains(QStringLiteral("error")))
            qWarning("reader: %s", qPrintable(o.value(QStringLiteral("error")).toString()));
        return o;
    }

    QProcess proc_;
    QList<QJsonObject> heard_;
};

QString roleOf(const QWidget* w) {
    switch (QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))->role()) {
        case QAccessible::StaticText: return QStringLiteral("label");
        case QAccessible::Button: return QStringLiteral("push button");
        case QAccessible::EditableText: return QStringLiteral("text");
        case QAccessible::Graphic: return QStringLiteral("image");
        default: return QString();
    }
}

// The reader's object for a widget: the showing one of its role on its place.
std::optional<Node> nodeOf(const QList<Node>& tree, const QWidget* w, QString* why = nullptr) {
    const QRect place(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QString role = roleOf(w);
    QList<Node> found;
    for (const Node& n : tree)
        if (n.showing && n.role == role && n.extents == place) found.append(n);
    if (found.size() == 1) return found.first();
    if (why)
        *why = QStringLiteral("%1 (%2 at %3,%4 %5x%6): %7 objects")
                   .arg(w->objectName(), role)
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height())
                   .arg(found.size());
    return std::nullopt;
}

QString roleOf(QAccessible::Role r) {
    switch (r) {
        case QAccessible::StaticText: return QStringLiteral("label");
        case QAccessible::Button: return QStringLiteral("push button");
        default: return QString();
    }
}

// The reader's object for a piece of the table: the showing one of its role on its place.
std::optional<Node> nodeOf(const QList<Node>& tree, const test::TablePiece& p, QString* why = nullptr) {
    QAccessibleInterface* a = p.accessible();
    const QRect place = a->rect();
    const QString role = roleOf(a->role());
    QList<Node> found;
    for (const Node& n : tree)
        if (n.showing && n.role == role && n.extents == place) found.append(n);
    if (found.size() == 1) return found.first();
    if (why) *why = QStringLiteral("%1 (%2): %3 objects").arg(p.piece().name, role).arg(found.size());
    return std::nullopt;
}

// The caption as a text: its CR LF breaks are single line ends.
QString asText(QString caption) { return caption.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

bool hasWordCharacter(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

class TestAtSpi : public QObject {
    Q_OBJECT

    test::TestEnv env_;
    std::unique_ptr<MainWindow> w_;
    Reader reader_;

    QWidget* find(const QString& name) const {
        QWidget* wd = test::client(w_)->findChild<QWidget*>(name);
        if (!wd) qWarning("no control %s", qPrintable(name));
        return wd;
    }

    void click(QWidget* wd) { QTest::mouseClick(wd, Qt::LeftButton, {}, test::centre(wd)); }
    void click(const test::TablePiece& p) { QTest::mouseClick(p, Qt::LeftButton); }

    std::optional<Node> read(const QString& control) {
        QWidget* wd = find(control);
        if (!wd || !wd->isVisible()) return std::nullopt;
        QString why;
        std::optional<Node> n = nodeOf(reader_.tree(), wd, &why);
        if (!n) qWarning("%s", qPrintable(why));
        return n;
    }

    bool heardText(const QString& inserted, const QString& sourceName) {
        return reader_.heard([&](const QJsonObject& e) {
            const QJsonObject src = e.value(QStringLiteral("source")).toObject();
            return e.value(QStringLiteral("type")).toString() == QLatin1String("object:text-changed:insert") &&
                   e.value(QStringLiteral("data")).toString() == inserted &&
                   src.value(QStringLiteral("name")).toString() == sourceName;
        });
    }

    // The reader takes the new name in from the event.
    bool heardName(const QString& name) {
        return reader_.heard([&](const QJsonObject& e) {
            return e.value(QStringLiteral("type")).toString() == QLatin1String("object:property-change:accessible-name") &&
                   e.value(QStringLiteral("source")).toObject().value(QStringLiteral("name")).toString() == name;
        });
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Czech));
        // The bridge to AT-SPI belongs to the X11 platform; offscreen has none.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        w_ = env_.makeWindow();
        // The bridge comes up once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 15000);
        const QString error = reader_.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() {
        reader_.stop();
        w_.reset();
    }

    // The table holds the keyboard: the cell that an arrow or a typed symbol
    // moves to is what the reader hears as focused and selected.
    void theReaderFollowsTheCurrentCell_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("z");
        QTest::newRow("Right from Fe") << "right" << "Co" << 27;
        QTest::newRow("Down from Fe") << "down" << "Ru" << 44;
        QTest::newRow("typed n, i") << "ni" << "Ni" << 28;
    }
    void theReaderFollowsTheCurrentCell() {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        QFETCH(int, z);
        test::item(w_, "mnuNazvy")->trigger();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        click(test::cell(w_, 26));
        QTRY_COMPARE(QApplication::focusWidget(), test::blank(w_));
        reader_.forgetEvents();
        QWidget* to = QApplication::focusWidget();
        if (keys == QLatin1String("right")) QTest::keyClick(to, Qt::Key_Right);
        else if (keys == QLatin1String("down")) QTest::keyClick(to, Qt::Key_Down);
        else QTest::keyClicks(to, keys);
        QTRY_COMPARE(int(w_->model().lastElement().protonNumber), z);
        auto heardState = [&](const char* type) {
            return reader_.heard([&](const QJsonObject& e) {
                return e.value(QStringLiteral("type")).toString() == QLatin1String(type) &&
                       e.value(QStringLiteral("detail1")).toInt() == 1 &&
                       e.value(QStringLiteral("source")).toObject().value(QStringLiteral("name")).toString() == cell;
            });
        };
        QVERIFY(heardState("object:state-changed:focused"));
        QVERIFY(heardState("object:state-changed:selected"));
        // Asked afterwards, the cell is the one focused cell (the view that
        // holds it may say focused too, as a widget with the keyboard does).
        QStringList names;
        for (const Node& n : reader_.focused()) names << n.name;
        names.removeAll(QStringLiteral("Tabulka prvků"));
        QVERIFY2(names == QStringList{cell}, qPrintable(names.join(QStringLiteral(", "))));
    }

    void namesModeBoxes_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Czech name") << "Text1" << "Český název" << "  Železo  ";
        QTest::newRow("Latin name") << "Text2" << "Latinský název" << "  Ferrum";
        QTest::newRow("English name") << "Text3" << "Anglický název" << "  Iron";
        QTest::newRow("German name") << "Text4" << "Německý název" << "  s Eisen";
        QTest::newRow("proton number") << "Text5" << "Protonové číslo" << "26";
        QTest::newRow("mass") << "Text6" << "Atomová relativní hmotnost" << "55,845";
        QTest::newRow("clipboard") << "Text8" << "Schránka" << "Iron";
    }

    void namesModeBoxes() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, text);
        test::goToScene(*w_, QStringLiteral("names with iron"));
        const std::optional<Node> n = read(control);
        QVERIFY(n);
        QCOMPARE(n->role, QStringLiteral("text"));
        QCOMPARE(n->name, name);
        QVERIFY(n->text);
        QCOMPARE(*n->text, text);
    }

    void configuration_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("fields");  // the lower row, left to right
        QTest::addColumn<QStringList>("boxNames");
        QTest::addColumn<QStringList>("boxTexts");
        const QString pair = QStringLiteral(" ↑↓"), one = QStringLiteral(" ↑");
        QTest::newRow("iron") << 26 << "Železo:" << QStringList{"18", "Ar", "4s", "2", "3d", "6"}
                              << QStringList{"4s", "orbital 4s se dvěma elektrony", "3d",
                                             "orbital 3d se dvěma elektrony", "orbital 3d s jedním elektronem",
                                             "orbital 3d s jedním elektronem", "orbital 3d s jedním elektronem",
                                             "orbital 3d s jedním elektronem"}
                              << QStringList{"4s", pair, "3d", pair, one, one, one, one};
        // After iron, in the same run: the reader must not keep iron's names.
        QTest::newRow("palladium") << 46 << "Palladium:" << QStringList{"36", "Kr", "5s", "0", "4d", "10"}
                                   << QStringList{"5s", "prázdný orbital 5s", "4d", "orbital 4d se dvěma elektrony",
                                                  "orbital 4d se dvěma elektrony", "orbital 4d se dvěma elektrony",
                                                  "orbital 4d se dvěma elektrony", "orbital 4d se dvěma elektrony"}
                                   << QStringList{"5s", "", "4d", pair, pair, pair, pair, pair};
        QTest::newRow("hydrogen") << 1 << "Vodík:" << QStringList{"1s", "1"}
                                  << QStringList{"1s", "orbital 1s s jedním elektronem"} << QStringList{"1s", one};
    }

    void configuration() {
        QFETCH(int, z);
        QFETCH(QString, element);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, boxNames);
        QFETCH(QStringList, boxTexts);
        test::item(w_, "mnuEln")->trigger();
        click(test::cell(w_, z));
        const QList<Node> tree = reader_.tree();
        auto at = [&](const QString& control) { return nodeOf(tree, find(control)); };

        const std::optional<Node> pr = at(QStringLiteral("Pr"));
        QVERIFY(pr && pr->text);
        QCOMPARE(pr->name, QStringLiteral("Protonové číslo: %1").arg(z));
        QCOMPARE(*pr->text, QString::number(z));
        const std::optional<Node> nameField = at(QStringLiteral("NazevCfg"));
        QVERIFY(nameField && nameField->text);
        QCOMPARE(nameField->name, element);
        QCOMPARE(*nameField->text, element);

        // Labels that show nothing are no objects to read.
        auto blank = [this](const QString& control) {
            return QAccessible::queryAccessibleInterface(find(control))->state().invisible;
        };
        QStringList shownFields;
        for (int k = 1; k <= 10; ++k) {
            const QString control = QStringLiteral("Konfig%1").arg(k);
            if (static_cast<Label*>(find(control))->caption().trimmed().isEmpty()) continue;
            const std::optional<Node> n = at(control);
            QVERIFY2(n && n->text, qPrintable(control));
            shownFields.append(*n->text);
            QCOMPARE(n->name, *n->text);
        }
        QCOMPARE(shownFields, fields);

        QStringList names, texts;
        for (int k = 1; k <= 20; ++k) {
            const QString control = QStringLiteral("Konf%1").arg(k);
            if (blank(control)) continue;
            const std::optional<Node> n = at(control);
            QVERIFY2(n && n->text, qPrintable(control));
            names.append(n->name);
            texts.append(*n->text);
        }
        QCOMPARE(names, boxNames);
        QCOMPARE(texts, boxTexts);
    }

    void formula() {
        test::item(w_, "mnuMr")->trigger();
        reader_.forgetEvents();
        click(test::cell(w_, 96));
        std::optional<Node> formulaNode = read(QStringLiteral("Vzorec"));
        QVERIFY(formulaNode && formulaNode->text);
        QCOMPARE(formulaNode->name, QStringLiteral("Vzorec: Cm"));
        QCOMPARE(*formulaNode->text, QStringLiteral("Cm"));

        click(test::cell(w_, 97));
        formulaNode = read(QStringLiteral("Vzorec"));
        QVERIFY(formulaNode && formulaNode->text);
        QCOMPARE(formulaNode->name, QStringLiteral("Vzorec: CmBk"));
        QCOMPARE(*formulaNode->text, QStringLiteral("CmBk"));
        const std::optional<Node> mr = read(QStringLiteral("Text8"));
        QVERIFY(mr && mr->text);
        QVERIFY2(test::panelBox(w_)->text().startsWith(QLatin1String("494")), qPrintable(test::panelBox(w_)->text()));
        QCOMPARE(*mr->text, test::panelBox(w_)->text());

        // A reader that is not asking hears the formula change.
        QVERIFY(heardName(QStringLiteral("Vzorec: CmBk")));
        QVERIFY(heardText(QStringLiteral("CmBk"), QStringLiteral("Vzorec: CmBk")));

        // Cleared, the label reads as its name alone.
        click(find(QStringLiteral("MrCl")));
        formulaNode = read(QStringLiteral("Vzorec"));
        QVERIFY(formulaNode && formulaNode->text);
        QCOMPARE(formulaNode->name, QStringLiteral("Vzorec"));
        QCOMPARE(*formulaNode->text, QString());
    }

    void positionTest() {
        test::item(w_, "mnuPoz")->trigger();
        const QString asked = static_cast<Label*>(find(QStringLiteral("TestP")))->caption();
        QVERIFY(!asked.isEmpty());
        std::optional<Node> testP = read(QStringLiteral("TestP"));
        QVERIFY(testP && testP->text);
        QCOMPARE(testP->name, QStringLiteral("Hledaný prvek: ") + asked);
        QCOMPARE(*testP->text, asked);
        QCOMPARE(testP->description, QStringLiteral("Značka prvku, který máte najít v tabulce"));
        std::optional<Node> rightNode = read(QStringLiteral("Dobre")), wrongNode = read(QStringLiteral("Spatne"));
        QVERIFY(rightNode && wrongNode && rightNode->text && wrongNode->text);
        QCOMPARE(rightNode->name, QStringLiteral("správně: 0"));
        QCOMPARE(*rightNode->text, QStringLiteral("0"));
        QCOMPARE(rightNode->description, QStringLiteral("správné odpovědi"));
        QCOMPARE(wrongNode->name, QStringLiteral("špatně: 0"));
        QCOMPARE(wrongNode->description, QStringLiteral("špatné odpovědi"));

        // The right cell: the counter of right answers reads 1, a new element is asked.
        const int t = w_->model().askedElement();
        QCOMPARE(test::cell(w_, t)->caption(), asked);
        reader_.forgetEvents();
        click(test::cell(w_, t));
        rightNode = read(QStringLiteral("Dobre"));
        QVERIFY(rightNode && rightNode->text);
        QCOMPARE(rightNode->name, QStringLiteral("správně: 1"));
        QCOMPARE(*rightNode->text, QStringLiteral("1"));
        QVERIFY(heardName(QStringLiteral("správně: 1")));
        const QString next = static_cast<Label*>(find(QStringLiteral("TestP")))->caption();
        testP = read(QStringLiteral("TestP"));
        QVERIFY(testP && testP->text);
        QCOMPARE(*testP->text, next);
        QCOMPARE(testP->name, QStringLiteral("Hledaný prvek: ") + next);

        // A wrong cell of the main table, not answered yet.
        int wrong = 1;
        while (wrong == t || wrong == w_->model().askedElement()) ++wrong;
        click(test::cell(w_, wrong));
        wrongNode = read(QStringLiteral("Spatne"));
        QVERIFY(wrongNode && wrongNode->text);
        QCOMPARE(wrongNode->name, QStringLiteral("špatně: 1"));
        QCOMPARE(*wrongNode->text, QStringLiteral("1"));
        QVERIFY(env_.boxes.isEmpty());
    }

    void momentOfTruth() {
        test::item(w_, "mnuCT")->trigger();
        click(find(QStringLiteral("CT_obr")));
        std::optional<Node> err = read(QStringLiteral("CT_err"));
        QVERIFY(err && err->text);
        QCOMPARE(err->name, QStringLiteral("Hlášení: pro uvedenou Ar doplňte název prvku, jeho značku a klikněte na jeho "
                                           "umístění v tabulce."));
        QCOMPARE(*err->text, QStringLiteral(" pro uvedenou Ar doplňte název\n  prvku, jeho značku a klikněte\n  na "
                                            "jeho umístění v tabulce."));
        const QString mass = static_cast<Label*>(find(QStringLiteral("CT_Ar")))->caption();
        QVERIFY(mass.contains(QLatin1Char(',')) || mass.toInt() > 0);
        const std::optional<Node> ar = read(QStringLiteral("CT_Ar"));
        QVERIFY(ar && ar->text);
        QCOMPARE(ar->name, QStringLiteral("Atomová relativní hmotnost hledaného prvku: ") + mass);
        QCOMPARE(*ar->text, mass);

        // No name typed: the message says so, and the reader hears it.
        reader_.forgetEvents();
        click(test::cell(w_, 20));
        err = read(QStringLiteral("CT_err"));
        QVERIFY(err && err->text);
        QCOMPARE(err->name, QStringLiteral("Hlášení: musíte zadat název prvku"));
        QCOMPARE(*err->text, QStringLiteral("\n  musíte zadat název prvku\n"));
        QVERIFY(heardText(QStringLiteral("\n  musíte zadat název prvku\n"), err->name));

        // A wrong answer: the report names what was typed and what was asked.
        auto* nameBox = qobject_cast<QLineEdit*>(find(QStringLiteral("CT_nazev")));
        auto* symbolBox = qobject_cast<QLineEdit*>(find(QStringLiteral("CT_znacka")));
        QVERIFY(nameBox && symbolBox);
        nameBox->setText(QStringLiteral("xyz"));
        symbolBox->setText(QStringLiteral("Q"));
        const int t = w_->model().askedElement();
        click(test::cell(w_, t == 20 ? 21 : 20));
        err = read(QStringLiteral("CT_err"));
        QVERIFY(err && err->text);
        QVERIFY2(err->name.startsWith(QStringLiteral("Hlášení: Ar ") + mass), qPrintable(err->name));
        QVERIFY2(err->name.contains(QStringLiteral("nesprávně: xyz - Q")), qPrintable(err->name));
        QCOMPARE(err->text->count(QLatin1Char('\n')), 2);
        const std::optional<Node> wrongNode = read(QStringLiteral("Spatne"));
        QVERIFY(wrongNode);
        QCOMPARE(wrongNode->name, QStringLiteral("špatně: 1"));
    }

    // Every label that shows a caption, and every text box, in every scene.
    // The zoom levels are read as a choice of one: radio buttons of the
    // "Zobrazení" menu, the level shown checked, the check following the level.
    void zoomLevelsAreAChoice() {
        auto levels = [this] {
            QMap<QString, bool> out;
            for (const QJsonObject& o : reader_.windows()) {
                const QString name = o.value(QStringLiteral("name")).toString();
                if (!name.endsWith(QLatin1String(" %"))) continue;
                if (o.value(QStringLiteral("role")).toString() != QLatin1String("radio button")) {
                    qWarning("%s is a %s", qPrintable(name), qPrintable(o.value(QStringLiteral("role")).toString()));
                    continue;
                }
                out.insert(name, o.value(QStringLiteral("checked")).toBool());
            }
            return out;
        };
        auto checked = [](const QMap<QString, bool>& m) {
            QStringList on;
            for (auto it = m.begin(); it != m.end(); ++it)
                if (it.value()) on << it.key();
            return on;
        };
        QMap<QString, bool> m = levels();
        QCOMPARE(m.size(), 7);
        QCOMPARE(checked(m), QStringList{QStringLiteral("100 %")});
        QAction* level = test::item(w_, "mnuZoom125");
        QVERIFY(level->isEnabled());
        level->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(checked(levels()), QStringList{QStringLiteral("125 %")}, 10000);
        // A level the screen holds can be pressed, as a reader's user chooses.
        int pressable = 0;
        for (const QJsonObject& o : reader_.windows()) {
            const QString name = o.value(QStringLiteral("name")).toString();
            if (!name.endsWith(QLatin1String(" %"))) continue;
            const QAction* a = test::item(w_, qPrintable(QStringLiteral("mnuZoom") + name.chopped(2)));
            QVERIFY(a);
            QCOMPARE(o.value(QStringLiteral("actions")).toArray().contains(QStringLiteral("Press")), a->isEnabled());
            pressable += a->isEnabled();
        }
        QVERIFY(pressable >= 2);
        test::item(w_, "mnuZoom100")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(checked(levels()), QStringList{QStringLiteral("100 %")}, 10000);
    }

    // The plot's table of values is a table to the reader, its cells the
    // elements' names, proton numbers and values.
    void plotTableIsATable() {
        setTrendPlotFolder(QStringLiteral(VELORA_TRENDPLOT_DIR));
        w_->findChild<QAction*>(QStringLiteral("mnuTrendTani"))->trigger();
        w_->findChild<QAction*>(QStringLiteral("mnuTrendGraf"))->trigger();
        QWidget* plot = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmGraf")) plot = t;
        QVERIFY(plot && QTest::qWaitForWindowExposed(plot));
        QTest::qWait(200);
        const QList<QJsonObject> nodes = reader_.object(QStringLiteral("table"), QStringLiteral("Hodnoty"));
        QVERIFY(!nodes.isEmpty());
        QStringList names;
        for (const QJsonObject& o : nodes) names << o.value(QStringLiteral("name")).toString();
        QVERIFY2(names.contains(QStringLiteral("Železo")), qPrintable(names.mid(0, 12).join(QLatin1Char('|'))));
        QVERIFY(names.contains(QStringLiteral("1535")));
        QVERIFY(names.contains(QStringLiteral("Teplota tání (°C)")));
        plot->close();
        w_->findChild<QAction*>(QStringLiteral("mnuNazvy"))->trigger();
    }

    // The help is a document to the reader: text to read, links to follow,
    // each picture named by its text alternative.
    void theHelpIsADocument() {
        HelpWindow* h = HelpWindow::showFor(w_.get());
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QTest::qWait(200);
        const QList<QJsonObject> nodes = reader_.object(QStringLiteral("document frame"), QStringLiteral("Text nápovědy"));
        QVERIFY(!nodes.isEmpty());
        const QJsonObject doc = nodes.first();
        QVERIFY(doc.value(QStringLiteral("text")).toString().contains(QStringLiteral("Ordaxo.ini")));
        QStringList links, pictures;
        for (const QJsonObject& o : nodes) {
            const QString role = o.value(QStringLiteral("role")).toString();
            if (role == QLatin1String("link")) {
                links << o.value(QStringLiteral("name")).toString();
                QVERIFY(o.value(QStringLiteral("actions")).toArray().contains(QStringLiteral("Press")));
            } else if (role == QLatin1String("image")) {
                pictures << o.value(QStringLiteral("name")).toString();
            }
        }
        QVERIFY2(links.size() >= 10, qPrintable(links.join(QLatin1Char(','))));
        QVERIFY(links.contains(QStringLiteral("Pro učitele")));
        // Every picture of the document by the alt of its <img>.
        QFile source(QStringLiteral(":/help/napoveda.html"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        static const QRegularExpression alt(QStringLiteral("<img [^>]*alt=\"([^\"]+)\""));
        int alts = 0;
        for (const auto& m : alt.globalMatch(QString::fromUtf8(source.readAll()))) {
            QVERIFY2(pictures.contains(m.captured(1)), qPrintable(m.captured(1)));
            ++alts;
        }
        QCOMPARE(alts, 8);
        // A link pressed over the bus is followed.
        QScrollBar* scroll = h->browser()->verticalScrollBar();
        QCOMPARE(scroll->value(), 0);
        QVERIFY(reader_.press(QStringLiteral("link"), QStringLiteral("Klávesnice")));
        QTRY_VERIFY(scroll->value() > 0);
        h->close();
    }

    void everyShownCaptionReachesTheReader_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("today");
        for (const char* s : {"names with iron", "configuration of thallium", "Mr with a formula", "oxidation with iron",
                              "oxidation with a button", "Mr with a long formula", "properties states",
                              "properties radioactivity", "properties discovery", "position test",
                              "moment of truth, picture", "moment of truth, question"})
            QTest::newRow(s) << QString::fromLatin1(s) << false;
        // The reader sees the cells of today's table come, and go again in the row after.
        for (const char* s : {"names with iron", "properties states", "position test"})
            QTest::newRow((QByteArray(s) + ", today's table").constData()) << QString::fromLatin1(s) << true;
        QTest::newRow("names with iron, back to 2001") << QStringLiteral("names with iron") << false;
    }

    void everyShownCaptionReachesTheReader() {
        QFETCH(QString, scene);
        QFETCH(bool, today);
        // The scenes start from the names mode, where the program starts.
        test::item(w_, "mnuNazvy")->trigger();
        test::item(w_, today ? "mnuTabulka2021" : "mnuTabulka2001")->trigger();
        test::goToScene(*w_, scene);
        const QList<Node> tree = reader_.tree();
        int labels = 0;
        for (Label* l : test::client(w_)->findChildren<Label*>()) {
            if (!l->isVisible() || l->caption().trimmed().isEmpty()) continue;
            if (QAccessible::queryAccessibleInterface(l)->state().invisible) continue;
            QString why;
            const std::optional<Node> n = nodeOf(tree, l, &why);
            QVERIFY2(n, qPrintable(why));
            QVERIFY2(n->text, qPrintable(l->objectName()));
            QCOMPARE(*n->text, asText(l->caption()));
            QVERIFY2(!n->name.trimmed().isEmpty(), qPrintable(l->objectName()));
            if (n->role != QLatin1String("label")) continue;
            ++labels;
            // The name says what the label shows; a caption of signs alone
            // (the arrows of a box) is said in words.
            const QString caption = l->caption().simplified();
            if (hasWordCharacter(caption))
                QVERIFY2(n->name.contains(caption), qPrintable(QStringLiteral("%1: %2").arg(l->objectName(), n->name)));
            else
                QVERIFY2(hasWordCharacter(n->name), qPrintable(QStringLiteral("%1: %2").arg(l->objectName(), n->name)));
        }
        // The cells, labels and captions of the table, each an object of its own.
        TableView& view = w_->cells();
        const TableEdition e = view.edition();
        int cells = 0;
        for (int i = 0; i < view.pieceCount(); ++i) {
            const test::TablePiece p{&view, i};
            if (p.caption().trimmed().isEmpty() || p.accessible()->state().invisible) continue;
            QString why;
            const std::optional<Node> n = nodeOf(tree, p, &why);
            QVERIFY2(n, qPrintable(why));
            QVERIFY2(n->text, qPrintable(p.piece().name));
            if (p.piece().kind == PointerTarget::Kind::Cell && view.isConcealed(p.number())) {
                // A blank cell of a test says where it is and nothing of its element.
                QCOMPARE(*n->text, QString());
                QCOMPARE(n->role, QStringLiteral("push button"));
                QCOMPARE(n->name, view.placeName(i));
                QCOMPARE(n->description, QStringLiteral("neodkrytá buňka"));
                cells = std::max(cells, p.number());
                continue;
            }
            QCOMPARE(*n->text, p.caption());
            if (p.piece().kind == PointerTarget::Kind::Cell) {
                // A cell is a button named by its symbol, described by its name and proton number.
                const int z = p.number();
                QCOMPARE(n->role, QStringLiteral("push button"));
                QCOMPARE(n->name, elementSymbol(z, e));
                QCOMPARE(n->description,
                         QStringLiteral("%1, %2, protonové číslo %3").arg(elementName(z, e), elementSymbol(z, e)).arg(z));
                cells = std::max(cells, z);
                continue;
            }
            QCOMPARE(n->role, QStringLiteral("label"));
            ++labels;
            QVERIFY2(n->name.contains(p.caption().simplified()), qPrintable(QStringLiteral("%1: %2").arg(p.piece().name, n->name)));
        }
        QVERIFY(labels >= 8 + 7 + 10);
        // The last cell read is oganesson in today's table (its caption shows
        // even on a test board), meitnerium in that of 2001.
        if (scene != QLatin1String("position test")) QCOMPARE(cells, today ? 118 : 109);
        // Oganesson's cell, by its symbol, or by its place while a test hides it.
        const QString og = view.isConcealed(118) ? view.placeName(view.cellPiece(118)) : QStringLiteral("Og");
        QCOMPARE(std::count_if(tree.begin(), tree.end(), [&og](const Node& n) {
                     return n.role == QLatin1String("push button") && n.name == og;
                 }) > 0,
                 today);
        for (QLineEdit* e : test::client(w_)->findChildren<QLineEdit*>()) {
            if (!e->isVisible() || QAccessible::queryAccessibleInterface(e)->state().invisible) continue;
            QString why;
            const std::optional<Node> n = nodeOf(tree, e, &why);
            QVERIFY2(n, qPrintable(why));
            QVERIFY2(n->text, qPrintable(e->objectName()));
            QCOMPARE(*n->text, e->text());
            QVERIFY2(!n->name.trimmed().isEmpty(), qPrintable(e->objectName()));
        }
    }
};

VELORA_TEST_MAIN(TestAtSpi)
#include "tst_atspi.moc"
