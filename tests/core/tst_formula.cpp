// The formula engine: worked examples, count forms, brackets and their
// withdrawal, the 20-slot limit, the font rule, the number format, a
// comparison with a small parser of the formula text, and a seeded random
// walk over every input that checks the engine's invariants.
#include "catalogue.h"
#include "formula.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <optional>
#include <random>

using namespace velora;

namespace {

const ElementRow* rowOf(const QString& symbol) {
    for (const ElementRow& r : catalogue())
        if (symbol == QString::fromUtf8(r.symbol)) return &r;
    return nullptr;
}

double arOf(const QString& symbol) {
    const ElementRow* r = rowOf(symbol);
    return r ? r->atomicMass : -1.0;
}

struct Run {
    FormulaEngine::Output last;
    int messages = 0;
};

// Inputs as words: an element symbol is a cell click, "b0".."b9", "b*",
// "b(", "b)", "b[", "b]" are the formula buttons, "k0".."k9" the digit keys,
// "k_" the space bar, "k*" the separator key, "BS" Backspace, "CLR" the
// clear button.
FormulaEngine::Output step(FormulaEngine& f, const QString& word) {
    static const QString buttons = QStringLiteral("0123456789*()[]");
    if (word == u"BS") return f.keyBackspace();
    if (word == u"CLR") return f.clear();
    if (word == u"k_") return f.keySpace();
    if (word == u"k*") return f.keyStar();
    if (word.size() == 2 && word[0] == u'k' && word[1].isDigit()) return f.keyDigit(word[1].digitValue());
    if (word.size() == 2 && word[0] == u'b') return f.button(int(buttons.indexOf(word[1])));
    const ElementRow* r = rowOf(word);
    if (!r) qFatal("unknown input %s", qPrintable(word));
    f.clearKey();  // as every cell click does
    return f.addElement(r->protonNumber, word, r->atomicMass);
}

Run run(FormulaEngine& f, const QString& script) {
    Run r;
    for (const QString& word : script.split(u' ', Qt::SkipEmptyParts)) {
        r.last = step(f, word);
        if (r.last.tooLong) ++r.messages;
    }
    return r;
}

// --- an independent reading of the formula text --------------------------
// formula := [coefficient] part { "*" [coefficient] part }
// part    := { symbol [count] | "(" part ")" [count] | "[" part "]" [count] }
// The leading coefficient weighs the part before the first "*", as the
// calculator defines it; each "*" coefficient weighs the part after it.
class Reference {
public:
    explicit Reference(const QString& t) : t_(t) {}

    double formula() {
        double sum = 0;
        double coef = number(1);
        sum += coef * part();
        while (peek() == u'*') {
            ++pos_;
            coef = number(1);
            sum += coef * part();
        }
        ok_ = ok_ && pos_ == t_.size();
        return sum;
    }
    bool ok() const { return ok_; }

private:
    QChar peek() const { return pos_ < t_.size() ? t_[pos_] : QChar(); }
    double number(double otherwise) {
        if (!peek().isDigit()) return otherwise;
        double n = 0;
        while (peek().isDigit()) n = n * 10 + t_[pos_++].digitValue();
        return n;
    }
    double part() {
        double sum = 0;
        for (;;) {
            const QChar c = peek();
            if (c == u'(' || c == u'[') {
                ++pos_;
                const double inner = part();
                if (peek() != (c == u'(' ? u')' : u']')) ok_ = false;
                ++pos_;
                sum += inner * number(1);
            } else if (c.isUpper()) {
                QString s(t_[pos_++]);
                if (peek().isLower()) s += t_[pos_++];
                const double ar = arOf(s);
                if (ar < 0) ok_ = false;
                sum += ar * number(1);
            } else {
                return sum;
            }
        }
    }
    QString t_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

// A well-formed formula as a user enters it: the words to type and the text
// the formula label should then show.
struct Generated {
    QStringList words;
    QString text;
    int slotCount = 0;
};

class Generator {
public:
    explicit Generator(quint64 seed) : rnd_(seed) {}

    Generated next() {
        for (;;) {
            g_ = {};
            last_.clear();
            if (pick(3) == 0) count(2 + pick(30), true);
            part(0, QChar());
            const int parts = pick(3);
            for (int p = 0; p < parts; ++p) {
                add(QStringLiteral("b*"), QStringLiteral("*"));
                if (pick(2)) count(2 + pick(11), false);
                part(0, QChar());
            }
            if (g_.slotCount <= FormulaEngine::MaxSlots) return g_;
        }
    }

private:
    int pick(int n) { return int(rnd_() % quint64(n)); }

