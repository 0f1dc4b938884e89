/*
 * Paints the scale of one property and puts the same content into words for a screen reader.
 * show() stores the property, the edition and the range, from which both paintEvent() and
 * summary() work, so it has to come first. The layout is fixed in twips and turned into pixels at
 * the current zoom on each painting; only the font of the source is fitted to the room left, in
 * sourceLayout().
 */
#include "modes/trendlegend.h"

#include "catalogue.h"
#include "controls/colors.h"
#include "controls/placement.h"
#include "controls/units.h"
#include "modes/trendcolours.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace velora {

namespace {

// Within the legend, in twips at 100 %.
constexpr int Pad = 60;
constexpr int TitleHeight = 240;
constexpr int BandTop = 270;
constexpr int BandHeight = 190;
constexpr int TickLength = 60;
constexpr int LabelTop = 480;
constexpr int LabelHeight = 190;
// The labels end at 480 + 190 = 670, so the source starts right below them.
constexpr int SourceTop = 670;
constexpr double LeastSourcePt = 6.0;
constexpr int NoValueWidth = 1000;
constexpr double TitlePt = 8.25;
constexpr double SmallPt = 7.0;

QFont fontAt(double points, double zoom, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points * zoom);
    f.setBold(bold);
    return f;
}

}  // namespace

// On a logarithmic scale v must be above zero. 0.2 has the decade 0.1 and matches 2 * 0.1, so it
// is written with one decimal; 0.0899 matches no tick and gets three decimals, 22.59 gets two. The
// tolerance is relative to the decade, because pow() and the product may miss the exact value by a
// rounding error.
QString scaleText(TrendProperty p, double v) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    int decimals = trendInfo(p).decimals;
    if (trendInfo(p).logarithmic) {
        // A tick (1, 2 or 5 times a power of ten) as short as it goes; an end as the cells write it.
        const double decade = std::pow(10.0, std::floor(std::log10(v)));
        for (double m : {1.0, 2.0, 5.0})
            if (std::abs(v - m * decade) < decade * 1e-9) return loc.toString(v, 'g', 6);
        decimals = v < 1 ? 3 : 2;
    }
    // A whole value loses its decimals and others keep two: 2.0 becomes "2", while 2.5 gets a
    // trailing zero.
    if (p == TrendProperty::Electronegativity) decimals = std::abs(v - std::round(v)) < 1e-9 ? 0 : 2;
    return loc.toString(v, 'f', decimals);
}

TrendLegend::TrendLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lgdTrendy"));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TrendLegend::show(TrendProperty p, TableEdition e) {
    property_ = p;
    edition_ = e;
    // The range has to be set before summary() is asked, which reads it for the accessible
    // description.
    range_ = trendRange(p, e);
    setAccessibleName(trendTitle(p));
    setAccessibleDescription(summary());
    update();
    QWidget::show();
}

QString TrendLegend::summary() const {
    QString s = trendTitle(property_);
    if (!range_.empty())
        s += QStringLiteral(": od %1 (%2) do %3 (%4)")
                 .arg(scaleText(property_, range_.min), elementSymbol(range_.minZ, edition_),
                      scaleText(property_, range_.max), elementSymbol(range_.maxZ, edition_));
    if (trendInfo(property_).logarithmic) s += QStringLiteral(", logaritmická stupnice");
    return s + QStringLiteral("; šedá: bez údaje. ") + trendSource(property_, edition_);
}

void TrendLegend::resizeEvent(QResizeEvent*) {
    const double z = zoomOf(this);
    // The signal comes only when the zoom differs from the last one seen, not on each resize.
    // zoom_ starts at 1.0, so a first layout at another zoom reports it as well.
    if (z != zoom_) {
        zoom_ = z;
        emit zoomChanged(z);
    }
}

