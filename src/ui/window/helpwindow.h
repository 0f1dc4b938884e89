// The help window ("Nápověda"): what each mode shows and how to use it, the
// tests and their scoring, the settings and files, and every key. Its text is
// a document in the resources, shown as it is; the window keeps no state of
// its own and opens at the top of the text each time.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace velora {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The document the window shows.
    static const char* const Source;

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

    // Opens the help window of `owner`'s window, or raises it when it is open.
    static HelpWindow* showFor(QWidget* owner);
    // F1 on `window` opens its help.
    static void addShortcut(QWidget* window);

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace velora