    void add(const QString& word, const QString& text) {
        if (g_.words.isEmpty()) ++g_.slotCount;  // a bracket first leaves a blank slot 1
        g_.words << word;
        g_.text += text;
        ++g_.slotCount;
        last_.clear();
    }
    void count(int n, bool leading) {
        const QString digits = QString::number(n);
        for (QChar d : digits) g_.words << QStringLiteral("b") + d;
        g_.text += digits;
        if (leading) ++g_.slotCount;
    }
    void element() {
        static const QStringList symbols = {QStringLiteral("H"),  QStringLiteral("C"),  QStringLiteral("N"),
                                            QStringLiteral("O"),  QStringLiteral("Na"), QStringLiteral("S"),
                                            QStringLiteral("Cl"), QStringLiteral("K"),  QStringLiteral("Ca"),
                                            QStringLiteral("Fe"), QStringLiteral("Cu"), QStringLiteral("Cm"),
                                            QStringLiteral("Bk"), QStringLiteral("U")};
        QString s;
        do s = symbols[pick(int(symbols.size()))];
        while (s == last_);  // a click on the same element raises the count instead
        g_.words << s;
        g_.text += s;
        ++g_.slotCount;
        if (pick(2)) {
            const int n = 2 + pick(pick(4) == 0 ? 120 : 9);
            count(n, false);
        }
        last_ = s;
    }
    void part(int depth, QChar enclosing) {
        const int items = 1 + pick(3);
        for (int k = 0; k < items; ++k) {
            if (depth < 2 && pick(4) == 0) {
                // Brackets of one kind do not nest in this calculator.
                const QChar open = enclosing == u'(' ? u'[' : enclosing == u'[' ? u'(' : (pick(2) ? u'(' : u'[');
                const QChar close = open == u'(' ? u')' : u']';
                add(QStringLiteral("b") + open, QString(open));
                part(depth + 1, open);
                add(QStringLiteral("b") + close, QString(close));
                if (pick(2)) count(2 + pick(8), false);
            } else {
                element();
            }
        }
    }

    std::mt19937_64 rnd_;
    Generated g_;
    QString last_;
};

// --- the random walk's own reading of the slot table ----------------------
// Each element slot weighs coefficient x the counts of the closing brackets
// after it that have no opening bracket of their kind in between.
double tableMr(const FormulaEngine& f) {
    using D = FormulaEngine::Kind;
    double sum = 0;
    for (int i = 1; i <= f.slotsInUse(); ++i) {
        const FormulaEngine::Slot& s = f.slot(i);
        if (!s.atomicMass) continue;
        double coef = 1;
        int sep = i;
        while (sep >= 1 && f.slot(sep).kind != D::Separator) --sep;
        if (sep >= 1)
            coef = f.slot(sep).count.present() ? double(f.slot(sep).count.value()) : 1.0;
        else if (f.slot(1).kind == D::Blank && !f.slot(1).count.isEmpty())
            coef = double(f.slot(1).count.value());
        double m = coef;
        for (int j = i + 1; j <= f.slotsInUse(); ++j) {
            const FormulaEngine::Slot& c = f.slot(j);
            if ((c.kind != D::Close && c.kind != D::CloseSquare) || !c.count.present()) continue;
            const D open = c.kind == D::Close ? D::Open : D::OpenSquare;
            bool blocked = false;
            for (int k = i + 1; k < j && !blocked; ++k) blocked = f.slot(k).kind == open;
            if (!blocked) m *= double(c.count.value());
        }
        sum += m * (double(s.count.value()) * *s.atomicMass);
    }
    return sum;
}

struct Prefix {
    QList<QString> texts;
    QList<Quantity> counts;
    QList<double> multipliers;
};

Prefix prefixOf(const FormulaEngine& f, int upto) {
    Prefix p;
    const auto m = f.multipliers();
    for (int i = 0; i <= upto; ++i) {
        p.texts << f.slot(i).text;
        p.counts << f.slot(i).count;
        p.multipliers << m[std::size_t(i)];
    }
    return p;
}

}  // namespace

class TestFormula : public QObject {
    Q_OBJECT
private slots:
    // The masses come from the table the cells show: clicks on today's
    // cells weigh with the 2021 values.
    void massesOfTheChosenTable_data() {
        QTest::addColumn<bool>("today");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<double>("mr");
        const QList<int> water = {1, 1, 8};
        const QList<int> salt = {11, 17};
        QTest::newRow("water 2001") << false << water << 2 * 1.00794 + 15.9994;
        QTest::newRow("water today") << true << water << 2 * 1.008 + 15.999;
        QTest::newRow("salt 2001") << false << salt << 22.98977 + 35.453;
        QTest::newRow("salt today") << true << salt << 22.990 + 35.45;
        QTest::newRow("oganesson today") << true << QList<int>{118} << 294.0;
    }
    void massesOfTheChosenTable() {
        QFETCH(bool, today);
        QFETCH(QList<int>, clicks);
        QFETCH(double, mr);
        const TableEdition edition = today ? TableEdition::Current : TableEdition::Y2001;
        FormulaEngine f;
        for (const int z : clicks) {
            const ElementRow* r = elementRow(z, edition);
            QVERIFY(r);
            f.clearKey();
            f.addElement(z, QString::fromUtf8(r->symbol), r->atomicMass);
        }
        QVERIFY2(std::abs(f.molecularMass() - mr) < 1e-9, qPrintable(QString::number(f.molecularMass(), 'g', 17)));
    }

    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void emptyFormula() {
        FormulaEngine f;
        const FormulaEngine::Output out = f.clear();
        QCOMPARE(f.caption(), QString());
        QCOMPARE(out.result, QStringLiteral("0"));
        QVERIFY(!out.clipboard);
        QCOMPARE(f.slotsInUse(), 0);
        QCOMPARE(f.molecularMass(), 0.0);
    }

