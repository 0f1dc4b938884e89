// The clipboard panel: the frame "Schránka" (Frame) with its box Text8,
// shared by the names mode, the Mr mode and the keyboard find.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace velora {

class FrameBox;
class TextBox;

class ClipboardPanel : public QObject {
    Q_OBJECT
public:
    explicit ClipboardPanel(QWidget* clientArea);

    // Shows the frame and the box above it with `text`.
    void show(const QString& text);
    // Hides both.
    void hide();

    FrameBox* frame() const { return frame_; }
    TextBox* box() const { return box_; }

private:
    FrameBox* frame_;
    TextBox* box_;
};

}  // namespace velora
