// The position test: the board, the element asked, the counts and the clock
// of a run. The window paints the board's states and shows the messages; the
// random generator and the monotonic clock come in from outside, so a test
// can repeat a run exactly.
#pragma once

#include "board.h"

#include <QString>
#include <functional>
#include <optional>

namespace velora {

// What a completed run gives.
struct RunResult {
    qint64 seconds = 0;  // from the first answer to the last
    int right = 0;
    int wrong = 0;
    int answered = 0;  // elements answered
    int count = 0;     // elements the run asked for
};

// Score S = 10 (t + 5 w^1.5) / count^1.5; lower is better.
double score(qint64 seconds, int wrong, int count);
// Share of right answers in per cent, truncated to a tenth.
double rightPercent(int right, int answered);
// S with exactly two decimals in the regional format, no grouping.
QString scoreText(double s);
// The three lines of the result message, joined by CR LF.
QString resultMessage(const RunResult& r);

// A finite number typed in the regional format, blanks around allowed.
std::optional<double> numberFromText(const QString& text);

// The count box on leaving it: nullopt when the text is no number, else the
// whole part clamped to 3..limit.
std::optional<int> correctedCount(const QString& text, int limit);

// The count read at an answer.
struct AnswerCount {
    bool isNumber = false;  // false: the text is no number, the click does not count
    int count = 0;
    bool rewrite = false;   // the box must show count
};
AnswerCount countForAnswer(const QString& text, int answered, int limit);

class PositionTest {
public:
    using Random = std::function<double()>;  // uniform in [0, 1)
    using Clock = std::function<qint64()>;   // monotonic milliseconds

    PositionTest(Random random, Clock clock, TableEdition edition = TableEdition::Y2001);

    const Board& board() const { return board_; }

    // The table whose cells are asked. Choosing one opens a new board on it
    // and clears the score; the ticks of the series stay.
    TableEdition edition() const { return board_.edition(); }
    void setEdition(TableEdition edition);

    // The tick of a series' check box. Changing it alone changes which
    // elements are asked and the limit, not the board.
    bool isIncluded(Series s) const { return s == Series::Lanthanoids ? lanthanoids_ : actinoids_; }
    void setIncluded(Series s, bool on) { (s == Series::Lanthanoids ? lanthanoids_ : actinoids_) = on; }
    // Paints a series' unanswered cells by its tick.
    void applySeries(Series s) { board_.applySeries(s, isIncluded(s)); }
    // Elements on offer: every element of the table but those of a series left out.
    int limit() const;

    int asked() const { return asked_; }  // the element asked, 0 = none
    int right() const { return right_; }
    int wrong() const { return wrong_; }
    int answered() const { return right_ + wrong_; }

    void resetScore();
    // Every cell open (the entry paints the series afterwards).
    void openBoard() { board_.openAll(); }
    // The first element: the pending one when there is one, else one of 1..56.
    int firstElement(int pending);

    struct Answer {
        bool correct = false;
        bool impossible = false;  // a left-out or an already answered cell was clicked
        bool complete = false;    // the run is complete; result holds it
        RunResult result;
    };
    // Answers the element asked with cell i, counting `count` elements per
    // run. The caller then ends a complete run (endRun) and asks the next element.
    Answer answer(int i, int count);

    // End of a run: the series by their ticks, every other cell open, counts 0.
    void endRun();
    // Chooses the next element: an unanswered one of an included series.
    int nextElement();

private:
    bool fits(int z) const;

    Random random_;
    Clock clock_;
    Board board_;
    bool lanthanoids_ = false;
    bool actinoids_ = false;
    int asked_ = 0;
    int right_ = 0;
    int wrong_ = 0;
    qint64 start_ = 0;
};

}  // namespace velora
