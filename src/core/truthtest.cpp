#include "truthtest.h"

#include "catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace velora {

namespace {

// The question pool: sodium to bismuth, without the two elements that have
// no stable isotope.
constexpr int FirstAsked = 11;
constexpr int LastAsked = 83;
constexpr int Technetium = 43;
constexpr int Promethium = 61;
constexpr int MinimumStep = 4;  // from the previous question

// Draws are rejected until one fits; a generator that keeps missing falls
// back to a direct choice among the fitting.
constexpr int DrawAttempts = 100000;
const QString kCrLf = QStringLiteral("\r\n");

bool inPool(int z) { return z >= FirstAsked && z <= LastAsked && z != Technetium && z != Promethium; }

}  // namespace

TruthTest::TruthTest(Random random, TableEdition edition) : random_(std::move(random)), board_(edition) {}

void TruthTest::newGame() {
    right_ = 0;
    wrong_ = 0;
    board_.openAll();
}

bool TruthTest::fits(int z, int previous) const {
    return inPool(z) && board_[z] == CellState::Open && std::abs(previous - z) >= MinimumStep;
}

int TruthTest::nextQuestion(int& lastAsked) {
    asked_ = 0;
    for (int n = 0; n < DrawAttempts && asked_ == 0; ++n) {
        const int z = std::clamp(int(std::floor(random_() * (LastAsked + 1))), 0, LastAsked);
        if (fits(z, lastAsked)) asked_ = z;
    }
    if (asked_ == 0) {
        std::vector<int> candidates;
        for (int z = FirstAsked; z <= LastAsked; ++z)
            if (fits(z, lastAsked)) candidates.push_back(z);
        if (candidates.empty())
            for (int z = FirstAsked; z <= LastAsked; ++z)
                if (inPool(z) && std::abs(lastAsked - z) >= MinimumStep) candidates.push_back(z);
        const int last = int(candidates.size()) - 1;
        asked_ = candidates[std::size_t(std::clamp(int(std::floor(random_() * double(candidates.size()))), 0, last))];
    }
    lastAsked = asked_;
    return asked_;
}

int TruthTest::characterCount(const QString& s) {
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

QString TruthTest::firstCharacters(const QString& s, int n) {
    qsizetype i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        ++i;
    }
    return s.left(i);
}

TruthTest::InputError TruthTest::checkInput(const QString& name, const QString& symbol) {
    if (name.isEmpty()) return InputError::NoName;
    if (characterCount(name) < 3) return InputError::ShortName;
    if (symbol.isEmpty()) return InputError::NoSymbol;
    if (characterCount(symbol) > 2) return InputError::LongSymbol;
    return InputError::None;
}

QString TruthTest::errorMessage(InputError e) {
    QString m;
    switch (e) {
        case InputError::None: return {};
        case InputError::NoName: m = QStringLiteral("  musíte zadat název prvku"); break;
        case InputError::ShortName: m = QStringLiteral("  nejkratší název má 3 písmena"); break;
        case InputError::NoSymbol: m = QStringLiteral("  musíte zadat značku"); break;
        case InputError::LongSymbol: m = QStringLiteral("  značka má nejvýše 2 písmena"); break;
    }
    return kCrLf + m + kCrLf;
}

QString TruthTest::symbolAtClick(const QString& symbol) {
    const QString first = firstCharacters(symbol, 1);
    return first.toUpper() + symbol.mid(first.size()).toLower();
}

QString TruthTest::symbolOnLeaving(const QString& symbol) {
    const int n = characterCount(symbol);
    if (n == 1) return symbol.toUpper();
    if (n == 2) return symbolAtClick(symbol);
    return symbol;
}

QString TruthTest::foldedName(const QString& name) {
    QString n = name;
    n.replace(QChar(u'ó'), QChar(u'o'));
    return n.trimmed().toLower();
}

TruthTest::Answer TruthTest::answer(int i, const QString& name, const QString& symbol, const QString& massText) {
    Answer a;
    const QString rightName = elementName(asked_, edition()).trimmed().toLower();
    const QString rightSymbol = elementSymbol(asked_, edition()).trimmed();
    const bool nameOk = foldedName(name) == rightName;
    const bool symbolOk = symbol.trimmed().toLower() == rightSymbol.toLower();
    if (nameOk && symbolOk && i == asked_) {
        a.correct = true;
        board_.set(asked_, CellState::Right);
        ++right_;
        return a;
    }
    a.impossible = board_[i] == CellState::LeftOut || board_.isAnswered(i);
    board_.set(asked_, CellState::Wrong);
    ++wrong_;
    const QString wrongly = QStringLiteral("  nesprávně:   ");
    if (!nameOk) a.report = wrongly + name.toLower();
    if (!symbolOk) a.report = a.report.isEmpty() ? wrongly + symbol : a.report + QStringLiteral(" - ") + symbol;
    if (!a.report.isEmpty())
        a.report = QStringLiteral(" Ar ") + massText + QStringLiteral("   [") + rightName + QStringLiteral(" - ") +
                   rightSymbol + QStringLiteral("]") + kCrLf + a.report + kCrLf;
    return a;
}

}  // namespace velora
