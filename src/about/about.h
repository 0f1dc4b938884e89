// The About window, made afresh for each opening and shown modally.
#pragma once

#include "window/controls/services.h"

#include <QDialog>
#include <QUrl>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace velora {

class FrameBox;
class TextBox;

class dlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit dlgAbout(Services services, QWidget* parent = nullptr);

    // The version as the captions write it: major, ".", minor and revision run together.
    static QString versionText();
    static QString webPage();   // "https://velora.example.org/"
    static QString eMail();     // "velora@example.org"
    // Where the addresses start in the link boxes' texts.
    static constexpr int UrlOffset = 18;
    static constexpr int EmailOffset = 19;

    QUrl mailUrl() const;
    QUrl webUrl() const;

    // One tick of the atom animation.
    void Timer_Timer();

    TextBox* URL = nullptr;
    FrameBox* Frame = nullptr;
    QPushButton* BlankA = nullptr;
    TextBox* Email = nullptr;
    QTimer* Timer = nullptr;
    QWidget* Line = nullptr;
    QLabel* AuthorName = nullptr;
    QLabel* Status = nullptr;
    QLabel* Info = nullptr;
    std::array<QLabel*, 7> Atom{};  // Atom1 .. Atom7
    int A = 1;                      // the animation phase, 1 .. 7

protected:
    void changeEvent(QEvent* e) override;

private:
    void linkLook(TextBox* box, bool lit);
    void linkDown(TextBox* box, int offset, Qt::MouseButton button);
    void linkUp(TextBox* box);
    void emailClick();
    void urlClick();

    Services sv;
};

// Opens the About window modally over `parent`; it is destroyed when it closes.
void showAbout(QWidget* parent, const Services& sv);

}  // namespace velora
