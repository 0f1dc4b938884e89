// Reading the settings file at start-up and writing it at closing.
#include "settings/soubor.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "window/mainwindow.h"
#include "controls/placement.h"
#include "controls/units.h"
#include "window/zoom.h"

#include <QAction>
#include <QDir>

namespace velora {

void MainWindow::readSettingsFile() {
    const std::optional<QByteArray> bytes = soubor::nacti(QDir(sv.dir).filePath(soubor::JmenoSouboru()));
    if (!bytes) {
        // No file: the group labels keep their designed captions, CAS carries the mark.
        mnuCAS->setChecked(true);
        return;
    }
    for (const soubor::Ucinek& u : soubor::cti(*bytes)) {
        using K = soubor::Klic;
        switch (u.klic) {
            case K::Stav:
                strStav = u.text;
                nast.strStav = u.text;
                break;
            case K::Font: nast.Font = u.text; break;
            case K::Size: nast.Size = u.cislo; break;
            case K::Bold: nast.Bold = u.pravda; break;
            case K::Italic: nast.Italic = u.pravda; break;
            case K::BgrS: nast.BgrS = Barva(u.barva); break;
            case K::BgrA: nast.BgrA = Barva(u.barva); break;
            case K::BgrT: nast.BgrT = Barva(u.barva); break;
            case K::Bgr:
                if (u.prijato) nast.Bgr = Barva(u.barva);
                applyLook(Vzhled::WindowBackground);
                break;
            case K::FontColor:
                if (u.prijato) nast.FontColor = Barva(u.barva);
                applyLook(Vzhled::OtherText);
                break;
            case K::FontColorZn: nast.FontColorZn = Barva(u.barva); break;
            case K::Log: mnuLog->setChecked(u.pravda); break;
            case K::Skupiny: setSkupiny(u.skupiny); break;
        }
    }
    zoom_->restore(*bytes);
}

void MainWindow::writeSettingsFile() {
    soubor::Zaznam z;
    z.stav = stavToSave();
    strStav = z.stav;
    // The face as the cells were given it: the toolkit splits a name at commas.
    z.font = nast.Font;
    const QFont f = Z[1]->font();
    // The size as chosen, not as the zoom shows it.
    z.size = pointSizeOf(Z[1]) > 0 ? pointSizeOf(Z[1]) : f.pointSizeF() / zoomFactor();
    z.bold = f.bold();
    z.italic = f.italic();
    z.bgrS = qint32(nast.BgrS);
    z.bgrA = qint32(nast.BgrA);
    z.bgrT = qint32(nast.BgrT);
    // What the window shows, which may be a test's answer colour.
    z.bgr = qint32(klient->backColor());
    z.fontColor = qint32(nast.FontColor);
    z.fontColorZn = qint32(nast.FontColorZn);
    z.log = mnuLog->isChecked();
    // The last checked item in this order names the system.
    for (auto [a, s] : {std::pair{mnuCAS, Skupiny::CAS}, std::pair{mnuIUPAC, Skupiny::IUPAC},
                        std::pair{mnuIUPAC_old, Skupiny::IUPAC_old}})
        if (a->isChecked()) z.skupiny = jmenoSkupin(s);

    const QString path = QDir(sv.dir).filePath(soubor::JmenoSouboru());
    const QString reason = soubor::uloz(path, soubor::zapis(z) + zoom_->settingsLine());
    if (!reason.isEmpty())
        sv.msgBox(QStringLiteral("Nastavení se nepodařilo uložit do souboru\n%1\n\n%2")
                      .arg(QDir::toNativeSeparators(path), reason),
                  MsgWarning, QString());
}

}  // namespace velora
