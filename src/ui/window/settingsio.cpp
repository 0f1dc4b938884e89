// Reading the settings file at start-up and writing it at closing: the
// window applies the record the reader makes and collects the one it writes.
#include "safefile.h"
#include "settingsfile.h"
#include "testlog.h"
#include "table/tableview.h"
#include "window/mainwindow.h"
#include "window/menus.h"
#include "window/moderegistry.h"
#include "controls/placement.h"
#include "zoom/zoom.h"

#include <QAction>
#include <QDir>

namespace velora {

void MainWindow::readSettingsFile() {
    const files::Path path = services_.dir.file(settingsfile::fileName());
    // What a save killed between its two renames left in the folder.
    files::removeLeftovers(services_.dir);
    const std::optional<QByteArray> bytes = settingsfile::load(path);
    if (!bytes) {
        // No file: the group labels keep their designed captions, CAS carries the mark.
        settings_.groupSystem = GroupSystem::Cas;
        menus_->groupSystemItem(GroupSystem::Cas)->setChecked(true);
        return;
    }
    applySettings(settingsfile::read(*bytes));
}

void MainWindow::applySettings(const Settings& s) {
    settings_ = s;
    savedModeName_ = s.startMode;
    // The start mode's choice by its stored name; one not known is the first.
    savedChoice_ = 0;
    for (int m = 0; m < ModeCount; ++m)
        if (s.startMode == storedModeName(ModeId(m))) {
            const std::span<const ModeMenuItem> choices = modeRow(ModeId(m)).traits.choices;
            for (std::size_t i = 0; i < choices.size(); ++i)
                if (s.trend == QString::fromUtf8(choices[i].storedName)) savedChoice_ = int(i);
        }
    menus_->testLogItem()->setChecked(s.testLog);
    // None read: the designed captions stay, and no item is checked.
    if (s.groupSystem != GroupSystem::AsDesigned) setGroupSystem(s.groupSystem);
    model_->setEdition(s.edition);
    zoom_->restore(s.zoomLevel);
}

Settings MainWindow::collectSettings() const {
    // The colours as the user chose them: a test's red or green answer
    // colour on the window would otherwise come back at every start.
    Settings s = settings_;
    s.startMode = modeNameToSave();
    if (const Mode* m = current(); m && m->chosen() >= 0) {
        const std::span<const ModeMenuItem> choices = modeRow(m->id()).traits.choices;
        if (std::size_t(m->chosen()) < choices.size()) s.trend = QString::fromUtf8(choices[std::size_t(m->chosen())].storedName);
    }
    // The face as the cells were given it (the toolkit splits a name at
    // commas); the size, bold and italic as the cells have them.
    const ControlFont& f = cells_->cellFont();
    // The size as chosen, not as the zoom shows it.
    s.fontSize = f.points > 0 ? f.points : cells_->shownFont(cells_->cellPiece(1)).pointSizeF() / zoomOf(cells_);
    s.bold = f.bold;
    s.italic = f.italic;
    s.edition = model_->edition();
    s.zoomLevel = zoom_->chosenLevel();
    return s;
}

void MainWindow::writeSettingsFile() {
    const Settings s = collectSettings();
    savedModeName_ = s.startMode;
    const files::Path path = services_.dir.file(settingsfile::fileName());
    const QString reason = settingsfile::save(path, settingsfile::compose(s));
    if (!reason.isEmpty())
        services_.msgBox(QStringLiteral("Nastavení se nepodařilo uložit do souboru\n%1\n\n%2")
                      .arg(path.shown(), reason),
                  QMessageBox::Warning, QString());
}

}  // namespace velora
