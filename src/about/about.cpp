#include "about/about.h"

#include "window/controls/barva.h"
#include "window/controls/framebox.h"
#include "window/controls/textbox.h"
#include "window/controls/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

namespace velora {

namespace {

constexpr Barva kPozadi = 0x00C0FFFF;     // the window's light yellow
constexpr Barva kOdkaz = 0x00EE0000;      // a link at rest
constexpr Barva kOdkazLit = 0x00000FAA;   // a link under the pointer
constexpr Barva kNadpis = 0x00000080;     // the frame's caption
constexpr Barva kCara = 0x00000090;

// The line across the frame, 2 pixels wide.
class Cara : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), qbarva(kCara));
    }
};

// The window's own small font, set on every control so that none takes the frame's bold caption font.
QFont maleP() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    return f;
}

QLabel* popisek(QWidget* parent, int left, int top, int width, int height) {
    auto* l = new QLabel(parent);
    l->setGeometry(rectTw(left, top, width, height));
    l->setFont(maleP());
    // No handlers of their own: the pointer over them is over the frame.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

TextBox* odkaz(QWidget* parent, int left, int top, int width, int height, const QString& tip) {
    auto* t = new TextBox(parent);
    t->setPlaceTw(left, top, width, height);
    t->setFont(maleP());
    t->setBackColor(kPozadi);
    t->setForeColor(kOdkaz);
    t->setCursor(Qt::PointingHandCursor);
    t->setToolTip(tip);
    t->setFocusPolicy(Qt::ClickFocus);
    return t;
}

// A frame of the atom; on a dense screen the one drawn at twice the size.
QPixmap atomFrame(int k, qreal dpr) {
    if (dpr > 1.0) {
        QPixmap pm(QStringLiteral(":/about/atom%1@2x.png").arg(k));
        if (!pm.isNull()) {
            pm.setDevicePixelRatio(2.0);
            return pm;
        }
    }
    return QPixmap(QStringLiteral(":/about/atom%1.png").arg(k));
}

QString sLomitkem(const QString& address) {
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}

}  // namespace

QString dlgAbout::versionText() {
    return QStringLiteral("%1.%2%3").arg(VELORA_VERSION_MAJOR).arg(VELORA_VERSION_MINOR).arg(VELORA_VERSION_PATCH);
}

QString dlgAbout::webPage() { return QStringLiteral("https://velora.example.org/"); }

QString dlgAbout::eMail() { return QStringLiteral("velora@example.org"); }

QUrl dlgAbout::mailUrl() const {
    // Built by parts, so that the subject and body are percent-encoded as a URL needs.
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(eMail());
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"), QStringLiteral("Ordaxo vz. ") + versionText());
    q.addQueryItem(QStringLiteral("body"), sLomitkem(webPage()));
    u.setQuery(q);
    return u;
}

QUrl dlgAbout::webUrl() const { return QUrl(sLomitkem(webPage())); }

