// The About window: its controls, the atom animation, the link look and the links.
#include "about/about.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/controls/twips.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace velora;

namespace {

int visibleAtom(const dlgAbout& d) {
    int shown = 0;
    for (int k = 0; k < 7; ++k) {
        if (!d.Atom[std::size_t(k)]->isHidden()) {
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

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void controls() {
        test::TestEnv env;
        dlgAbout d(env.services());
        QCOMPARE(d.windowTitle(), QStringLiteral(" About Aplication"));
        QCOMPARE(d.size(), sizeTw(4605, 2520));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(d.isModal());
        QCOMPARE(d.palette().color(QPalette::Window), qbarva(0x00C0FFFF));

        QCOMPARE(d.Frame->caption(), QStringLiteral(" Velora  1.00"));
        QCOMPARE(d.Frame->geometry(), rectTw(165, 120, 4200, 2250));
        QCOMPARE(d.Frame->foreColor(), Barva(0x00000080));
        QVERIFY(d.Frame->font().bold());
        QCOMPARE(d.Info->text(), QStringLiteral("Napsáno v C++\r\ns knihovnou Qt 6"));
        QCOMPARE(d.AuthorName->text(), QStringLiteral("© 2026 autoři programu Velora"));
        QVERIFY(!d.Status->text().isEmpty());

        QCOMPARE(d.URL->text(), QStringLiteral("URL               https://velora.example.org/"));
        QCOMPARE(d.Email->text(), QStringLiteral("E-mail             velora@example.org"));
        QCOMPARE(d.URL->text().mid(dlgAbout::UrlOffset), dlgAbout::webPage());
        QCOMPARE(d.Email->text().mid(dlgAbout::EmailOffset), dlgAbout::eMail());
        QCOMPARE(d.URL->toolTip(), QStringLiteral(" Connect to Internet WebSite - velora.example.org "));
        QCOMPARE(d.Email->toolTip(), QStringLiteral(" Send Email to Author "));
        for (TextBox* t : {d.URL, d.Email}) {
            QVERIFY(t->isReadOnly());
            QCOMPARE(t->foreColor(), Barva(0x00EE0000));
            QCOMPARE(t->backColor(), Barva(0x00C0FFFF));
            QVERIFY(!t->font().underline());
            QCOMPARE(t->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(d.URL->parentWidget(), &d);
        QCOMPARE(d.Email->parentWidget(), d.Frame);
        QCOMPARE(d.Email->geometry(), rectTw(265, 1970, 2500, 195));
        // The focus sink lies outside what the frame shows.
        QVERIFY(!d.Frame->rect().intersects(d.BlankA->geometry()));

        QCOMPARE(d.Timer->interval(), 90);
        QVERIFY(!d.Timer->isActive());
        for (QLabel* a : d.Atom) {
            QVERIFY(a->isHidden());
            QCOMPARE(a->pixmap().size(), QSize(33, 29));
            QCOMPARE(a->geometry(), rectTw(3480, 300, 495, 435));
        }
        QCOMPARE(d.A, 1);
    }

    void framesAreDrawnApart() {
        test::TestEnv env;
        dlgAbout d(env.services());
        for (int k = 0; k < 7; ++k) {
            const QImage a = d.Atom[std::size_t(k)]->pixmap().toImage();
            const QImage b = d.Atom[std::size_t((k + 1) % 7)]->pixmap().toImage();
            QVERIFY2(a != b, qPrintable(QStringLiteral("frame %1").arg(k + 1)));
            // The corner shows the window's light yellow.
            QCOMPARE(a.pixelColor(0, 0), QColor(255, 255, 192));
        }
    }

    void animationOrder() {
        test::TestEnv env;
        dlgAbout d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(visibleAtom(d), 0);
        QList<int> seen;
        for (int n = 0; n < 9; ++n) {
            d.Timer_Timer();
            seen << visibleAtom(d);
            QCOMPARE(d.A, seen.last());
        }
        QCOMPARE(seen, (QList<int>{2, 3, 4, 5, 6, 7, 1, 2, 3}));
    }

    void animationRunsOnlyWhileActive() {
        test::TestEnv env;
        dlgAbout d(env.services());
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(d.Timer->isActive());
        QCOMPARE(QApplication::focusWidget(), d.BlankA);
        d.Timer_Timer();
        d.Timer_Timer();
        QCOMPARE(d.A, 3);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!d.Timer->isActive());
        QCOMPARE(d.A, 3);

        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(d.Timer->isActive());
        QCOMPARE(d.A, 3);
        QCOMPARE(visibleAtom(d), 3);
    }

    void linkLook() {
        test::TestEnv env;
        dlgAbout d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto lit = [](TextBox* t) { return t->foreColor() == 0x00000FAA && t->font().underline(); };
        auto normal = [](TextBox* t) { return t->foreColor() == 0x00EE0000 && !t->font().underline(); };

        test::hover(d.URL);
        QVERIFY(lit(d.URL));
        QVERIFY(normal(d.Email));
        // Straight from one link to the other.
        test::hover(d.Email);
        QVERIFY(lit(d.Email));
        QVERIFY(normal(d.URL));
        d.Email->setSelection(3, 4);
        test::hover(d.Frame, QPoint(20, 40));
        QVERIFY(normal(d.URL));
        QVERIFY(normal(d.Email));
        QVERIFY(!d.Email->hasSelectedText());
        // Over a label inside the frame is over the frame.
        test::hover(d.URL);
        QVERIFY(lit(d.URL));
        QTest::mouseMove(d.Frame, d.Info->geometry().center());
        QVERIFY(normal(d.URL));
    }

    void rightButtonSelectsTheAddress_data() {
        QTest::addColumn<bool>("email");
        QTest::newRow("URL") << false;
        QTest::newRow("Email") << true;
    }
    void rightButtonSelectsTheAddress() {
        QFETCH(bool, email);
        test::TestEnv env;
        dlgAbout d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        TextBox* box = email ? d.Email : d.URL;
        const QString address = email ? dlgAbout::eMail() : dlgAbout::webPage();
        QApplication::clipboard()->setText(QStringLiteral("něco"));
        press(box, Qt::RightButton, QEvent::MouseButtonPress);
        QCOMPARE(box->selectedText(), address);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        press(box, Qt::RightButton, QEvent::MouseButtonRelease);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), d.BlankA);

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
        dlgAbout d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.URL->setSelection(0, 3);
        QTest::mouseClick(d.Email, Qt::LeftButton);
        QCOMPARE(env.opened.size(), 1);
        const QUrl mail = env.opened[0];
        QCOMPARE(mail.toEncoded(),
                 QByteArray("mailto:velora@example.org?subject=Ordaxo%20vz.%201.00&body=https://velora.example.org/"));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("velora@example.org"));
        QVERIFY(!d.URL->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), d.BlankA);

        d.Email->setSelection(0, 3);
        d.Email->setForeColor(0x00000FAA);
        QTest::mouseClick(d.URL, Qt::LeftButton);
        QCOMPARE(env.opened.size(), 2);
        QCOMPARE(env.opened[1], QUrl(QStringLiteral("https://velora.example.org/")));
        QVERIFY(!d.Email->hasSelectedText());
        QCOMPARE(d.Email->foreColor(), Barva(0x00EE0000));
    }

