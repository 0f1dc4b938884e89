// The help window ("Nápověda"): what each mode shows and how to use it, the
// tests and their scoring, the settings and files, and every key. Its text is
// a document in the resources, shown as it is; the window keeps no state of
// its own and opens at the top of the text each time.
#pragma once

#include <QWidget>

class QAction;
class QTextBrowser;

namespace velora {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The document the window shows.
    static const char* const Source;

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

    // The anchor of the table of keys in the document.
    static const char* const KeysAnchor;

    // Opens the help window of `owner`'s window, or raises it when it is open.
    static HelpWindow* showFor(QWidget* owner);
    // `help` (F1) opens the help of `window`, `keys` opens it at the table of keys.
    static void connectItems(QWidget* window, QAction* help, QAction* keys);

    // The text at `percent` of its size, as the window's zoom shows the table.
    void setLevel(int percent);

private:
    QTextBrowser* browser_ = nullptr;
    double basePoints_ = 0;
};

}  // namespace velora
