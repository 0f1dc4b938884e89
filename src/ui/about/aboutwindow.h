// The About window ("dlgAbout"), made afresh for each opening and shown modally:
// the program's name and version, the atom animation, and the web and mail links.
#pragma once

#include "services/services.h"

#include <QDialog>
#include <QUrl>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace velora {

class FrameBox;
class TextBox;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(Services services, QWidget* parent = nullptr);

    // The version as the captions write it: major, ".", minor and revision run together.
    static QString versionText();
    static QString webPage();  // "https://velora.example.org/"
    static QString eMail();    // "velora@example.org"
    // Where the addresses start in the link boxes' texts.
    static constexpr int UrlOffset = 18;
    static constexpr int EmailOffset = 19;

    QUrl mailUrl() const;
    QUrl webUrl() const;

    // The picture of the atom shown now, 1 .. 7.
    int animationPhase() const { return phase_; }
    // One tick of the atom animation (the Timer event).
    void advanceAnimation();

protected:
    void changeEvent(QEvent* e) override;

private:
    void linkLook(TextBox* box, bool lit);
    void linkDown(TextBox* box, int offset, Qt::MouseButton button);
    void linkUp(TextBox* box);
    void emailClick();
    void urlClick();
    void fitLinkTexts();

    Services services_;
    FrameBox* frame_ = nullptr;
    TextBox* url_ = nullptr;
    TextBox* email_ = nullptr;
    QPushButton* focusSink_ = nullptr;  // BlankA
    QTimer* timer_ = nullptr;
    std::array<QLabel*, 7> atoms_{};    // Atom1 .. Atom7
    int phase_ = 1;
};

// Opens the About window modally over `parent`; it is destroyed when it closes.
void showAbout(QWidget* parent, const Services& services);

}  // namespace velora
