#include "formula.h"

#include <QLocale>

namespace velora {

// --- Quantity -------------------------------------------------------------------

Quantity Quantity::number(qint64 n) {
    Quantity p;
    p.form_ = Form::Number;
    p.value_ = n;
    return p;
}

Quantity Quantity::digits(const QString& typed) {
    Quantity p;
    p.form_ = Form::Digits;
    p.digits_ = typed;
    qint64 v = 0;
    for (QChar c : typed) v = v * 10 + (c.unicode() - '0');
    p.value_ = v;
    return p;
}

bool Quantity::present() const {
    switch (form_) {
        case Form::Empty: return false;
        case Form::Number: return value_ != 0;
        case Form::Digits: return !digits_.isEmpty();
    }
    return false;
}

QString Quantity::text() const {
    switch (form_) {
        case Form::Empty: return {};
        case Form::Number: return QString::number(value_);
        case Form::Digits: return digits_;
    }
    return {};
}

Quantity Quantity::appended(int d) const {
    const QString old = text();
    if (old.size() >= FormulaEngine::MaxDigits) return *this;
    return digits(old + QChar(u'0' + d));
}

// --- FormulaEngine -----------------------------------------------------------------

namespace {

FormulaEngine::Kind kindOf(QChar c) {
    switch (c.unicode()) {
        case u'(': return FormulaEngine::Kind::Open;
        case u')': return FormulaEngine::Kind::Close;
        case u'[': return FormulaEngine::Kind::OpenSquare;
        case u']': return FormulaEngine::Kind::CloseSquare;
        case u'*': return FormulaEngine::Kind::Separator;
        case u' ': return FormulaEngine::Kind::Space;
        default: return FormulaEngine::Kind::Blank;
    }
}

constexpr char16_t kButtonCharacters[15] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                        u'8', u'9', u'*', u'(', u')', u'[', u']'};

// The caption shrinks once it grows past this many characters.
constexpr int kShrinkAfter = 35;

}  // namespace

const QString& FormulaEngine::tooLongMessage() {
    static const QString t = QStringLiteral(" Vzorec nemůže být delší! ");
    return t;
}

QString FormulaEngine::formatMr(double mr) { return QLocale().toString(mr, 'f', 6); }

std::array<double, FormulaEngine::SlotCount> FormulaEngine::multipliers() const {
    std::array<double, SlotCount> m{};
    // The coefficient of each part: the leading one (digits typed into a
    // slot 1 without text) up to the first separator, then each separator's
    // own count. Slots past those in use carry on the last part's coefficient.
    double coef = 1.0;
    if (used_ >= 1 && slots_[1].kind == Kind::Blank && !slots_[1].count.isEmpty())
        coef = double(slots_[1].count.value());
    for (int i = 0; i < SlotCount; ++i) {
        const Slot& s = slots_[std::size_t(i)];
        if (i >= 1 && i <= used_ && s.kind == Kind::Separator)
            coef = s.count.present() ? double(s.count.value()) : 1.0;
        m[std::size_t(i)] = coef;
    }
    // Each closing bracket with a count multiplies the slots back to its
    // opening bracket (included), or to slot 0 when there is none.
    for (int j = 1; j <= used_; ++j) {
        const Slot& s = slots_[std::size_t(j)];
        if ((s.kind != Kind::Close && s.kind != Kind::CloseSquare) || !s.count.present()) continue;
        const Kind open = s.kind == Kind::Close ? Kind::Open : Kind::OpenSquare;
        const double f = double(s.count.value());
        for (int k = j - 1; k >= 0; --k) {
            m[std::size_t(k)] *= f;
            if (slots_[std::size_t(k)].kind == open) break;
        }
    }
    return m;
}

double FormulaEngine::multiplier(int i) const {
    if (i < 0 || i >= SlotCount) return 1.0;
    return multipliers()[std::size_t(i)];
}

double FormulaEngine::molecularMass() const {
    const auto m = multipliers();
    double sum = 0.0;
    for (int i = 1; i <= used_; ++i) {
        const Slot& s = slots_[std::size_t(i)];
        if (s.atomicMass) sum += m[std::size_t(i)] * (double(s.count.value()) * *s.atomicMass);
    }
    return sum;
}

QString FormulaEngine::text(bool rule2) const {
    QString out;
    for (int i = 1; i <= used_; ++i) {
        const Slot& s = slots_[std::size_t(i)];
        out += s.text;
        if (s.count.isEmpty()) continue;
        const bool hidden = (rule2 && i == used_) ? !typing_ : s.count.value() == 1;
        if (!hidden) out += s.count.text();
    }
    return out;
}

