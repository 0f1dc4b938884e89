// The plot of a property against the proton number, in a window of its own.
// It lives in a module (velora_trendplot) that the program loads when the
// plot is first opened, so that Qt Charts is not loaded at start-up; the
// program sees it through this interface only.
#pragma once

#include "tableedition.h"
#include "trends.h"

#include <functional>

class QWidget;

namespace velora {

struct TrendPlotHooks {
    // A point was clicked: the element to select in the table.
    std::function<void(int z)> elementClicked;
    // A warning box (a file not saved).
    std::function<void(const QString& text)> warn;
};

class TrendPlot {
public:
    virtual ~TrendPlot() = default;
    // The window (objectName "frmGraf"), a window of its own; whoever made it deletes it.
    virtual QWidget* window() = 0;
    virtual void showProperty(TrendProperty p, TableEdition e) = 0;
    // The point of element z marked, as the table's selection; 0: none.
    virtual void markElement(int z) = 0;
    // The main window's zoom: the window's fonts and size follow it.
    virtual void setZoom(double factor) = 0;
    // The plot as the bytes of a PNG, SVG or PDF file ("png", "svg", "pdf").
    virtual QByteArray render(const QString& type) const = 0;
};

// The module's entry point.
using TrendPlotEntry = TrendPlot* (*)(QWidget* parent, const TrendPlotHooks* hooks);

// The plot window, its module loaded on first use; nullptr (with the reason)
// when the module cannot be loaded.
TrendPlot* makeTrendPlot(QWidget* parent, const TrendPlotHooks& hooks, QString* error = nullptr);
bool trendPlotModuleLoaded();
// A further folder to look for the module in (the build tree, for the tests).
void setTrendPlotFolder(const QString& folder);

}  // namespace velora
