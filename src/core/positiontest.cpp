#include "positiontest.h"

#include "testlog.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velora {

namespace {

// A run's first element, when none is pending, is drawn from hydrogen to barium.
constexpr int FirstDrawLast = 56;
// The count box never takes fewer.
constexpr int MinimumCount = 3;

// Draws are rejected until one fits; a generator that keeps missing (a
// scripted one in a test, say) falls back to a direct choice among the fitting.
constexpr int DrawAttempts = 100000;

int whole(double v, int lo, int hi) { return std::clamp(int(std::floor(v)), lo, hi); }

}  // namespace

double score(qint64 seconds, int wrong, int count) {
    return 10.0 * (double(seconds) + 5.0 * std::pow(double(wrong), 1.5)) / std::pow(double(count), 1.5);
}

double rightPercent(int right, int answered) {
    if (answered <= 0) return 0.0;
    // Whole arithmetic, so that 7 of 10 is 70 and never 69,9.
    return double((qint64(right) * 1000) / answered) / 10.0;
}

QString scoreText(double s) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(s, 'f', 2);
}

QString resultMessage(const RunResult& r) {
    return numberText(rightPercent(r.right, r.answered)) + QStringLiteral(" % správně\r\n") +
           QString::number(r.seconds) + QStringLiteral(" sec.\r\nSkóre: ") +
           scoreText(score(r.seconds, r.wrong, r.count));
}

std::optional<double> numberFromText(const QString& text) {
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> correctedCount(const QString& text, int limit) {
    const auto v = numberFromText(text);
    if (!v) return std::nullopt;
    // Clamped before the conversion, so a number of any size ends as the limit.
    return int(std::clamp(std::floor(*v), double(MinimumCount), double(limit)));
}

AnswerCount countForAnswer(const QString& text, int answered, int limit) {
    AnswerCount c;
    const auto v = numberFromText(text);
    if (!v) return c;
    c.isNumber = true;
    const double f = std::floor(*v);
    if (f < MinimumCount) {
        c.count = MinimumCount;
        c.rewrite = true;
    } else {
        c.count = f > double(limit) ? limit + 1 : int(f);  // above the limit is cut below
    }
    if (c.count <= answered) {
        c.count = answered + 1;
        c.rewrite = true;
    }
    if (c.count > limit) {
        c.count = limit;
        c.rewrite = true;
    }
    return c;
}

PositionTest::PositionTest(Random random, Clock clock, TableEdition edition)
    : random_(std::move(random)), clock_(std::move(clock)), board_(edition) {}

void PositionTest::setEdition(TableEdition edition) {
    board_ = Board(edition);
    resetScore();
}

int PositionTest::limit() const {
    const TableEdition e = edition();
    int n = elementCount(e);
    if (!lanthanoids_) n -= seriesRange(Series::Lanthanoids, e).size();
    if (!actinoids_) n -= seriesRange(Series::Actinoids, e).size();
    return n;
}

void PositionTest::resetScore() {
    right_ = 0;
    wrong_ = 0;
}

int PositionTest::firstElement(int pending) {
    asked_ = isElement(pending, edition()) ? pending : whole(random_() * FirstDrawLast + 1, 1, FirstDrawLast);
    return asked_;
}

PositionTest::Answer PositionTest::answer(int i, int count) {
    Answer a;
    if (answered() == 0) start_ = clock_();
    if (i == asked_) {
        a.correct = true;
        board_.set(asked_, CellState::Right);
        ++right_;
    } else {
        a.impossible = board_[i] == CellState::LeftOut || board_.isAnswered(i);
        board_.set(asked_, CellState::Wrong);
        ++wrong_;
    }
    // Also when the count was lowered below the answers given while a series
    // was left out, so a run always ends.
    if (answered() >= count) {
        a.complete = true;
        a.result.seconds = std::max<qint64>(0, (clock_() - start_) / 1000);
        a.result.right = right_;
        a.result.wrong = wrong_;
        a.result.answered = answered();
        a.result.count = count;
    }
    return a;
}

void PositionTest::endRun() {
    const TableEdition e = edition();
    for (int z = 1; z <= elementCount(e); ++z)
        if (!inSeries(Series::Lanthanoids, z, e) && !inSeries(Series::Actinoids, z, e)) board_.set(z, CellState::Open);
    board_.resetSeries(Series::Actinoids, actinoids_);
    board_.resetSeries(Series::Lanthanoids, lanthanoids_);
    resetScore();
}

bool PositionTest::fits(int z) const {
    const TableEdition e = edition();
    if (board_.isAnswered(z)) return false;
    if (inSeries(Series::Lanthanoids, z, e) && !lanthanoids_) return false;
    if (inSeries(Series::Actinoids, z, e) && !actinoids_) return false;
    return true;
}

int PositionTest::nextElement() {
    const int count = elementCount(edition());
    for (int n = 0; n < DrawAttempts; ++n) {
        const int z = whole(random_() * count + 1, 1, count);
        if (fits(z)) return asked_ = z;
    }
    std::vector<int> candidates;
    for (int z = 1; z <= count; ++z)
        if (fits(z)) candidates.push_back(z);
    if (candidates.empty()) {
        // Every included element answered: only a run that was never ended gets here.
        endRun();
        for (int z = 1; z <= count; ++z)
            if (fits(z)) candidates.push_back(z);
    }
    const int last = int(candidates.size()) - 1;
    return asked_ = candidates[std::size_t(whole(random_() * double(candidates.size()), 0, last))];
}

}  // namespace velora
