#include "controls/clipboardpanel.h"

#include "controls/controldecl.h"
#include "controls/framebox.h"
#include "controls/textbox.h"

namespace velora {

namespace {

std::vector<ControlDecl> panelControls() {
    return {
        {.name = QStringLiteral("Frame"),
         .kind = ControlKind::FrameBox,
         .place = {6560, 300, 1450, 400},
         .font = {QStringLiteral("Arial"), 6.75},
         .flags = ControlFlag::Hidden,
         .caption = QStringLiteral("Schránka"),
         .toolTip = QStringLiteral(" Kliknutím zde se vymaže obsah schránky! "),
         .cursor = Qt::ArrowCursor},
        {.name = QStringLiteral("Text8"),
         .kind = ControlKind::TextBox,
         .place = {6680, 445, 1250, 200},
         .flags = ControlFlag::Hidden,
         .accessibleName = QStringLiteral("Schránka"),
         .foreColor = 0x003333AA,
         .cursor = Qt::ArrowCursor},
    };
}

}  // namespace

ClipboardPanel::ClipboardPanel(QWidget* clientArea) : QObject(clientArea) {
    const ControlSet c = buildControls(clientArea, panelControls());
    frame_ = c.get<FrameBox>(QStringLiteral("Frame"));
    box_ = c.get<TextBox>(QStringLiteral("Text8"));
}

void ClipboardPanel::show(const QString& text) {
    frame_->show();
    box_->show();
    box_->raise();
    box_->setText(text);
}

void ClipboardPanel::hide() {
    box_->hide();
    frame_->hide();
}


}  // namespace velora
