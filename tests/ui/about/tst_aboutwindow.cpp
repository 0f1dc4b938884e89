// The About window: its controls, the atom animation, the link look and the links.
#include "about/aboutwindow.h"
#include "controls/colors.h"
#include "support/controls.h"
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/units.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace velora;

namespace {

FrameBox* frameOf(const AboutWindow& d) { return test::control<FrameBox>(&d, QStringLiteral("Frame")); }
TextBox* urlOf(const AboutWindow& d) { return test::control<TextBox>(&d, QStringLiteral("URL")); }
TextBox* emailOf(const AboutWindow& d) { return test::control<TextBox>(&d, QStringLiteral("Email")); }
QLabel* text(const AboutWindow& d, const char* name) { return test::control<QLabel>(&d, QString::fromLatin1(name)); }
QPushButton* blankA(const AboutWindow& d) { return test::control<QPushButton>(&d, QStringLiteral("BlankA")); }
QTimer* timer(const AboutWindow& d) { return test::control<QTimer>(&d, QStringLiteral("Timer")); }
QList<QLabel*> atoms(const AboutWindow& d) {
    QList<QLabel*> out;
    for (int k = 1; k <= 7; ++k) out << test::control<QLabel>(&d, QStringLiteral("Atom%1").arg(k));
    return out;
}

int visibleAtom(const AboutWindow& d) {
    int shown = 0;
    for (int k = 0; k < 7; ++k) {
        if (!atoms(d)[k]->isHidden()) {
            if (shown) return -1;  // more than one
            shown = k + 1;
        }
    }
    return shown;
}

void press(QWidget* wd, Qt::MouseButton b, QEvent::Type t) {
    const QPointF at(wd->rect().center());
    QMouseEvent e(t, at, wd->mapToGlobal(at), b, t == QEvent::MouseButtonPress ? b : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(wd, &e);
}

}  // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void controls() {
        test::TestEnv env;
        AboutWindow d(env.services());
        QCOMPARE(d.windowTitle(), QStringLiteral(" About Aplication"));
        QCOMPARE(d.size(), sizeTw(4605, 2520));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(d.isModal());
        QCOMPARE(d.palette().color(QPalette::Window), toQColor(0x00C0FFFF));

        QCOMPARE(frameOf(d)->caption(), QStringLiteral(" Velora  1.00"));
        QCOMPARE(frameOf(d)->geometry(), rectTw(165, 120, 4200, 2250));
        QCOMPARE(frameOf(d)->foreColor(), StoredColor(0x00000080));
        QVERIFY(frameOf(d)->font().bold());
        QCOMPARE(text(d, "Info")->text(), QStringLiteral("Napsáno v C++\r\ns knihovnou Qt 6"));
        QCOMPARE(text(d, "AuthorName")->text(), QStringLiteral("© 2026 autoři programu Velora"));
        QVERIFY(!text(d, "Status")->text().isEmpty());

