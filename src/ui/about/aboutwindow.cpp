#include "about/aboutwindow.h"

#include "storedcolor.h"
#include "controls/colors.h"
#include "controls/controldecl.h"
#include "controls/framebox.h"
#include "controls/placement.h"
#include "controls/textbox.h"
#include "controls/units.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

namespace velora {

namespace {

constexpr StoredColor kBackground = 0x00C0FFFF;  // the window's light yellow
constexpr StoredColor kLink = 0x00EE0000;        // a link at rest
constexpr StoredColor kLinkLit = 0x00000FAA;     // a link under the pointer
constexpr StoredColor kHeading = 0x00000080;     // the frame's caption
constexpr StoredColor kRule = 0x00000090;

// The line across the frame, 2 pixels wide.
class Rule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), toQColor(kRule));
    }
};

// The window's own small font, set on every control so that none takes the frame's bold caption font.
const ControlFont kSmall{QStringLiteral("MS Sans Serif"), 8.25};

// A text with no handlers of its own: the pointer over it is over the frame.
std::function<QWidget*(QWidget*)> plainText(Qt::Alignment alignment, bool filled) {
    return [alignment, filled](QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(alignment);
        l->setAutoFillBackground(filled);
        return l;
    };
}

ControlDecl link(const char* name, QRect place, const QString& tip) {
    return {.name = QString::fromLatin1(name),
            .kind = ControlKind::TextBox,
            .place = place,
            .font = kSmall,
            .toolTip = tip,
            .backColor = kBackground,
            .foreColor = kLink,
            .cursor = Qt::PointingHandCursor};
}

// On the window itself.
std::vector<ControlDecl> windowControls() {
    return {
        {.name = QStringLiteral("Frame"),
         .kind = ControlKind::FrameBox,
         .place = {165, 120, 4200, 2250},
         .font = {QStringLiteral("MS Sans Serif"), 9.75, true},
         .caption = QStringLiteral(" Velora  ") + AboutWindow::versionText(),
         .backColor = kBackground,
         .foreColor = kHeading},
        link("URL", {440, 1870, 3500, 195},
             QStringLiteral(" Connect to Internet WebSite - ") + QUrl(AboutWindow::webPage()).host() + QLatin1Char(' ')),
    };
}

// On the frame, in the order they stack.
std::vector<ControlDecl> frameControls() {
    std::vector<ControlDecl> decls = {
        {.name = QStringLiteral("BlankA"),
         .kind = ControlKind::Custom,
         .place = {-240, -240, 75, 195},
         .font = kSmall,
         .make = [](QWidget* parent) {
             auto* b = new QPushButton(QStringLiteral("BlankA"), parent);
             b->setAutoDefault(false);
             return b;
         }},
        link("Email", {265, 1970, 2500, 195}, QStringLiteral(" Send Email to Author ")),
        {.name = QStringLiteral("Line"),
         .kind = ControlKind::Custom,
         .place = {180, 1215, 3820, 30},
         .make = [](QWidget* parent) { return new Rule(parent); }},
        {.name = QStringLiteral("AuthorName"),
         .kind = ControlKind::Custom,
         .place = {240, 1340, 3495, 405},
         .font = kSmall,
         .make = plainText(Qt::AlignLeft | Qt::AlignVCenter, false)},
        {.name = QStringLiteral("Status"),
         .kind = ControlKind::Custom,
         .place = {230, 940, 3700, 240},
         .font = kSmall,
         .make = plainText(Qt::AlignCenter, true)},
        {.name = QStringLiteral("Info"),
         .kind = ControlKind::Custom,
         .place = {240, 300, 2850, 600},
         .font = {kSmall.face, kSmall.points, true},
         .make = plainText(Qt::AlignLeft | Qt::AlignTop, true)},
    };
    for (int k = 1; k <= 7; ++k)
        decls.push_back({.name = QStringLiteral("Atom%1").arg(k),
                         .kind = ControlKind::Custom,
                         .place = {3480, 300, 495, 435},
                         .font = kSmall,
                         .flags = ControlFlag::Hidden,
                         .accessibleName = QStringLiteral("Animace atomu"),
                         .make = plainText(Qt::AlignLeft | Qt::AlignVCenter, false)});
    return decls;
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

QString withSlash(const QString& address) {
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}

}  // namespace

QString AboutWindow::versionText() {
    return QStringLiteral("%1.%2%3").arg(VELORA_VERSION_MAJOR).arg(VELORA_VERSION_MINOR).arg(VELORA_VERSION_PATCH);
}

QString AboutWindow::webPage() { return QStringLiteral("https://velora.example.org/"); }

QString AboutWindow::eMail() { return QStringLiteral("velora@example.org"); }

QUrl AboutWindow::mailUrl() const {
    // Built by parts, so that the subject and body are percent-encoded as a URL needs.
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(eMail());
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"), QStringLiteral("Ordaxo vz. ") + versionText());
    q.addQueryItem(QStringLiteral("body"), withSlash(webPage()));
    u.setQuery(q);
    return u;
}

QUrl AboutWindow::webUrl() const { return QUrl(withSlash(webPage())); }