    void inputs_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mr");  // the Mr box; the formula's own value for rows without publication

        QTest::newRow("Ca(OH)2") << "Ca b( O H b) b2" << "Ca(OH)2" << "74.092680";
        QTest::newRow("2H2O leading coefficient") << "b2 H b2 O" << "2H2O" << "36.030560";
        QTest::newRow("CuSO4*5H2O hydrate") << "Cu S O b4 b* b5 H b2 O" << "CuSO4*5H2O" << "249.685000";
        QTest::newRow("K3[Fe(CN)6] both kinds nested") << "K b3 b[ Fe b( C N b) b6 b]" << "K3[Fe(CN)6]"
                                                      << "329.244300";
        QTest::newRow("three clicks then 5") << "H H H b5" << "H5" << "5.039700";
        QTest::newRow("three clicks then 0 appends") << "H H H b0" << "H30" << "30.238200";
        QTest::newRow("button 0 after an element shows the 1") << "H b0" << "H1" << "1.007940";
        QTest::newRow("then 2 appends to that 1") << "H b0 b2" << "H12" << "12.095280";
        QTest::newRow("keyboard 0 is a count of 0") << "H k0" << "H0" << "0.000000";
        QTest::newRow("keyboard 0 then 2 keeps the zero") << "H k0 k2" << "H02" << "2.015880";
        QTest::newRow("bracket after a typed 1 only appends") << "H b1 b(" << "H1(" << "1.007940";
        QTest::newRow("next click rebuilds without the 1") << "H b1 b( O" << "H(O" << "17.007340";
        // Equal masses are still different elements.
        QTest::newRow("curium then berkelium") << "Cm Bk" << "CmBk" << "494.000000";
        QTest::newRow("berkelium then curium twice") << "Bk Cm Cm" << "BkCm2" << "741.000000";
        QTest::newRow("lawrencium, dubnium, bohrium") << "Lr Db Bh" << "LrDbBh" << "786.000000";
        QTest::newRow("curium twice then berkelium twice") << "Cm Cm Bk Bk" << "Cm2Bk2" << "988.000000";
        QTest::newRow("Backspace back to curium, then curium") << "Cm Bk BS Cm" << "Cm2" << "494.000000";
        QTest::newRow("closing bracket 2 then 3 is 23") << "H b) b2 b3" << "H)23" << "23.182620";
        QTest::newRow("Backspace withdraws the 23") << "H b) b2 b3 BS" << "H)" << "1.007940";
        QTest::newRow("square brackets triple H") << "b[ H b] b3" << "[H]3" << "3.023820";
        QTest::newRow("separator and its coefficient withdrawn")
            << "H b* b5 BS BS O" << "HO" << "17.007340";
        QTest::newRow("Backspace removes an element of count 1") << "O H BS" << "O" << "15.999400";
        QTest::newRow("Backspace over H3 leaves H") << "H H H BS" << "H" << "1.007940";
        QTest::newRow("Backspace to an empty formula shows 0") << "H BS" << "" << "0";
        QTest::newRow("coefficient slot stays under Backspace") << "b2 H BS BS" << "2" << "0";
        QTest::newRow("same kind does not nest") << "b( H b( O b) b2 b) b3" << "(H(O)2)3" << "97.004340";
        QTest::newRow("stray closing bracket reaches slot 0") << "b3 H b) b2" << "3H)2" << "6.047640";
        QTest::newRow("opening bracket alone does nothing") << "Na b( Cl" << "Na(Cl" << "58.442770";
        QTest::newRow("count after an opening bracket adds nothing") << "Na b( b4 Cl" << "Na(4Cl" << "58.442770";
        QTest::newRow("two spaces in a row are one") << "H k_ k_ O" << "H O" << "17.007340";
        QTest::newRow("keyboard separator") << "Cu S O k4 k* k5 H k2 O" << "CuSO4*5H2O" << "249.685000";
        QTest::newRow("keyboard digits on an empty formula are not shown") << "k5" << "" << "0.000000";
        QTest::newRow("and go nowhere") << "k5 H" << "H" << "1.007940";
        QTest::newRow("a single keyboard 0 after a bracket is no count") << "b( H b) k0" << "(H)0" << "1.007940";
        QTest::newRow("two zeros after a bracket are a factor 0") << "b( H b) k0 k0" << "(H)00" << "0.000000";
        QTest::newRow("Backspace after the factor 0 restores it") << "b( H b) k0 k0 BS" << "(H" << "1.007940";
        QTest::newRow("button 0 on a separator starts a coefficient 0") << "H b* b0 O" << "H*0O" << "1.007940";
        QTest::newRow("then 5 makes it 05") << "H b* b0 b5 O" << "H*05O" << "81.004940";
        QTest::newRow("clear") << "Ca O CLR" << "" << "0";
        // Sound behaviour where a literal reading leaves the Mr apart from the text.
        QTest::newRow("keyboard digit extends the coefficient") << "b2 k3 H" << "23H" << "23.182620";
        QTest::newRow("Backspace in a coefficient formula shows its Mr") << "b2 H b2 O BS" << "2H2" << "4.031760";
        QTest::newRow("removed separator rejoins the coefficient part") << "b2 H b* BS O" << "2HO" << "34.014680";
        QTest::newRow("a retyped bracket count replaces the factor") << "b( H b) k2 O BS k5" << "(H)5" << "5.039700";
        QTest::newRow("a retyped count of 0 is no factor") << "b( H b) k2 O BS k0" << "(H)0" << "1.007940";
    }
    void inputs() {
        QFETCH(QString, script);
        QFETCH(QString, caption);
        QFETCH(QString, mr);
        FormulaEngine f;
        const Run r = run(f, script);
        QCOMPARE(f.caption(), caption);
        QCOMPARE(r.last.result.value_or(FormulaEngine::formatMr(f.molecularMass())), mr);
        QVERIFY(std::isfinite(f.molecularMass()));
    }