dlgAbout::dlgAbout(Services services, QWidget* parent) : QDialog(parent), sv(std::move(services)) {
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral(" About Aplication"));
    setFixedSize(sizeTw(4605, 2520));
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qbarva(kPozadi));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(pal);
    setAutoFillBackground(true);

    Frame = new FrameBox(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setPlaceTw(165, 120, 4200, 2250);
    Frame->setBackColor(kPozadi);
    Frame->setForeColor(kNadpis);
    Frame->setFontSpec(QStringLiteral("MS Sans Serif"), 9.75, true);
    connect(Frame, &Label::mouseMoved, this, [this] {
        linkLook(URL, false);
        linkLook(Email, false);
        Email->deselect();
    });

    URL = odkaz(this, 440, 1870, 3500, 195,
                QStringLiteral(" Connect to Internet WebSite - ") + QUrl(webPage()).host() + QLatin1Char(' '));
    URL->setObjectName(QStringLiteral("URL"));
    URL->raise();

    BlankA = new QPushButton(QStringLiteral("BlankA"), Frame);
    BlankA->setObjectName(QStringLiteral("BlankA"));
    BlankA->setGeometry(rectTw(-240, -240, 75, 195));
    BlankA->setAutoDefault(false);
    BlankA->setFont(maleP());

    Email = odkaz(Frame, 265, 1970, 2500, 195, QStringLiteral(" Send Email to Author "));
    Email->setObjectName(QStringLiteral("Email"));

    Timer = new QTimer(this);
    Timer->setInterval(90);

    Line = new Cara(Frame);
    Line->setObjectName(QStringLiteral("Line"));
    Line->setGeometry(px(180), px(1230) - 1, px(4000) - px(180), 2);

    AuthorName = popisek(Frame, 240, 1340, 3495, 405);
    AuthorName->setObjectName(QStringLiteral("AuthorName"));
    AuthorName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Status = popisek(Frame, 230, 940, 3700, 240);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setAlignment(Qt::AlignCenter);
    Status->setAutoFillBackground(true);

    Info = popisek(Frame, 240, 300, 2850, 600);
    Info->setObjectName(QStringLiteral("Info"));
    Info->setAutoFillBackground(true);
    Info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont tucne = maleP();
    tucne.setBold(true);
    Info->setFont(tucne);

    for (int k = 0; k < 7; ++k) {
        QLabel* a = popisek(Frame, 3480, 300, 495, 435);
        a->setObjectName(QStringLiteral("Atom%1").arg(k + 1));
        a->setAccessibleName(QStringLiteral("Animace atomu"));
        a->setPixmap(atomFrame(k + 1, devicePixelRatioF()));
        a->hide();
        Atom[k] = a;
    }

    // Load.
    Frame->setCaption(QStringLiteral(" Velora  ") + versionText());
    Info->setText(QStringLiteral("Napsáno v C++\r\ns knihovnou Qt 6"));
    Status->setText(QStringLiteral("Volně šiřitelný program pro výuku chemie"));
    AuthorName->setText(QStringLiteral("© 2026 autoři programu Velora"));
    URL->setText(QStringLiteral("URL") + QString(15, QLatin1Char(' ')) + webPage());
    Email->setText(QStringLiteral("E-mail") + QString(13, QLatin1Char(' ')) + eMail());
    // Both link texts in one size, small enough for the longer to fit its box
    // (the free faces run a little wider than the classic one).
    QFont pismo = maleP();
    for (double pt = 8.25; pt > 6.5; pt -= 0.25) {
        pismo.setPointSizeF(pt);
        const QFontMetrics fm(pismo);
        // A line edit keeps two pixels free at either end.
        if (fm.horizontalAdvance(URL->text()) <= URL->width() - 4 &&
            fm.horizontalAdvance(Email->text()) <= Email->width() - 4)
            break;
    }
    URL->setFont(pismo);
    Email->setFont(pismo);
    URL->setCursorPosition(0);
    Email->setCursorPosition(0);
    A = 1;

    connect(Timer, &QTimer::timeout, this, &dlgAbout::Timer_Timer);
    connect(URL, &TextBox::mouseMoved, this, [this] {
        linkLook(Email, false);
        if (!URL->font().underline()) linkLook(URL, true);
    });
    connect(Email, &TextBox::mouseMoved, this, [this] {
        linkLook(URL, false);
        if (!Email->font().underline()) linkLook(Email, true);
    });
    connect(URL, &TextBox::mousePressed, this, [this](Qt::MouseButton b) { linkDown(URL, UrlOffset, b); });
    connect(Email, &TextBox::mousePressed, this, [this](Qt::MouseButton b) { linkDown(Email, EmailOffset, b); });
    connect(URL, &TextBox::mouseReleased, this, [this] { linkUp(URL); });
    connect(Email, &TextBox::mouseReleased, this, [this] { linkUp(Email); });
    connect(Email, &TextBox::clicked, this, &dlgAbout::emailClick);
    connect(URL, &TextBox::clicked, this, &dlgAbout::urlClick);
}

void dlgAbout::Timer_Timer() {
    // Frame A gives way to the next one; after the seventh comes the first.
    const int k = (A >= 1 && A <= 6) ? A : 7;
    Atom[k - 1]->hide();
    const int next = k == 7 ? 1 : k + 1;
    Atom[next - 1]->show();
    A = next;
}

void dlgAbout::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        // The atom circles only while the window is active, and goes on where it stopped.
        if (isActiveWindow()) {
            BlankA->setFocus(Qt::ActiveWindowFocusReason);
            Timer->start();
        } else {
            Timer->stop();
        }
    }
    QDialog::changeEvent(e);
}

void dlgAbout::linkLook(TextBox* box, bool lit) {
    box->setForeColor(lit ? kOdkazLit : kOdkaz);
    QFont f = box->font();
    if (f.underline() != lit) {
        f.setUnderline(lit);
        box->setFont(f);
    }
}

void dlgAbout::linkDown(TextBox* box, int offset, Qt::MouseButton button) {
    // A right press selects the address, ready for the box's own Copy.
    if (button != Qt::RightButton || box->hasSelectedText()) return;
    QApplication::clipboard()->clear();
    box->setSelection(offset, box->text().size() - offset);
}

void dlgAbout::linkUp(TextBox* box) {
    box->deselect();
    BlankA->setFocus(Qt::OtherFocusReason);
}

void dlgAbout::emailClick() {
    URL->deselect();
    // A missing mail program shows nothing.
    if (sv.openUrl) (void)sv.openUrl(mailUrl());
    BlankA->setFocus(Qt::OtherFocusReason);
}

void dlgAbout::urlClick() {
    Email->deselect();
    Email->setForeColor(kOdkaz);
    if (sv.openUrl) (void)sv.openUrl(webUrl());
}

void showAbout(QWidget* parent, const Services& sv) {
    dlgAbout d(sv, parent);
    d.exec();
}

}  // namespace velora