AboutWindow::AboutWindow(Services services, QWidget* parent) : QDialog(parent), services_(std::move(services)) {
    // A window of its own, at its own size (100 %) whatever the main window's zoom.
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral(" About Aplication"));
    setFixedSize(sizeTw(4605, 2520));
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kBackground));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(pal);
    setAutoFillBackground(true);

    const ControlSet own = buildControls(this, windowControls());
    frame_ = own.get<FrameBox>(QStringLiteral("Frame"));
    url_ = own.get<TextBox>(QStringLiteral("URL"));
    url_->raise();
    const ControlSet inFrame = buildControls(frame_, frameControls());
    focusSink_ = inFrame.get<QPushButton>(QStringLiteral("BlankA"));
    email_ = inFrame.get<TextBox>(QStringLiteral("Email"));
    for (TextBox* t : {url_, email_}) t->setFocusPolicy(Qt::ClickFocus);
    for (int k = 0; k < 7; ++k) {
        atoms_[k] = inFrame.get<QLabel>(QStringLiteral("Atom%1").arg(k + 1));
        atoms_[k]->setPixmap(atomFrame(k + 1, devicePixelRatioF()));
    }
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(90);

    // Load.
    inFrame.get<QLabel>(QStringLiteral("Info"))->setText(QStringLiteral("Napsáno v C++\r\ns knihovnou Qt 6"));
    inFrame.get<QLabel>(QStringLiteral("Status"))->setText(QStringLiteral("Volně šiřitelný program pro výuku chemie"));
    inFrame.get<QLabel>(QStringLiteral("AuthorName"))->setText(QStringLiteral("© 2026 autoři programu Velora"));
    url_->setText(QStringLiteral("URL") + QString(15, QLatin1Char(' ')) + webPage());
    email_->setText(QStringLiteral("E-mail") + QString(13, QLatin1Char(' ')) + eMail());
    fitLinkTexts();
    phase_ = 1;

    connect(frame_, &Label::mouseMoved, this, [this] {
        linkLook(url_, false);
        linkLook(email_, false);
        email_->deselect();
    });
    connect(timer_, &QTimer::timeout, this, &AboutWindow::advanceAnimation);
    connect(url_, &TextBox::mouseMoved, this, [this] {
        linkLook(email_, false);
        if (!url_->font().underline()) linkLook(url_, true);
    });
    connect(email_, &TextBox::mouseMoved, this, [this] {
        linkLook(url_, false);
        if (!email_->font().underline()) linkLook(email_, true);
    });
    connect(url_, &TextBox::mousePressed, this, [this](Qt::MouseButton b) { linkDown(url_, UrlOffset, b); });
    connect(email_, &TextBox::mousePressed, this, [this](Qt::MouseButton b) { linkDown(email_, EmailOffset, b); });
    connect(url_, &TextBox::mouseReleased, this, [this] { linkUp(url_); });
    connect(email_, &TextBox::mouseReleased, this, [this] { linkUp(email_); });
    connect(email_, &TextBox::clicked, this, &AboutWindow::emailClick);
    connect(url_, &TextBox::clicked, this, &AboutWindow::urlClick);
}

void AboutWindow::fitLinkTexts() {
    // Both link texts in one size, small enough for the longer to fit its box
    // (the free faces run a little wider than the classic one).
    QFont font = url_->font();
    for (double pt = 8.25; pt > 6.5; pt -= 0.25) {
        font.setPointSizeF(pt);
        const QFontMetrics fm(font);
        // A line edit keeps two pixels free at either end.
        if (fm.horizontalAdvance(url_->text()) <= url_->width() - 4 &&
            fm.horizontalAdvance(email_->text()) <= email_->width() - 4)
            break;
    }
    for (TextBox* t : {url_, email_}) {
        t->setFont(font);
        rememberPointSize(t, font.pointSizeF());
    }
    url_->setCursorPosition(0);
    email_->setCursorPosition(0);
}

void AboutWindow::advanceAnimation() {
    // The picture shown gives way to the next one; after the seventh comes the first.
    const int k = (phase_ >= 1 && phase_ <= 6) ? phase_ : 7;
    atoms_[k - 1]->hide();
    const int next = k == 7 ? 1 : k + 1;
    atoms_[next - 1]->show();
    phase_ = next;
}

void AboutWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        // The atom circles only while the window is active, and goes on where it stopped.
        if (isActiveWindow()) {
            focusSink_->setFocus(Qt::ActiveWindowFocusReason);
            timer_->start();
        } else {
            timer_->stop();
        }
    }
    QDialog::changeEvent(e);
}

void AboutWindow::linkLook(TextBox* box, bool lit) {
    box->setForeColor(lit ? kLinkLit : kLink);
    QFont f = box->font();
    if (f.underline() != lit) {
        f.setUnderline(lit);
        box->setFont(f);
    }
}

void AboutWindow::linkDown(TextBox* box, int offset, Qt::MouseButton button) {
    // A right press selects the address, ready for the box's own Copy.
    if (button != Qt::RightButton || box->hasSelectedText()) return;
    QApplication::clipboard()->clear();
    box->setSelection(offset, box->text().size() - offset);
}

void AboutWindow::linkUp(TextBox* box) {
    box->deselect();
    focusSink_->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::emailClick() {
    url_->deselect();
    // A missing mail program shows nothing.
    if (services_.openUrl) (void)services_.openUrl(mailUrl());
    focusSink_->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::urlClick() {
    email_->deselect();
    email_->setForeColor(kLink);
    if (services_.openUrl) (void)services_.openUrl(webUrl());
}

void showAbout(QWidget* parent, const Services& services) {
    AboutWindow d(services, parent);
    d.exec();
}

}  // namespace velora