        QCOMPARE(urlOf(d)->text(), QStringLiteral("URL               https://velora.example.org/"));
        QCOMPARE(emailOf(d)->text(), QStringLiteral("E-mail             velora@example.org"));
        QCOMPARE(urlOf(d)->text().mid(AboutWindow::UrlOffset), AboutWindow::webPage());
        QCOMPARE(emailOf(d)->text().mid(AboutWindow::EmailOffset), AboutWindow::eMail());
        QCOMPARE(urlOf(d)->toolTip(), QStringLiteral(" Connect to Internet WebSite - velora.example.org "));
        QCOMPARE(emailOf(d)->toolTip(), QStringLiteral(" Send Email to Author "));
        for (TextBox* t : {urlOf(d), emailOf(d)}) {
            QVERIFY(t->isReadOnly());
            QCOMPARE(t->foreColor(), StoredColor(0x00EE0000));
            QCOMPARE(t->backColor(), StoredColor(0x00C0FFFF));
            QVERIFY(!t->font().underline());
            QCOMPARE(t->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(urlOf(d)->parentWidget(), &d);
        QCOMPARE(emailOf(d)->parentWidget(), frameOf(d));
        QCOMPARE(emailOf(d)->geometry(), rectTw(265, 1970, 2500, 195));
        // The focus sink lies outside what the frame shows.
        QVERIFY(!frameOf(d)->rect().intersects(blankA(d)->geometry()));

        QCOMPARE(timer(d)->interval(), 90);
        QVERIFY(!timer(d)->isActive());
        for (QLabel* a : atoms(d)) {
            QVERIFY(a->isHidden());
            QCOMPARE(a->pixmap().size(), QSize(33, 29));
            QCOMPARE(a->geometry(), rectTw(3480, 300, 495, 435));
        }
        QCOMPARE(d.animationPhase(), 1);
    }

    // Both link lines in one regular weight, each shown whole: the e-mail box
    // lies on the bold frame and must not take its weight. Lit (underlined)
    // too, as the pointer over it shows it.
    void linkTextsShowWhole_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("lit");
        for (const char* b : {"URL", "Email"})
            for (bool lit : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(b), lit ? QStringLiteral(", lit") : QString())))
                    << QString::fromLatin1(b) << lit;
    }
    void linkTextsShowWhole() {
        QFETCH(QString, box);
        QFETCH(bool, lit);
        test::TestEnv env;
        AboutWindow d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        TextBox* t = box == "URL" ? urlOf(d) : emailOf(d);
        if (lit) test::hover(t);
        QCOMPARE(t->font().underline(), lit);
        // Whole: not cut short with an ellipsis.
        QCOMPARE(t->shownText(), t->text());
        QCOMPARE(t->font().weight(), QFont::Normal);
        QCOMPARE(t->font().weight(), (box == "URL" ? emailOf(d) : urlOf(d))->font().weight());
        QCOMPARE(t->font().pointSizeF(), (box == "URL" ? emailOf(d) : urlOf(d))->font().pointSizeF());
    }

    void framesAreDrawnApart() {
        test::TestEnv env;
        AboutWindow d(env.services());
        for (int k = 0; k < 7; ++k) {
            const QImage a = atoms(d)[k]->pixmap().toImage();
            const QImage b = atoms(d)[(k + 1) % 7]->pixmap().toImage();
            QVERIFY2(a != b, qPrintable(QStringLiteral("frame %1").arg(k + 1)));
            // The corner shows the window's light yellow.
            QCOMPARE(a.pixelColor(0, 0), QColor(255, 255, 192));
        }
    }

    void animationOrder() {
        test::TestEnv env;
        AboutWindow d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(visibleAtom(d), 0);
        QList<int> seen;
        for (int n = 0; n < 9; ++n) {
            d.advanceAnimation();
            seen << visibleAtom(d);
            QCOMPARE(d.animationPhase(), seen.last());
        }
        QCOMPARE(seen, (QList<int>{2, 3, 4, 5, 6, 7, 1, 2, 3}));
    }

    void animationRunsOnlyWhileActive() {
        test::TestEnv env;
        AboutWindow d(env.services());
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(timer(d)->isActive());
        QCOMPARE(QApplication::focusWidget(), blankA(d));
        d.advanceAnimation();
        d.advanceAnimation();
        QCOMPARE(d.animationPhase(), 3);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!timer(d)->isActive());
        QCOMPARE(d.animationPhase(), 3);

        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(timer(d)->isActive());
        QCOMPARE(d.animationPhase(), 3);
        QCOMPARE(visibleAtom(d), 3);
    }

    void linkLook() {
        test::TestEnv env;
        AboutWindow d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto lit = [](TextBox* t) { return t->foreColor() == 0x00000FAA && t->font().underline(); };
        auto normal = [](TextBox* t) { return t->foreColor() == 0x00EE0000 && !t->font().underline(); };

        test::hover(urlOf(d));
        QVERIFY(lit(urlOf(d)));
        QVERIFY(normal(emailOf(d)));
        // Straight from one link to the other.
        test::hover(emailOf(d));
        QVERIFY(lit(emailOf(d)));
        QVERIFY(normal(urlOf(d)));
        emailOf(d)->setSelection(3, 4);
        test::hover(frameOf(d), QPoint(20, 40));
        QVERIFY(normal(urlOf(d)));
        QVERIFY(normal(emailOf(d)));
        QVERIFY(!emailOf(d)->hasSelectedText());
        // Over a label inside the frame is over the frame.
        test::hover(urlOf(d));
        QVERIFY(lit(urlOf(d)));
        QTest::mouseMove(frameOf(d), text(d, "Info")->geometry().center());
        QVERIFY(normal(urlOf(d)));
    }

    void rightButtonSelectsTheAddress_data() {
        QTest::addColumn<bool>("email");
        QTest::newRow("URL") << false;
        QTest::newRow("Email") << true;
    }
    void rightButtonSelectsTheAddress() {
        QFETCH(bool, email);
        test::TestEnv env;
        AboutWindow d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        TextBox* box = email ? emailOf(d) : urlOf(d);
        const QString address = email ? AboutWindow::eMail() : AboutWindow::webPage();
        QApplication::clipboard()->setText(QStringLiteral("něco"));
        press(box, Qt::RightButton, QEvent::MouseButtonPress);
        QCOMPARE(box->selectedText(), address);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        press(box, Qt::RightButton, QEvent::MouseButtonRelease);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), blankA(d));

        // With a selection already there, the press leaves box and clipboard alone.
        box->setSelection(0, 3);
        QApplication::clipboard()->setText(QStringLiteral("něco"));
        press(box, Qt::RightButton, QEvent::MouseButtonPress);
        QCOMPARE(box->selectedText(), box->text().left(3));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("něco"));
        QVERIFY(env.opened.isEmpty());
    }

    void links() {
        test::TestEnv env;
        AboutWindow d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        urlOf(d)->setSelection(0, 3);
        QTest::mouseClick(emailOf(d), Qt::LeftButton);
        QCOMPARE(env.opened.size(), 1);
        const QUrl mail = env.opened[0];
        QCOMPARE(mail.toEncoded(),
                 QByteArray("mailto:velora@example.org?subject=Ordaxo%20vz.%201.00&body=https://velora.example.org/"));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("velora@example.org"));
        QVERIFY(!urlOf(d)->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), blankA(d));

        emailOf(d)->setSelection(0, 3);
        emailOf(d)->setForeColor(0x00000FAA);
        QTest::mouseClick(urlOf(d), Qt::LeftButton);
        QCOMPARE(env.opened.size(), 2);
        QCOMPARE(env.opened[1], QUrl(QStringLiteral("https://velora.example.org/")));
        QVERIFY(!emailOf(d)->hasSelectedText());
        QCOMPARE(emailOf(d)->foreColor(), StoredColor(0x00EE0000));
    }

    void failedLinksStaySilent() {
        test::TestEnv env;
        env.openResult = false;
        AboutWindow d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(emailOf(d), Qt::LeftButton);
        QTest::mouseClick(urlOf(d), Qt::LeftButton);
        QCOMPARE(env.opened.size(), 2);
        QVERIFY(env.boxes.isEmpty());
        QVERIFY(d.isVisible());
        QCOMPARE(urlOf(d)->text().mid(AboutWindow::UrlOffset), AboutWindow::webPage());
    }

    // From the window: modal, fresh for every opening, gone after it closes.
    void opensFromTheWindow_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("menu item") << true;
        QTest::newRow("notice label") << false;
    }
    void opensFromTheWindow() {
        QFETCH(bool, menu);
        test::TestEnv env;
        auto w = env.makeWindow();
        QList<QPointer<AboutWindow>> opened;
        QList<int> phases;
        QList<QString> captions;
        for (int n = 0; n < 2; ++n) {
            QTimer::singleShot(0, this, [&] {
                auto* d = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
                if (!d) return;
                opened << d;
                captions << d->windowTitle();
                phases << d->animationPhase();
                d->advanceAnimation();  // moves on; the next opening must not see it
                d->close();
            });
            if (menu)
                test::item(w, "mnuAutor")->trigger();
            else
                QTest::mouseClick(test::label(w, "AboutBox"), Qt::LeftButton);
        }
        QCOMPARE(opened.size(), 2);
        QCOMPARE(captions, (QList<QString>{" About Aplication", " About Aplication"}));
        QCOMPARE(phases, (QList<int>{1, 1}));
        QVERIFY(opened[0].isNull() && opened[1].isNull());
        QVERIFY(w->isVisible());
    }
};

VELORA_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
