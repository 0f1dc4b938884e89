/*
 * Keeps a chemical formula as a row of slots and computes its relative molecular mass. Slots 1 to
 * mr_ hold an element, bracket, separator, space or leading coefficient, each with an optional
 * count, and slot 0 only catches digits typed before anything else. Clicks and keys change the
 * slots; calls that can alter the mass go on through hodnota and publish, which hand the new
 * number back in a Vystup for the caller to display. tmpKey_ links successive calls: while it is
 * set, the next digit extends the count instead of replacing it.
 */
#include "chem/vzorec.h"

#include <QLocale>

namespace velora {

// --- Pocet -------------------------------------------------------------------

Pocet Pocet::cislo(qint64 n) {
    Pocet p;
    p.form_ = Form::Number;
    p.value_ = n;
    return p;
}

Pocet Pocet::cislice(const QString& digits) {
    Pocet p;
    p.form_ = Form::Digits;
    p.digits_ = digits;
    qint64 v = 0;
    for (QChar c : digits) v = v * 10 + (c.unicode() - '0');
    p.value_ = v;
    return p;
}

// Zero is judged by form: a Number of 0 counts as absent, so nasobky ignores it as a factor, while
// typed Digits count as present even when their value is 0.
bool Pocet::present() const {
    switch (form_) {
        case Form::Empty: return false;
        case Form::Number: return value_ != 0;
        case Form::Digits: return !digits_.isEmpty();
    }
    return false;
}

QString Pocet::text() const {
    switch (form_) {
        case Form::Empty: return {};
        case Form::Number: return QString::number(value_);
        case Form::Digits: return digits_;
    }
    return {};
}

// The result is always in Digits form, so a Number 1 followed by 2 becomes "12". At MaxCislic
// characters further digits are ignored.
Pocet Pocet::appended(int d) const {
    const QString old = text();
    if (old.size() >= Formula::MaxCislic) return *this;
    return cislice(old + QChar(u'0' + d));
}

// --- Formula -----------------------------------------------------------------

namespace {

Formula::Druh druhZnaku(QChar c) {
    switch (c.unicode()) {
        case u'(': return Formula::Druh::Open;
        case u')': return Formula::Druh::Close;
        case u'[': return Formula::Druh::OpenSquare;
        case u']': return Formula::Druh::CloseSquare;
        case u'*': return Formula::Druh::Separator;
        case u' ': return Formula::Druh::Space;
        default: return Formula::Druh::Blank;
    }
}

// Indexed by button number, so the order must match the captions MrMode gives its buttons.
constexpr char16_t kZnakTlacitka[15] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                        u'8', u'9', u'*', u'(', u')', u'[', u']'};

// The caption shrinks once it grows past this many characters.
constexpr int kDelkaPisma = 35;

}  // namespace

const QString& Formula::tooLongMessage() {
    static const QString t = QStringLiteral(" Vzorec nemůže být delší! ");
    return t;
}

// The decimal separator follows the default locale, on the clipboard as well as on screen.
QString Formula::formatMr(double mr) { return QLocale().toString(mr, 'f', 6); }

// Returns the factor of each slot, its part's coefficient times the counts of the brackets around
// it. For 2Ca(OH)2 the slots are 2, Ca, (, O, H, ): all start at 2, then the closing bracket
// doubles slots 5 back to 3, so Ca has 2 while O and H have 4.
std::array<double, Formula::PocetSlotu> Formula::nasobky() const {
    std::array<double, PocetSlotu> m{};
    // The coefficient of each part: the leading one (digits typed into a
    // slot 1 without text) up to the first separator, then each separator's
    // own count. Slots past mr carry on the last part's coefficient.
    double coef = 1.0;
    if (mr_ >= 1 && slots_[1].druh == Druh::Blank && !slots_[1].PocetVz.isEmpty())
        coef = double(slots_[1].PocetVz.value());
    for (int i = 0; i < PocetSlotu; ++i) {
        // In CuSO4*5H2O the separator in slot 4 holds 5, so H and O in slots 5 and 6 get 5 and the
        // slots before it keep 1.
        const Slot& s = slots_[std::size_t(i)];
        if (i >= 1 && i <= mr_ && s.druh == Druh::Separator)
            coef = s.PocetVz.present() ? double(s.PocetVz.value()) : 1.0;
        m[std::size_t(i)] = coef;
    }
    // Each closing bracket with a count multiplies the slots back to its
    // opening bracket (included), or to slot 0 when there is none.
    for (int j = 1; j <= mr_; ++j) {
        const Slot& s = slots_[std::size_t(j)];
        if ((s.druh != Druh::Close && s.druh != Druh::CloseSquare) || !s.PocetVz.present()) continue;
        const Druh open = s.druh == Druh::Close ? Druh::Open : Druh::OpenSquare;
        const double f = double(s.PocetVz.value());
        for (int k = j - 1; k >= 0; --k) {
            m[std::size_t(k)] *= f;
            if (slots_[std::size_t(k)].druh == open) break;
        }
    }
    return m;
}

