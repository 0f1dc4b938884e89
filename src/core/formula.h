// The formula engine of the Mr calculator: a table of 21 slots that the
// user edits one input at a time, with the formula text and the relative
// molecular mass rebuilt after each input. There is no text parser.
//
// What the slots mean, with examples (slot 0 is never shown or summed):
//
//   formula    := [coefficient] part { "*" [count] part }
//   part       := { element [count] | "(" part ")" [count] | "[" part "]" [count] | " " }
//
//   Ca(OH)2      Ca, "(", O, H, ")"2         the 2 multiplies O and H
//   2H2O         (coefficient 2), H2, O      the leading coefficient multiplies
//                                            the part before the first "*"
//   CuSO4*5H2O   Cu, S, O4, "*"5, H2, O      the 5 multiplies the part after "*"
//   K3[Fe(CN)6]  K3, "[", Fe, "(", C, N, ")"6, "]"
//
// A closing bracket reaches back to the nearest opening bracket of its own
// kind, or to slot 0 when there is none, so brackets of one kind do not nest:
// in (A(B)2)3 the 3 multiplies B only. An opening bracket without a closing
// one does nothing; counts after an opening bracket or a space add nothing.
//
// Multipliers are not stored: each slot's multiplier is derived from the
// table whenever it is needed (the coefficient of its part times the counts
// of the closing brackets that reach over it). So withdrawing a factor always
// restores the multipliers exactly, also after a factor of 0, and nothing is
// ever divided.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace velora {

// A slot's count. Its form follows from how it was last set: a number (by
// element clicks or a digit that starts a count), or the text of the typed
// digits, which keeps leading zeros ("02" shows as such and has the value 2).
class Quantity {
public:
    Quantity() = default;
    static Quantity number(qint64 n);
    static Quantity digits(const QString& typed);

    bool isEmpty() const { return form_ == Form::Empty; }
    bool isDigits() const { return form_ == Form::Digits; }
    // The value; an empty count has the value 0.
    qint64 value() const { return value_; }
    // A number other than 0, or a non-empty text of digits.
    bool present() const;
    // As the formula shows it: nothing, the number, or the digits.
    QString text() const;
    // This count's digits followed by d (an empty count gives just d).
    Quantity appended(int d) const;

    bool operator==(const Quantity&) const = default;

private:
    enum class Form { Empty, Number, Digits };
    Form form_ = Form::Empty;
    qint64 value_ = 0;
    QString digits_;
};

class FormulaEngine {
public:
    static constexpr int MaxSlots = 20;               // slots in use at most
    static constexpr int SlotCount = MaxSlots + 1;  // slots 0..20
    // A count takes at most this many digits; further digits are ignored, so
    // that no count and no product of counts can overflow to infinity.
    static constexpr int MaxDigits = 12;

    enum class Kind { Blank, Element, Open, Close, OpenSquare, CloseSquare, Separator, Space };

    struct Slot {
        Kind kind = Kind::Blank;
        QString text;                      // symbol, "(", ")", "[", "]", "*", " " or empty
        Quantity count;
        std::optional<double> atomicMass;  // elements only
        int protonNumber = 0;              // elements only
    };

    // What the view must do after an input, besides showing caption().
    struct Output {
        bool tooLong = false;             // first show " Vzorec nemůže být delší! "
        bool shrinkFont = false;          // Vzorec to 8 points
        bool restoreFont = false;         // Vzorec back to 10 points when below
        std::optional<QString> result;    // new text of the Mr box
        std::optional<QString> clipboard; // new text of the system clipboard
    };

    static const QString& tooLongMessage();

    // Mr with exactly six decimals in the default locale's format.
    static QString formatMr(double mr);

    // --- inputs ---------------------------------------------------------------
    // The clear button and leaving the mode.
    Output clear();
    // A click on the cell of element z (shown as symbol, weighing ar); a
    // click on the element of the last slot raises its count. Ignored with
    // 20 slots in use.
    Output addElement(int z, const QString& symbol, double ar);
    // Formula button n: digits 0..9, "*" (10), "(" (11), ")" (12), "[" (13), "]" (14).
    Output button(int n);
    // Keyboard: a digit, the space bar, the separator key, Backspace.
    Output keyDigit(int d);
    Output keySpace();
    Output keyStar();
    Output keyBackspace();
    // Every click on an element cell ends the typing of a count.
    void clearKey() { typing_ = false; }

    // --- state ----------------------------------------------------------------
    // Slots in use.
    int slotsInUse() const { return used_; }
    // Whether a count is being typed.
    bool isTypingCount() const { return typing_; }
    const Slot& slot(int i) const { return slots_[std::size_t(i)]; }
    // The multiplier of slot i (0..20).
    double multiplier(int i) const;
    std::array<double, SlotCount> multipliers() const;
    // Sum over the slots in use of multiplier x (count x Ar).
    double molecularMass() const;
    // The caption of the formula label as the inputs left it.
    const QString& caption() const { return caption_; }
    // The formula text by rule 1 (counts of 1 hidden) or rule 2 (as rule 1,
    // but the last slot's count shown while a count is being typed).
    QString text(bool rule2) const;

private:
    Output recompute();
    Output publish(Output out) const;
    void removeLast();

    std::array<Slot, SlotCount> slots_{};
    int used_ = 0;
    bool typing_ = false;
    QString caption_;
};

}  // namespace velora
