// What the position test and the moment-of-truth test share: which series
// the position test's check boxes include (the moment-of-truth test asks
// from the same table), the check of its count box, the two counters, and
// the look of a board on the cells (BoardStyler).
#pragma once

#include "storedcolor.h"
#include "board.h"
#include "modes/cellstyler.h"

#include <QObject>
#include <functional>

namespace velora {

class ModeHost;

// Backgrounds of a cell answered right and wrong, and the right counter's and the wrong one's.
inline constexpr StoredColor RightColour = 0x00AAFFAA;
inline constexpr StoredColor WrongColour = 0x00AAAAFF;

// One per window, made on first use as a child of the client area, so that
// neither test needs the other to be built.
class TestShared : public QObject {
    Q_OBJECT
public:
    static TestShared& of(ModeHost& host);

    // The tick of the series' check box; both unticked until the position test says otherwise.
    bool includes(Series s) const { return s == Series::Lanthanoids ? lanthanoids_ : actinoids_; }
    void setIncludes(Series s, bool on) { (s == Series::Lanthanoids ? lanthanoids_ : actinoids_) = on; }

    // The count box's check on leaving it (it may correct the box or warn);
    // false when its text was no number. True while there is no count box.
    bool checkCount() { return countCheck_ ? countCheck_() : true; }
    void setCountCheck(std::function<bool()> check) { countCheck_ = std::move(check); }

private:
    explicit TestShared(QObject* parent);

    bool lanthanoids_ = false;
    bool actinoids_ = false;
    std::function<bool()> countCheck_;
};

// The counters Dobre and Spatne show these counts.
void showCounts(ModeHost& host, int right, int wrong);
// Places the counters of right and wrong answers at the given lefts (twips).
void placeCounters(ModeHost& host, int leftRight, int leftWrong);
void setCountersVisible(ModeHost& host, bool visible);

// The window colour, which the moment-of-truth test changes at the end of a game.
StoredColor windowColour(ModeHost& host);
void setWindowColour(ModeHost& host, StoredColor colour);

// A test's board on the cells: an open cell hides its symbol in BgrS, a
// left-out one takes the window colour and loses its border, an answered
// one shows its symbol in `answeredText` on the right or wrong colour.
class BoardStyler : public CellStyler {
public:
    explicit BoardStyler(ModeHost& host, QObject* parent);

    // The board as it stands now; the selection and lit cells go.
    void show(const Board& board, StoredColor answeredText);
    // Cell z shows its symbol in `text` until the board is shown again.
    void uncover(int z, StoredColor text);

    CellLook look(int z) const override;

private:
    ModeHost& host_;
    std::vector<CellLook> looks_;
};

// Every cell's tooltip back to its Czech name.
void restoreTooltips(ModeHost& host);

// The error box of a click on a left-out or an already uncovered cell.
void reportImpossibleCell(ModeHost& host);

}  // namespace velora
