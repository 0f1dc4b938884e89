// The moment-of-truth test: given an element's relative atomic mass, the
// player types its Czech name and symbol and clicks its cell. Seven right
// answers win a game, two wrong ones lose it. The engine holds the board,
// the question and the counts and judges the answers; the window paints.
#pragma once

#include "quiz/deska.h"

#include <QString>
#include <functional>

namespace velora {

class CTHra {
public:
    using Nahoda = std::function<double()>;  // uniform in [0, 1)

    static constexpr int kVyhra = 7;   // right answers that win
    static constexpr int kProhra = 2;  // wrong answers that lose

    explicit CTHra(Nahoda nahoda);

    const Deska& deska() const { return deska_; }
    Deska& deska() { return deska_; }

    int T() const { return t_; }
    int dobre() const { return dobre_; }
    int spatne() const { return spatne_; }
    bool vyhra() const { return dobre_ >= kVyhra; }
    bool prohra() const { return spatne_ >= kProhra; }
    bool skoncila() const { return vyhra() || prohra(); }

    // A new game: counts 0 and every cell open (the caller paints the series).
    void novaHra();

    // The next question: an open cell of 11..83, neither 43 nor 61, at least
    // 4 away from the previous question. Sets tmpTestZn to it.
    int CT(int& tmpTestZn);

    // Why typed input cannot be judged yet.
    enum class Chyba { Zadna, ChybiNazev, KratkyNazev, ChybiZnacka, DlouhaZnacka };
    // Checks in order; lengths count every character, blanks included.
    static Chyba zkontroluj(const QString& nazev, const QString& znacka);
    // The report for CT_err: CR LF, the message, CR LF.
    static QString zprava(Chyba c);

    // The symbol as a click reads it: first character in capitals, the rest small.
    static QString velikostZnacky(const QString& znacka);
    // The symbol on leaving its box: one character in capitals, two as "Xy",
    // other lengths unchanged.
    static QString znackaPriOdchodu(const QString& znacka);
    // The first n characters.
    static QString zacatek(const QString& s, int n);
    // The typed name as compared: small ó folded to o, trimmed, in small letters.
    static QString slozenyNazev(const QString& nazev);
    // Characters (code points), not UTF-16 units.
    static int delka(const QString& s);

    struct Odpoved {
        bool spravne = false;
        bool nemozne = false;  // a left-out or an uncovered cell was clicked
        QString chyba;         // new caption of CT_err; empty when name and symbol were right
    };
    // Judges an answer that passed zkontroluj: cell i, the name and the symbol
    // as typed (the symbol already through velikostZnacky), the shown mass.
    Odpoved odpovez(int i, const QString& nazev, const QString& znacka, const QString& arText);

private:
    bool vhodna(int z, int predchozi) const;

    Nahoda nahoda_;
    Deska deska_;
    int t_ = 0;
    int dobre_ = 0;
    int spatne_ = 0;
};

}  // namespace velora
