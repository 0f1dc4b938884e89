// The moment-of-truth test: given an element's relative atomic mass, the
// player types its Czech name and symbol and clicks its cell. Seven right
// answers win a game, two wrong ones lose it. The engine holds the board,
// the question and the counts and judges the answers; the window paints.
#pragma once

#include "board.h"

#include <QString>
#include <functional>

namespace velora {

class TruthTest {
public:
    using Random = std::function<double()>;  // uniform in [0, 1)

    static constexpr int RightToWin = 7;
    static constexpr int WrongToLose = 2;

    explicit TruthTest(Random random, TableEdition edition = TableEdition::Y2001);

    const Board& board() const { return board_; }
    Board& board() { return board_; }

    // The table the answers are judged by (names, symbols, the cells).
    // Choosing one opens a new board on it; the counts stay.
    TableEdition edition() const { return board_.edition(); }
    void setEdition(TableEdition edition) { board_ = Board(edition); }

    int asked() const { return asked_; }  // the element asked, 0 = none
    int right() const { return right_; }
    int wrong() const { return wrong_; }
    bool isWon() const { return right_ >= RightToWin; }
    bool isLost() const { return wrong_ >= WrongToLose; }
    bool isOver() const { return isWon() || isLost(); }

    // A new game: counts 0 and every cell open (the caller paints the series).
    void newGame();

    // The next question: an open cell of 11..83, neither 43 nor 61, at least
    // 4 away from the previous question, which lastAsked holds (shared with
    // the position test); sets lastAsked to it. The pool is the same in both
    // tables; the mass shown is the chosen table's.
    int nextQuestion(int& lastAsked);

    // Why typed input cannot be judged yet.
    enum class InputError { None, NoName, ShortName, NoSymbol, LongSymbol };
    // Checks in order; lengths count every character, blanks included.
    static InputError checkInput(const QString& name, const QString& symbol);
    // The report for the error label CT_err: CR LF, the message, CR LF.
    static QString errorMessage(InputError e);

    // The symbol as a click reads it: first character in capitals, the rest small.
    static QString symbolAtClick(const QString& symbol);
    // The symbol on leaving its box: one character in capitals, two as "Xy",
    // other lengths unchanged.
    static QString symbolOnLeaving(const QString& symbol);
    // The first n characters.
    static QString firstCharacters(const QString& s, int n);
    // The typed name as compared: small ó folded to o, trimmed, in small letters.
    static QString foldedName(const QString& name);
    // Characters (code points), not UTF-16 units.
    static int characterCount(const QString& s);

    struct Answer {
        bool correct = false;
        bool impossible = false;  // a left-out or an uncovered cell was clicked
        QString report;           // new caption of the error label; empty when name and symbol were right
    };
    // Judges an answer that passed checkInput: cell i, the name and the
    // symbol as typed (the symbol already through symbolAtClick), the shown mass.
    Answer answer(int i, const QString& name, const QString& symbol, const QString& massText);

private:
    bool fits(int z, int previous) const;

    Random random_;
    Board board_;
    int asked_ = 0;
    int right_ = 0;
    int wrong_ = 0;
};

}  // namespace velora
