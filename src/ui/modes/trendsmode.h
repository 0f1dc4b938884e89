// The trends mode: the table coloured on a continuous scale by one property
// (electronegativity, covalent radius, ionisation energy, electron affinity,
// melting and boiling point, density, year of discovery), each cell showing
// its value, a legend with the scale; the plot of the property against the
// proton number, and the data of every element for a spreadsheet.
#pragma once

#include "modes/mode.h"
#include "trends.h"

namespace velora {

class TrendLegend;
class TrendPlot;
class TrendsStyler;

class TrendsMode : public Mode {
    Q_OBJECT
public:
    explicit TrendsMode(ModeHost& host);
    ~TrendsMode() override;

    void leave() override;
    const CellStyler* styler() const override;
    void describeWorksheet(WorksheetContent& content) const override;
    void choose(int choice) override;
    int chosen() const override { return int(property_); }
    void runCommand(int command) override;
    void cellClick(int z) override;

    enum Command { Plot, SaveData };

protected:
    void enterOwn() override;

private:
    void showProperty();
    void openPlot();
    void saveData();
    void warn(const QString& text) const;

    TrendProperty property_ = TrendProperty::Electronegativity;
    TrendsStyler* styler_ = nullptr;
    TrendLegend* legend_ = nullptr;
    TrendPlot* plot_ = nullptr;
    QString lastData_;
};

}  // namespace velora