double Formula::NasobVz(int i) const {
    if (i < 0 || i >= PocetSlotu) return 1.0;
    return nasobky()[std::size_t(i)];
}

double Formula::hodnota() const {
    const auto m = nasobky();
    double sum = 0.0;
    for (int i = 1; i <= mr_; ++i) {
        const Slot& s = slots_[std::size_t(i)];
        if (s.ArVz) sum += m[std::size_t(i)] * (double(s.PocetVz.value()) * *s.ArVz);
    }
    return sum;
}

// A count of 1 is normally hidden. With rule2 the last slot shows its count whenever digits are
// being typed, so H and then 1 reads H1; adding O rebuilds the caption without rule2 and gives HO.
QString Formula::text(bool rule2) const {
    QString out;
    for (int i = 1; i <= mr_; ++i) {
        const Slot& s = slots_[std::size_t(i)];
        out += s.ZnakVz;
        if (s.PocetVz.isEmpty()) continue;
        const bool hidden = (rule2 && i == mr_) ? !tmpKey_ : s.PocetVz.value() == 1;
        if (!hidden) out += s.PocetVz.text();
    }
    return out;
}

Formula::Vystup Formula::publish(Vystup out) const {
    const QString t = formatMr(hodnota());
    out.result = t;
    out.clipboard = t;
    return out;
}

void Formula::removeLast() {
    // The slot must be emptied, because addElement adds 1 to whatever count it finds in the next
    // slot; a leftover 2 would make a new atom count 3.
    slots_[std::size_t(mr_)] = Slot{};
    --mr_;
}

// Sets no clipboard text, so the mass copied last stays there.
Formula::Vystup Formula::clear() {
    Vystup out;
    out.restoreFont = true;
    out.result = QStringLiteral("0");
    caption_.clear();
    slots_.fill(Slot{});
    mr_ = 0;
    return out;
}

Formula::Vystup Formula::addElement(int z, const QString& symbol, double ar) {
    if (mr_ >= MaxSlotu) return {};
    tmpKey_ = false;
    Vystup out;
    // Both flags are taken before the atom is added: the click that starts with MaxSlotu - 1 slots
    // in use raises the message and still adds its atom.
    out.tooLong = mr_ == MaxSlotu - 1;
    out.shrinkFont = caption_.size() > kDelkaPisma;
    // The same element, not merely the same mass: curium then berkelium
    // (both 247) is CmBk.
    Slot& last = slots_[std::size_t(mr_)];
    if (last.druh == Druh::Element && last.Z == z) {
        // A typed count goes up as well: H, 3, H gives H4.
        last.PocetVz = Pocet::cislo(last.PocetVz.value() + 1);
    } else {
        ++mr_;
        Slot& s = slots_[std::size_t(mr_)];
        s.druh = Druh::Element;
        s.ZnakVz = symbol;
        s.ArVz = ar;
        s.Z = z;
        s.PocetVz = Pocet::cislo(s.PocetVz.value() + 1);
    }
    caption_ = text(false);
    return publish(out);
}