    void backspaceResultAndClipboard() {
        // With no element left the box shows 0; the clipboard has the value.
        FormulaEngine f;
        const Run r = run(f, QStringLiteral("b2 H BS"));
        QCOMPARE(r.last.result, QStringLiteral("0"));
        QCOMPARE(r.last.clipboard, QStringLiteral("0.000000"));
        QCOMPARE(f.slotsInUse(), 1);
        QCOMPARE(f.slot(1).count.value(), 2);
        QVERIFY(!f.isTypingCount());
    }

    void leadingCoefficientFactor() {
        // Buttons 2 then 3 give the factor 23, not 46; 0 gives 0, a following 5 gives 5.
        FormulaEngine f;
        run(f, QStringLiteral("b2 b3"));
        for (int i = 0; i <= 20; ++i) QCOMPARE(f.multiplier(i), 23.0);
        FormulaEngine g;
        run(g, QStringLiteral("b0"));
        QCOMPARE(g.caption(), QStringLiteral("0"));
        QCOMPARE(g.multiplier(5), 0.0);
        run(g, QStringLiteral("b5 H"));
        QCOMPARE(g.caption(), QStringLiteral("05H"));
        QCOMPARE(g.multiplier(2), 5.0);
    }

    void separatorMultipliers() {
        FormulaEngine f;
        run(f, QStringLiteral("Cu S O b4 b* b5 H b2 O"));
        QCOMPARE(f.multiplier(3), 1.0);  // O4 before the separator
        for (int i = 4; i <= 20; ++i) QCOMPARE(f.multiplier(i), 5.0);
        run(f, QStringLiteral("BS BS BS"));  // O, H2 to H, H: back to the separator
        QCOMPARE(f.caption(), QStringLiteral("CuSO4*5"));
        run(f, QStringLiteral("BS"));  // its count 5 becomes 1
        for (int i = 4; i <= 20; ++i) QCOMPARE(f.multiplier(i), 1.0);
        run(f, QStringLiteral("BS"));
        QCOMPARE(f.slotsInUse(), 3);
        QCOMPARE(f.caption(), QStringLiteral("CuSO4"));
    }