FormulaEngine::Output FormulaEngine::publish(Output out) const {
    const QString t = formatMr(molecularMass());
    out.result = t;
    out.clipboard = t;
    return out;
}

void FormulaEngine::removeLast() {
    slots_[std::size_t(used_)] = Slot{};
    --used_;
}

FormulaEngine::Output FormulaEngine::clear() {
    Output out;
    out.restoreFont = true;
    out.result = QStringLiteral("0");
    caption_.clear();
    slots_.fill(Slot{});
    used_ = 0;
    return out;
}

FormulaEngine::Output FormulaEngine::addElement(int z, const QString& symbol, double ar) {
    if (used_ >= MaxSlots) return {};
    typing_ = false;
    Output out;
    out.tooLong = used_ == MaxSlots - 1;
    out.shrinkFont = caption_.size() > kShrinkAfter;
    // The same element, not merely the same mass: curium then berkelium
    // (both 247) is CmBk.
    Slot& last = slots_[std::size_t(used_)];
    if (last.kind == Kind::Element && last.protonNumber == z) {
        last.count = Quantity::number(last.count.value() + 1);
    } else {
        ++used_;
        Slot& s = slots_[std::size_t(used_)];
        s.kind = Kind::Element;
        s.text = symbol;
        s.atomicMass = ar;
        s.protonNumber = z;
        s.count = Quantity::number(s.count.value() + 1);
    }
    caption_ = text(false);
    return publish(out);
}

FormulaEngine::Output FormulaEngine::button(int n) {
    if (n < 0 || n > 14) return {};
    if (used_ == 0) used_ = 1;  // slot 1 becomes the coefficient or stays blank
    if (n <= 9) {
        Quantity& c = slots_[std::size_t(used_)].count;
        if (n == 0) {
            // A first 0 after an element or a closing bracket shows the 1.
            if (!(c.value() == 1 && !typing_)) c = c.appended(0);
        } else {
            c = typing_ ? c.appended(n) : Quantity::number(n);
        }
        typing_ = true;
        return recompute();
    }
    if (used_ >= MaxSlots) return {};
    const QChar z(kButtonCharacters[n]);
    ++used_;
    Slot& s = slots_[std::size_t(used_)];
    s.kind = kindOf(z);
    s.text = QString(z);
    s.atomicMass.reset();
    s.count = (s.kind == Kind::Close || s.kind == Kind::CloseSquare) ? Quantity::number(1) : Quantity{};
    caption_ += z;
    typing_ = false;
    return {};
}

FormulaEngine::Output FormulaEngine::keyDigit(int d) {
    if (d < 0 || d > 9) return {};
    // On an empty formula the digits go to slot 0, which is never shown.
    Quantity& c = slots_[std::size_t(used_)].count;
    c = typing_ ? c.appended(d) : Quantity::number(d);
    typing_ = true;
    return recompute();
}

FormulaEngine::Output FormulaEngine::keySpace() {
    if (used_ >= MaxSlots || slots_[std::size_t(used_)].kind == Kind::Space) return {};
    ++used_;
    Slot& s = slots_[std::size_t(used_)];
    s = Slot{};
    s.kind = Kind::Space;
    s.text = QStringLiteral(" ");
    caption_ += u' ';
    typing_ = false;
    return {};
}

FormulaEngine::Output FormulaEngine::keyStar() {
    if (used_ >= MaxSlots) return {};
    ++used_;
    Slot& s = slots_[std::size_t(used_)];
    s = Slot{};
    s.kind = Kind::Separator;
    s.text = QStringLiteral("*");
    caption_ += u'*';
    return {};
}

FormulaEngine::Output FormulaEngine::keyBackspace() {
    if (used_ <= 0) return {};
    Slot& s = slots_[std::size_t(used_)];
    switch (s.kind) {
        case Kind::Open:
        case Kind::OpenSquare: removeLast(); break;
        case Kind::Blank: break;  // the coefficient or blank slot 1 stays
        default:
            // The factor of a bracket or separator goes with its count.
            if (s.count.value() > 1)
                s.count = Quantity::number(1);
            else
                removeLast();
            break;
    }
    caption_ = text(false);
    Output out = publish({});
    // A formula without a single element shows 0, as an empty one does.
    bool element = false;
    for (int i = 1; i <= used_ && !element; ++i) element = slots_[std::size_t(i)].atomicMass.has_value();
    if (slots_[1].kind == Kind::Blank && !element) out.result = QStringLiteral("0");
    typing_ = false;
    return out;
}

FormulaEngine::Output FormulaEngine::recompute() {
    Output out;
    out.shrinkFont = caption_.size() > kShrinkAfter;
    caption_ = text(true);
    return publish(out);
}

}  // namespace velora