Formula::Vystup Formula::button(int n) {
    if (n < 0 || n > 14) return {};
    if (mr_ == 0) mr_ = 1;  // slot 1 becomes the coefficient or stays blank
    // Digits change the current slot and need no new one, so they are accepted even when the
    // formula is full.
    if (n <= 9) {
        Pocet& c = slots_[std::size_t(mr_)].PocetVz;
        if (n == 0) {
            // A first 0 after an element or a closing bracket shows the 1.
            if (!(c.value() == 1 && !tmpKey_)) c = c.appended(0);
        } else {
            c = tmpKey_ ? c.appended(n) : Pocet::cislo(n);
        }
        tmpKey_ = true;
        return VypocetMr();
    }
    if (mr_ >= MaxSlotu) return {};
    const QChar z(kZnakTlacitka[n]);
    ++mr_;
    Slot& s = slots_[std::size_t(mr_)];
    s.druh = druhZnaku(z);
    s.ZnakVz = QString(z);
    s.ArVz.reset();
    // A closing bracket starts at 1, which stays hidden until a digit replaces it; the other signs
    // start without a count.
    s.PocetVz = (s.druh == Druh::Close || s.druh == Druh::CloseSquare) ? Pocet::cislo(1) : Pocet{};
    caption_ += z;
    tmpKey_ = false;
    // No result is published, since a fresh bracket or separator does not change the sum.
    return {};
}

Formula::Vystup Formula::keyDigit(int d) {
    if (d < 0 || d > 9) return {};
    // On an empty formula the digits go to slot 0, which is never shown.
    Pocet& c = slots_[std::size_t(mr_)].PocetVz;
    // After H, the keys 1 and 2 first replace the count with 1 and then extend it to 12.
    c = tmpKey_ ? c.appended(d) : Pocet::cislo(d);
    tmpKey_ = true;
    return VypocetMr();
}

// A space takes a slot of its own, so H, space, H stays two atoms apart instead of becoming H2. A
// second space in a row is ignored.
Formula::Vystup Formula::keySpace() {
    if (mr_ >= MaxSlotu || slots_[std::size_t(mr_)].druh == Druh::Space) return {};
    ++mr_;
    Slot& s = slots_[std::size_t(mr_)];
    s = Slot{};
    s.druh = Druh::Space;
    s.ZnakVz = QStringLiteral(" ");
    caption_ += u' ';
    tmpKey_ = false;
    return {};
}

Formula::Vystup Formula::keyStar() {
    if (mr_ >= MaxSlotu) return {};
    ++mr_;
    Slot& s = slots_[std::size_t(mr_)];
    s = Slot{};
    s.druh = Druh::Separator;
    s.ZnakVz = QStringLiteral("*");
    caption_ += u'*';
    return {};
}

Formula::Vystup Formula::keyBackspace() {
    if (mr_ <= 0) return {};
    Slot& s = slots_[std::size_t(mr_)];
    switch (s.druh) {
        case Druh::Open:
        case Druh::OpenSquare: removeLast(); break;
        case Druh::Blank: break;  // the coefficient or blank slot 1 stays
        default:
            // The factor of a bracket or separator goes with its count.
            if (s.PocetVz.value() > 1)
                s.PocetVz = Pocet::cislo(1);
            else
                removeLast();
            break;
    }
    caption_ = text(false);
    Vystup out = publish({});
    // A formula without a single element shows 0, as an empty one does.
    bool element = false;
    for (int i = 1; i <= mr_ && !element; ++i) element = slots_[std::size_t(i)].ArVz.has_value();
    // Only the displayed result is replaced; the clipboard text keeps its six decimals.
    if (slots_[1].druh == Druh::Blank && !element) out.result = QStringLiteral("0");
    // The next digit must start a new count: H12, Backspace, 3 gives H3, where a flag still set
    // would give H13.
    tmpKey_ = false;
    return out;
}

// Callers set tmpKey_ first, as text(true) would otherwise hide the count just typed.
Formula::Vystup Formula::VypocetMr() {
    Vystup out;
    out.shrinkFont = caption_.size() > kDelkaPisma;
    caption_ = text(true);
    return publish(out);
}

}  // namespace velora
