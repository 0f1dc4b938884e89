#include "chem/konfigurace.h"

namespace velora {

namespace {

// Left edge of the strip and the steps along it, in twips.
constexpr int ZacatekRady = 1560;
constexpr int OdsazeniNazvu = 20;   // name label past the start of its subshell
constexpr int SirkaNazvu = 300;     // first box past the start of its subshell
constexpr int KrokBoxu = 235;       // boxes are 255 wide, so borders overlap

// The number a count field starts with, as the field is read for display:
// leading blanks, an optional sign, digits; anything else counts as 0.
int cisloPole(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    bool zaporne = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) zaporne = s[i++] == u'-';
    int n = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        n = n * 10 + (s[i].unicode() - u'0');
        if (n > 1000) break;  // no subshell holds more; keeps the loops short
    }
    return zaporne ? -n : n;
}

// The first ten colon-terminated fields; text after the last colon is no field.
std::array<QString, PocetKonfig + 1> pole(const QString& text) {
    std::array<QString, PocetKonfig + 1> out{};
    qsizetype start = 0;
    for (int n = 1; n <= PocetKonfig; ++n) {
        const qsizetype pos = text.indexOf(u':', start);
        if (pos < 0) break;
        out[n] = text.mid(start, pos - start);
        start = pos + 1;
    }
    return out;
}

// One subshell: its name label at index j, then x boxes holding d electrons;
// p moves past the last box. Labels past the twentieth are left out.
void podslupka(KonfRozvrh& r, int j, const QString& nazev, int x, int& p, int d) {
    if (j <= PocetKonf) {
        KonfStitek& n = r.konf[j];
        n.druh = KonfDruh::Nazev;
        n.pismo = KonfPismo::Arial;
        n.size = 9;
        n.bold = true;
        n.height = 210;
        n.top = 450;
        n.barva = KonfBarva::FontColor;
        n.opaque = false;
        n.caption = nazev;
        n.align = Qt::AlignRight;
        n.left = p + OdsazeniNazvu;
    }
    p += SirkaNazvu;

    // First pass: every box gets its place and one up arrow while electrons remain.
    for (int b = 1; b <= x; ++b) {
        const int k = j + b;
        const bool ma = k <= PocetKonf;
        if (ma) {
            KonfStitek& s = r.konf[k];
            s.druh = KonfDruh::Box;
            s.left = p;
            s.border = true;
            s.opaque = true;
        }
        p += KrokBoxu;
        if (d > 0) {
            if (ma) {
                KonfStitek& s = r.konf[k];
                s.pismo = KonfPismo::Sipky;
                s.barva = KonfBarva::Sipky;
                s.caption = QStringLiteral(" ") + QChar(SipkaNahoru);
            }
            --d;
        }
    }
    // Second pass: the down arrows, again from the left.
    for (int b = 1; b <= x; ++b) {
        const int k = j + b;
        if (d > 0) {
            if (k <= PocetKonf) {
                KonfStitek& s = r.konf[k];
                s.pismo = KonfPismo::Sipky;
                s.barva = KonfBarva::Sipky;
                s.caption += QChar(SipkaDolu);
            }
            --d;
        }
    }
}

}  // namespace

int KonfStitek::sipek() const {
    int n = 0;
    for (QChar c : caption)
        if (c == QChar(SipkaNahoru) || c == QChar(SipkaDolu)) ++n;
    return n;
}

int orbitalu(const QString& podslupka) {
    if (podslupka.isEmpty()) return 0;
    switch (podslupka.back().unicode()) {
        case u's': return 1;
        case u'f': return 7;
        case u'd': return 5;
        case u'p': return 3;
        default: return 0;
    }
}

KonfRozvrh rozvrhKonfigurace(const QString& konfigurace) {
    KonfRozvrh r;
    r.konfig = pole(konfigurace);
    int p = ZacatekRady;
    int j = 0;
    for (int k = 1; k <= 7; k += 2) {
        // Each pair takes a name label even when it draws nothing.
        ++j;
        const int d = cisloPole(r.konfig[k + 3]);
        const QString& nazev = r.konfig[k + 2];
        const int x = orbitalu(nazev);
        if (x == 0) continue;
        podslupka(r, j, nazev, x, p, d);
        j += x;
    }
    return r;
}

}  // namespace velora