    void failedLinksStaySilent() {
        test::TestEnv env;
        env.openResult = false;
        dlgAbout d(env.services());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.Email, Qt::LeftButton);
        QTest::mouseClick(d.URL, Qt::LeftButton);
        QCOMPARE(env.opened.size(), 2);
        QVERIFY(env.boxes.isEmpty());
        QVERIFY(d.isVisible());
        QCOMPARE(d.URL->text().mid(dlgAbout::UrlOffset), dlgAbout::webPage());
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
        QList<QPointer<dlgAbout>> opened;
        QList<int> phases;
        QList<QString> captions;
        for (int n = 0; n < 2; ++n) {
            QTimer::singleShot(0, this, [&] {
                auto* d = qobject_cast<dlgAbout*>(QApplication::activeModalWidget());
                if (!d) return;
                opened << d;
                captions << d->windowTitle();
                phases << d->A;
                d->Timer_Timer();  // moves on; the next opening must not see it
                d->close();
            });
            if (menu)
                w->mnuAutor->trigger();
            else
                QTest::mouseClick(w->AboutBox, Qt::LeftButton);
        }
        QCOMPARE(opened.size(), 2);
        QCOMPARE(captions, (QList<QString>{" About Aplication", " About Aplication"}));
        QCOMPARE(phases, (QList<int>{1, 1}));
        QVERIFY(opened[0].isNull() && opened[1].isNull());
        QVERIFY(w->isVisible());
    }
};

VELORA_TEST_MAIN(TestAbout)
#include "tst_about.moc"
