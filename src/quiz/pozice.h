// The position test: the board, the element asked, the counts and the clock
// of a run. The window paints the board's states and shows the messages; the
// random generator and the monotonic clock come in from outside, so a test
// can repeat a run exactly.
#pragma once

#include "quiz/deska.h"

#include <QString>
#include <functional>
#include <optional>

namespace velora {

// What a completed run gives.
struct VysledekBehu {
    qint64 sekundy = 0;  // from the first answer to the last
    int dobre = 0;
    int spatne = 0;
    int pocet = 0;  // elements answered (nBody)
    int nPr = 0;    // elements the run asked for
};

// Score S = 10 (t + 5 w^1.5) / nPr^1.5; lower is better.
double skore(qint64 sekundy, int spatne, int nPr);
// Share of right answers in per cent, truncated to a tenth.
double procenta(int dobre, int pocet);
// S with exactly two decimals in the regional format, no grouping.
QString skoreText(double s);
// The three lines of the result message, joined by CR LF.
QString zpravaVysledku(const VysledekBehu& v);

// A finite number typed in the regional format, blanks around allowed.
std::optional<double> cisloZTextu(const QString& text);

// The count box on leaving it: nullopt when the text is no number, else the
// whole part clamped to 3..m.
std::optional<int> opravenyPocet(const QString& text, int m);

// The count read at an answer.
struct PocetBehu {
    bool cislo = false;    // false: the text is no number, the click does not count
    int nPr = 0;
    bool prepsat = false;  // the box must show nPr
};
PocetBehu pocetProOdpoved(const QString& text, int nBody, int m);

class PoziceTest {
public:
    using Nahoda = std::function<double()>;  // uniform in [0, 1)
    using Hodiny = std::function<qint64()>;  // monotonic milliseconds

    PoziceTest(Nahoda nahoda, Hodiny hodiny);

    const Deska& deska() const { return deska_; }

    // The tick of a series' check box. Changing it alone changes which
    // elements are asked and the limit, not the board.
    bool zahrnuta(Serie s) const { return s == Serie::Lanthanoidy ? lant_ : act_; }
    void setZahrnuta(Serie s, bool on) { (s == Serie::Lanthanoidy ? lant_ : act_) = on; }
    // Paints a series' unanswered cells by its tick.
    void natriSerii(Serie s) { deska_.natriSerii(s, zahrnuta(s)); }
    // Elements on offer: 75, 89, 95 or 109.
    int limit() const { return 75 + (lant_ ? 14 : 0) + (act_ ? 20 : 0); }

    int T() const { return t_; }
    int dobre() const { return dobre_; }
    int spatne() const { return spatne_; }
    int nBody() const { return dobre_ + spatne_; }

    void vynulujSkore();
    // Every cell open (the entry paints the series afterwards).
    void otevriDesku() { deska_.otevriVse(); }
    // The first element: the pending one when there is one, else one of 1..56.
    int prvniPrvek(int pending);

    struct Odpoved {
        bool spravne = false;
        bool nemozne = false;  // a left-out or an already answered cell was clicked
        bool konec = false;    // the run is complete; vysledek holds it
        VysledekBehu vysledek;
    };
    // Answers the element asked with cell i, counting nPr elements per run.
    // The caller then ends a complete run (vycisti) and asks the next element.
    Odpoved odpovez(int i, int nPr);

    // End of a run: the series by their ticks, every other cell open, counts 0.
    void vycisti();
    // Chooses the next element: an unanswered one of an included series.
    int dalsiPrvek();

private:
    bool vhodny(int z) const;

    Nahoda nahoda_;
    Hodiny hodiny_;
    Deska deska_;
    bool lant_ = false;
    bool act_ = false;
    int t_ = 0;
    int dobre_ = 0;
    int spatne_ = 0;
    qint64 start_ = 0;
};

}  // namespace velora