    void bracketBackspaceSteps() {
        FormulaEngine f;
        run(f, QStringLiteral("H b) b2 b3"));
        QCOMPARE(f.multiplier(1), 23.0);
        QCOMPARE(f.multiplier(0), 23.0);
        run(f, QStringLiteral("BS"));
        QCOMPARE(f.slot(2).count.value(), 1);
        QCOMPARE(f.multiplier(1), 1.0);
        run(f, QStringLiteral("BS"));
        QCOMPARE(f.slotsInUse(), 1);
        QCOMPARE(f.caption(), QStringLiteral("H"));
    }

    void factorZeroWithdrawnExactly() {
        FormulaEngine f;
        run(f, QStringLiteral("b3 K b[ Fe b( C N b) b6"));
        const auto before = f.multipliers();
        run(f, QStringLiteral("b] k0 k0"));
        for (int i = 3; i <= 8; ++i) QCOMPARE(f.multiplier(i), 0.0);
        QCOMPARE(f.molecularMass(), 3 * 39.0983);  // K stays outside the square bracket
        // The count 00 is no count above 1: Backspace removes the bracket.
        run(f, QStringLiteral("BS"));
        QCOMPARE(f.caption(), QStringLiteral("3K[Fe(CN)6"));
        QCOMPARE(f.multipliers(), before);
    }

    void countForms() {
        FormulaEngine f;
        run(f, QStringLiteral("H k0 k0 k7"));
        QVERIFY(f.slot(1).count.isDigits());
        QCOMPARE(f.slot(1).count.text(), QStringLiteral("007"));
        QCOMPARE(f.slot(1).count.value(), 7);
        // The next click rebuilds the text: the digits stay as typed.
        run(f, QStringLiteral("O"));
        QCOMPARE(f.caption(), QStringLiteral("H007O"));
        // Rule 1 hides a count whose value is 1, also a typed 01.
        run(f, QStringLiteral("k0 k1"));
        QCOMPARE(f.caption(), QStringLiteral("H007O01"));
        run(f, QStringLiteral("N"));
        QCOMPARE(f.caption(), QStringLiteral("H007ON"));
        // A click on the same element after typed digits counts on from their value.
        run(f, QStringLiteral("k1 k2 N"));
        QCOMPARE(f.caption(), QStringLiteral("H007ON13"));
        QVERIFY(!f.slot(3).count.isDigits());
    }

    void longCounts() {
        FormulaEngine f;
        run(f, QStringLiteral("H b9 b9 b9 b9 b9 b9 b9 b9 b9 b9 b9"));
        QCOMPARE(f.caption(), QStringLiteral("H99999999999"));
        QCOMPARE(FormulaEngine::formatMr(f.molecularMass()), QStringLiteral("100,793,999,998.992065"));
        // Digits past the twelfth are ignored.
        for (int k = 0; k < 300; ++k) run(f, QStringLiteral("k9"));
        QCOMPARE(f.slot(1).count.text(), QStringLiteral("999999999999"));
        // Stacked brackets of long counts stay finite.
        for (int k = 0; k < 18; ++k) run(f, QStringLiteral("b) b9 b9 b9 b9 b9 b9 b9 b9 b9 b9 b9 b9 b9"));
        QCOMPARE(f.slotsInUse(), 19);
        QVERIFY(std::isfinite(f.molecularMass()));
        QVERIFY(f.molecularMass() > 1e200);
        QVERIFY(!FormulaEngine::formatMr(f.molecularMass()).contains(u'e'));
    }

