// The legend of the trends' map, where the properties view has its legend:
// the property and its unit, the scale as a band from its least to its
// greatest value with a few ticks, the no-value grey "bez údaje" and the
// source. It paints itself at the window's zoom.
#pragma once

#include "tableedition.h"
#include "trends.h"

#include <QFont>
#include <QRect>
#include <QWidget>

namespace velora {

class TrendLegend : public QWidget {
    Q_OBJECT
public:
    explicit TrendLegend(QWidget* parent);

    void show(TrendProperty p, TableEdition e);
    // What a screen reader says: the property, the ends of the scale, the source.
    QString summary() const;
    // Where the source is written, and the font: the small font, made
    // smaller where its wrapped lines would not fit under the scale.
    struct SourceLayout {
        QRect rect;
        QFont font;
    };
    SourceLayout sourceLayout() const;

signals:
    // The window's zoom changed (the legend was laid out again at it).
    void zoomChanged(double factor);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    TrendProperty property_ = TrendProperty::Electronegativity;
    TableEdition edition_ = TableEdition::Y2001;
    TrendRange range_{};
    double zoom_ = 1.0;
};

// A value as the scale's labels write it: like the cells, a tick of a
// logarithmic scale with the digits it needs ("0,1").
QString scaleText(TrendProperty p, double v);

}  // namespace velora
