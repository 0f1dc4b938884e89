// Reading the settings file at start-up and writing it at closing.
#include "safefile.h"
#include "settingsfile.h"
#include "testlog.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "window/mainwindow.h"
#include "controls/placement.h"
#include "controls/units.h"
#include "window/zoom.h"

#include "controls/tableview.h"
#include "window/menus.h"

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
        groupSystem_ = GroupSystem::Cas;
        menus_->groupSystemItem(GroupSystem::Cas)->setChecked(true);
        return;
    }
    for (const settingsfile::Effect& u : settingsfile::parse(*bytes)) {
        using K = settingsfile::Key;
        switch (u.key) {
            case K::StartMode:
                savedModeName_ = u.text;
                settings_.startMode = u.text;
                break;
            case K::FontFamily: settings_.fontFamily = u.text; break;
            case K::FontSize: settings_.fontSize = u.number; break;
            case K::Bold: settings_.bold = u.on; break;
            case K::Italic: settings_.italic = u.on; break;
            case K::CellBackground: settings_.cellBackground = StoredColor(u.color); break;
            case K::SelectedCell: settings_.selectedCell = StoredColor(u.color); break;
            case K::LitCell: settings_.litCell = StoredColor(u.color); break;
            case K::WindowBackground:
                if (u.accepted) settings_.windowBackground = StoredColor(u.color);
                applyLook(LookPart::WindowBackground);
                break;
            case K::TextColor:
                if (u.accepted) settings_.textColor = StoredColor(u.color);
                applyLook(LookPart::OtherText);
                break;
            case K::SymbolColor: settings_.symbolColor = StoredColor(u.color); break;
            case K::Log:
                settings_.testLog = u.on;
                menus_->testLogItem()->setChecked(u.on);
                break;
            case K::GroupSystem: setGroupSystem(u.groupSystem); break;
            case K::TableEdition: model_->setEdition(u.edition); break;
        }
    }
    zoom_->restore(*bytes);
}

void MainWindow::writeSettingsFile() {
    settingsfile::Record z;
    z.startMode = modeNameToSave();
    savedModeName_ = z.startMode;
    // The face as the cells were given it: the toolkit splits a name at commas.
    z.fontFamily = settings_.fontFamily;
    const ControlFont& f = cells_->cellFont();
    // The size as chosen, not as the zoom shows it.
    z.fontSize = f.points > 0 ? f.points : cells_->shownFont(cells_->cellPiece(1)).pointSizeF() / zoomOf(cells_);
    z.bold = f.bold;
    z.italic = f.italic;
    z.cellBackground = qint32(settings_.cellBackground);
    z.selectedCell = qint32(settings_.selectedCell);
    z.litCell = qint32(settings_.litCell);
    // The colour the user chose: a test's red or green answer colour on the
    // window would otherwise come back at every start.
    z.windowBackground = qint32(settings_.windowBackground);
    z.textColor = qint32(settings_.textColor);
    z.symbolColor = qint32(settings_.symbolColor);
    z.log = settings_.testLog;
    if (groupSystem_ != GroupSystem::AsDesigned) z.groupSystem = storedGroupSystemName(groupSystem_);
    z.edition = model_->edition();

    const files::Path path = services_.dir.file(settingsfile::fileName());
    const QString reason = settingsfile::save(path, settingsfile::compose(z) + zoom_->settingsLine());
    if (!reason.isEmpty())
        services_.msgBox(QStringLiteral("Nastavení se nepodařilo uložit do souboru\n%1\n\n%2")
                      .arg(path.shown(), reason),
                  QMessageBox::Warning, QString());
}

}  // namespace velora