    void slotLimit() {
        FormulaEngine f;
        const QStringList alternate = {QStringLiteral("H"), QStringLiteral("O")};
        int messages = 0;
        for (int k = 0; k < 18; ++k) messages += run(f, alternate[k % 2]).messages;
        QCOMPARE(f.slotsInUse(), 18);
        QCOMPARE(messages, 0);
        // The 19th slot comes without the message ...
        QCOMPARE(run(f, QStringLiteral("H")).messages, 0);
        QCOMPARE(f.slotsInUse(), 19);
        // ... every click at 19 slots brings it, also one that raises a count.
        Run r = run(f, QStringLiteral("H"));
        QCOMPARE(r.messages, 1);
        QCOMPARE(f.slotsInUse(), 19);
        QCOMPARE(f.slot(19).count.value(), 2);
        r = run(f, QStringLiteral("O"));
        QCOMPARE(r.messages, 1);
        QCOMPARE(f.slotsInUse(), 20);
        // At 20 slots clicks change nothing and the other buttons are ignored.
        const QString full = f.caption();
        r = run(f, QStringLiteral("N b( b* b] k_ k*"));
        QCOMPARE(r.messages, 0);
        QCOMPARE(f.slotsInUse(), 20);
        QCOMPARE(f.caption(), full);
        // Digits still act on the last slot.
        run(f, QStringLiteral("b4"));
        QCOMPARE(f.caption(), full + QStringLiteral("4"));
        QCOMPARE(f.slotsInUse(), 20);
    }