void TrendLegend::paintEvent(QPaintEvent*) {
    const double z = zoomOf(this);
    const auto at = [z](int tw) { return pxAt(tw, z); };
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = width();
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(ink);
    p.setFont(fontAt(TitlePt, z, true));
    const QString title = trendTitle(property_) + (trendInfo(property_).logarithmic
                                                        ? QStringLiteral(", logaritmická stupnice")
                                                        : QString());
    p.drawText(QRect(at(Pad), 0, w - 2 * at(Pad), at(TitleHeight)), Qt::AlignLeft | Qt::AlignVCenter, title);

    // The band, then the grey of no value at its right.
    const int left = at(Pad), right = w - at(Pad) - at(NoValueWidth);
    // At least one pixel wide, even if the margins and the no-value field take up the whole
    // legend.
    const QRect band(left, at(BandTop), std::max(1, right - left), at(BandHeight));
    QLinearGradient g(band.topLeft(), band.topRight());
    // The 17 stops put two steps into each of the scale's eight linear pieces; the even ones fall
    // exactly on its nine colours, so the gradient follows the colours of the cells.
    for (int i = 0; i <= 16; ++i) g.setColorAt(i / 16.0, viridis(i / 16.0));
    p.fillRect(band, g);
    // drawRect() with a one pixel pen reaches one pixel beyond the rectangle at the right and the
    // bottom, hence the smaller one.
    p.drawRect(band.adjusted(0, 0, -1, -1));
    const QRect grey(right + at(Pad * 2), band.top(), at(BandHeight), band.height());
    p.fillRect(grey, toQColor(NoValueColour));
    p.drawRect(grey.adjusted(0, 0, -1, -1));
    p.setFont(fontAt(SmallPt, z));
    p.drawText(QRect(grey.right() + at(Pad), grey.top(), w - grey.right(), grey.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("bez údaje"));

    // Without a range there are no positions to compute, so the ticks, the labels and the source
    // are left out.
    if (range_.empty()) return;
    const auto xOf = [&](double v) {
        // The width less one puts position 1 on the band's last pixel: a band 200 pixels wide uses
        // the offsets 0 to 199.
        return band.left() + int(std::lround(trendPosition(property_, range_, v) * (band.width() - 1)));
    };
    const int labelWidth = at(700);
    const auto label = [&](double v, Qt::Alignment a) {
        const int x = xOf(v);
        p.drawLine(x, band.bottom(), x, band.bottom() + at(TickLength));
        QRect r(x - labelWidth / 2, at(LabelTop), labelWidth, at(LabelHeight));
        // A label at an end of the band starts or ends at its tick instead of being centred on it,
        // which keeps it from sticking out over the band.
        if (a & Qt::AlignLeft) r.moveLeft(x);
        if (a & Qt::AlignRight) r.moveRight(x);
        p.drawText(r, a | Qt::AlignTop, scaleText(property_, v));
    };
    label(range_.min, Qt::AlignLeft);
    label(range_.max, Qt::AlignRight);
    const int minGap = at(500);
    for (double v : trendTicks(property_, range_)) {
        const int x = xOf(v);
        // A tick closer than 500 twips to an end is dropped together with its label, which would
        // run into the label of that end.
        if (x - xOf(range_.min) < minGap || xOf(range_.max) - x < minGap) continue;
        label(v, Qt::AlignHCenter);
    }
    const SourceLayout source = sourceLayout();
    p.setFont(source.font);
    p.drawText(source.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, trendSource(property_, edition_));
}

TrendLegend::SourceLayout TrendLegend::sourceLayout() const {
    const double z = zoomOf(this);
    const QRect rect(pxAt(Pad, z), pxAt(SourceTop, z), width() - 2 * pxAt(Pad, z), height() - pxAt(SourceTop, z));
    const QString text = trendSource(property_, edition_);
    // The long sources take two lines; below the least size the text is no longer read.
    double points = SmallPt;
    QFont font = fontAt(points, z);
    // The font shrinks in quarter points from 7 to 6 at 100 %, at most four steps. At 6 the loop
    // stops even if the text is still too high. paintEvent() must draw with the same alignment and
    // wrapping flags as are measured here, or the fit is lost.
    while (points > LeastSourcePt &&
           QFontMetrics(font).boundingRect(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height() >
               rect.height()) {
        points -= 0.25;
        font = fontAt(points, z);
    }
    return {rect, font};
}

}  // namespace velora
