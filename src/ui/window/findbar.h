// The find field: Ctrl+F opens it over the empty top centre of the table,
// where no element cell lies. It takes any name or the symbol of an element
// and lists the matches as the user types, the best first; Enter chooses the
// marked one, Escape closes it and changes nothing.
#pragma once

#include "namesearch.h"

#include <QFrame>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;

namespace velora {

class FindBar : public QFrame {
    Q_OBJECT
public:
    // parent: the client area of the window. available: whether the field
    // may be offered now; it is asked at each opening and each choice, and
    // whenever one of the `watched` actions changes (a mode's menu item is
    // disabled while the mode is current).
    FindBar(QWidget* parent, std::function<bool()> available, const QList<QAction*>& watched = {});

    // `item` (Ctrl+F) opens the field, which is made on its first use (not
    // at start-up); the item is enabled only while the field is offered.
    // `chosen` gets each element chosen in it. `edition` names the table
    // searched, asked at each opening (the 2001 table without it).
    // `keepClear` names the boxes the field opens below while they show (the
    // boxes the chosen element fills), asked at each placing.
    static void connectItem(QAction* item, QWidget* parent, std::function<bool()> available,
                            const QList<QAction*>& watched, std::function<void(int)> chosen,
                            std::function<TableEdition()> edition = {},
                            std::function<QStringList()> keepClear = {});

    // The table whose names and symbols are found; the list is made anew.
    void setEdition(TableEdition edition);

    // Opens the field empty with the focus in it; when it is open already,
    // selects its text. False when it is not offered now.
    bool open();
    // Hides the field and gives the focus back to where it was before.
    void close();

    QLineEdit* field() const { return field_; }
    QListWidget* list() const { return list_; }
    // The proton number of the marked match; 0 when none.
    int marked() const;

    // Whether w belongs to an open find field: the keys typed there are the field's alone.
    static bool owns(const QWidget* w);

signals:
    // The user chose element z; the field is closed already.
    void chosen(int z);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void mark(int row);
    void choose(int z);
    void place();

    NameSearch search_;
    std::function<bool()> available_;
    std::function<QStringList()> keepClear_;
    QLabel* caption_ = nullptr;
    QLineEdit* field_ = nullptr;
    QListWidget* list_ = nullptr;
    QPointer<QWidget> before_;
    bool closing_ = false;
};

}  // namespace velora