    void fontRule_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("35 characters, click") << 35 << "O" << false;
        QTest::newRow("36 characters, click") << 36 << "O" << true;
        QTest::newRow("35 characters, digit") << 35 << "k3" << false;
        QTest::newRow("36 characters, digit") << 36 << "b3" << true;
        QTest::newRow("36 characters, bracket only appends") << 36 << "b(" << false;
    }
    void fontRule() {
        QFETCH(int, length);
        QFETCH(QString, next);
        QFETCH(bool, shrinks);
        FormulaEngine f;
        // Three element slots with up to eleven digits each: 36 characters, or 35.
        const QStringList parts = {QStringLiteral("H"), QStringLiteral("N"), QStringLiteral("H")};
        int left = length;
        for (const QString& p : parts) {
            run(f, p);
            const int take = std::min(11, left - 1);
            for (int d = 0; d < take; ++d) run(f, QStringLiteral("k1"));
            left -= 1 + take;
        }
        QCOMPARE(f.caption().size(), length);
        const Run r = run(f, next);
        QCOMPARE(r.last.shrinkFont, shrinks);
        QVERIFY(run(f, QStringLiteral("CLR")).last.restoreFont);
    }

    void numberFormat_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const QLocale cs(QLocale::Czech);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("water, English") << en << 18.01528 << "18.015280";
        QTest::newRow("water, Czech") << cs << 18.01528 << "18,015280";
        QTest::newRow("zero, Czech") << cs << 0.0 << "0,000000";
        QTest::newRow("below one keeps its leading zero") << cs << 0.5 << "0,500000";
        QTest::newRow("thousands, English") << en << 1234.5 << "1,234.500000";
        QTest::newRow("thousands, Czech") << cs << 1234.5 << QStringLiteral("1\u00A0234,500000");
    }
    void numberFormat() {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        QCOMPARE(FormulaEngine::formatMr(value), text);
    }

    void agreesWithTheFormulaText() {
        // Formulas entered as a user would, weighed again from their text alone.
        Generator gen(20261222);
        for (int n = 0; n < 3000; ++n) {
            const Generated g = gen.next();
            FormulaEngine f;
            for (const QString& w : g.words) step(f, w);
            const QByteArray what = (g.words.join(u' ') + QStringLiteral(" -> ") + g.text).toUtf8();
            QVERIFY2(f.caption() == g.text, what.constData());
            Reference ref(g.text);
            const double expected = ref.formula();
            QVERIFY2(ref.ok(), what.constData());
            QVERIFY2(std::abs(f.molecularMass() - expected) <= 1e-9 * std::max(1.0, expected), what.constData());
        }
    }

    void randomWalk_data() {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 1") << quint64(1);
        QTest::newRow("seed 42") << quint64(42);
        QTest::newRow("seed 2026") << quint64(2026);
    }
    void randomWalk() {
        QFETCH(quint64, seed);
        std::mt19937_64 rnd(seed);
        auto pick = [&](int n) { return int(rnd() % quint64(n)); };
        static const QStringList elements = {QStringLiteral("H"), QStringLiteral("O"), QStringLiteral("Cm"),
                                             QStringLiteral("Bk"), QStringLiteral("Fe"), QStringLiteral("Lr")};
        static const QRegularExpression sixDecimals(QStringLiteral("^\\d{1,3}(,\\d{3})*\\.\\d{6}$"));
        FormulaEngine f;
        std::array<std::optional<Prefix>, FormulaEngine::SlotCount> frozen{};  // slots 0..level when slot level+1 came
        for (int stepNo = 0; stepNo < 20000; ++stepNo) {
            QString word;
            const int a = pick(100);
            if (a < 25) word = elements[pick(int(elements.size()))];
            else if (a < 50) word = QStringLiteral("b") + QStringLiteral("0123456789*()[]")[pick(15)];
            else if (a < 68) word = QStringLiteral("k%1").arg(pick(pick(3) ? 3 : 10));
            else if (a < 71) word = QStringLiteral("k_");
            else if (a < 75) word = QStringLiteral("k*");
            else if (a < 97) word = QStringLiteral("BS");
            else if (a < 98) word = QStringLiteral("CLR");
            else word = QStringLiteral("click elsewhere");

            const int mrBefore = f.slotsInUse();
            const QString captionBefore = f.caption();
            const bool spaceLast = f.slot(mrBefore).kind == FormulaEngine::Kind::Space;
            FormulaEngine::Output out;
            if (word == u"click elsewhere") f.clearKey();
            else out = step(f, word);
            const QByteArray where = QStringLiteral("step %1 (%2)").arg(stepNo).arg(word).toUtf8();

            QVERIFY2(f.slotsInUse() >= 0 && f.slotsInUse() <= FormulaEngine::MaxSlots, where.constData());
            const double mr = f.molecularMass();
            QVERIFY2(std::isfinite(mr) && mr >= 0, where.constData());
            const QString shown = FormulaEngine::formatMr(mr);
            QVERIFY2(sixDecimals.match(shown).hasMatch(), (where + " " + shown.toUtf8()).constData());
            QVERIFY2(std::abs(mr - tableMr(f)) <= 1e-9 * std::max(1.0, mr), where.constData());
            for (int i = 0; i <= 20; ++i) QVERIFY2(f.multiplier(i) >= 0, where.constData());

            // The caption follows its rule for each kind of input.
            const bool full = mrBefore == FormulaEngine::MaxSlots;
            const bool digit = word.size() == 2 && word[1].isDigit();
            QString expected = captionBefore;
            if (word == u"CLR") expected.clear();
            else if (digit) expected = f.text(true);
            else if (word == u"BS") expected = mrBefore > 0 ? f.text(false) : captionBefore;
            else if (word[0].isUpper()) expected = full ? captionBefore : f.text(false);
            else if (word == u"k_") expected = full || spaceLast ? captionBefore : captionBefore + u' ';
            else if (word.startsWith(u'b') || word == u"k*") expected = full ? captionBefore : captionBefore + word[1];
            QVERIFY2(f.caption() == expected,
                     (where + " " + f.caption().toUtf8() + " / " + expected.toUtf8()).constData());

            // A published result is the Mr as shown, or 0 for a formula of no element.
            if (out.clipboard) QVERIFY2(*out.clipboard == shown, where.constData());
            if (out.result && word != u"CLR" && *out.result != u"0") QVERIFY2(*out.result == shown, where.constData());

            // Removing a slot gives back the slots below it exactly as they were
            // when it was added: texts, counts and multipliers.
            if (word == u"CLR") frozen.fill(std::nullopt);
            for (int level = mrBefore; level < f.slotsInUse(); ++level) frozen[std::size_t(level)] = prefixOf(f, level);
            if (f.slotsInUse() < mrBefore && frozen[std::size_t(f.slotsInUse())]) {
                const Prefix now = prefixOf(f, f.slotsInUse());
                const Prefix& then = *frozen[std::size_t(f.slotsInUse())];
                QVERIFY2(now.texts == then.texts, where.constData());
                QVERIFY2(now.counts.mid(1) == then.counts.mid(1), where.constData());
                QVERIFY2(now.multipliers.mid(1) == then.multipliers.mid(1), where.constData());
            }
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
