/*
 * Runs the quiz on atomic masses: it draws a question, checks the typed text and judges the
 * answer. A round goes from CT, which stores the asked element in t_, through zkontroluj to
 * odpovez, which compares against t_, marks the board and raises one of the two counts. Marked
 * cells are no longer open, so later draws pass over them.
 */
#include "quiz/ct.h"

#include "data/prvky.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace velora {

namespace {

constexpr int kPokusu = 100000;
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

CTHra::CTHra(Nahoda nahoda) : nahoda_(std::move(nahoda)) {}

void CTHra::novaHra() {
    dobre_ = 0;
    spatne_ = 0;
    deska_.otevriVse();
}

bool CTHra::vhodna(int z, int predchozi) const {
    // The distance rule also blocks the previous element itself: after 26, the numbers 23 to 29
    // are out. A previous value of 0 blocks nothing in this range.
    return z > 10 && z < 84 && z != 43 && z != 61 && deska_[z] == Bunka::Otevrena && std::abs(predchozi - z) >= 4;
}

int CTHra::CT(int& tmpTestZn) {
    t_ = 0;
    for (int n = 0; n < kPokusu && t_ == 0; ++n) {
        // The clamp keeps z in range even if the generator returns exactly 1.
        const int z = std::clamp(int(std::floor(nahoda_() * 84)), 0, 83);
        if (vhodna(z, tmpTestZn)) t_ = z;
    }
    if (t_ == 0) {
        // A generator that keeps missing: choose among the fitting directly.
        std::vector<int> k;
        for (int z = 11; z <= 83; ++z)
            if (vhodna(z, tmpTestZn)) k.push_back(z);
        // With no fitting open cell left, openness is given up but the distance is kept. Of the 71
        // candidates at most 7 are too close, so k cannot stay empty and the index below is valid.
        if (k.empty())
            for (int z = 11; z <= 83; ++z)
                if (z != 43 && z != 61 && std::abs(tmpTestZn - z) >= 4) k.push_back(z);
        t_ = k[std::size_t(std::clamp(int(std::floor(nahoda_() * double(k.size()))), 0, int(k.size()) - 1))];
    }
    tmpTestZn = t_;
    return t_;
}

int CTHra::delka(const QString& s) {
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A surrogate pair is two units but one character, so its second half is skipped.
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

QString CTHra::zacatek(const QString& s, int n) {
    qsizetype i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        ++i;
    }
    return s.left(i);
}

CTHra::Chyba CTHra::zkontroluj(const QString& nazev, const QString& znacka) {
    if (nazev.isEmpty()) return Chyba::ChybiNazev;
    // Blanks count, so two blanks are a short name, not a missing one.
    if (delka(nazev) < 3) return Chyba::KratkyNazev;
    if (znacka.isEmpty()) return Chyba::ChybiZnacka;
    if (delka(znacka) > 2) return Chyba::DlouhaZnacka;
    return Chyba::Zadna;
}

QString CTHra::zprava(Chyba c) {
    QString m;
    switch (c) {
        case Chyba::Zadna: return {};
        case Chyba::ChybiNazev: m = QStringLiteral("  musíte zadat název prvku"); break;
        case Chyba::KratkyNazev: m = QStringLiteral("  nejkratší název má 3 písmena"); break;
        case Chyba::ChybiZnacka: m = QStringLiteral("  musíte zadat značku"); break;
        case Chyba::DlouhaZnacka: m = QStringLiteral("  značka má nejvýše 2 písmena"); break;
    }
    return kCrLf + m + kCrLf;
}

QString CTHra::velikostZnacky(const QString& znacka) {
    const QString prvni = zacatek(znacka, 1);
    // Cutting by the size of the first character keeps a surrogate pair whole. "FE" becomes "Fe".
    return prvni.toUpper() + znacka.mid(prvni.size()).toLower();
}

QString CTHra::znackaPriOdchodu(const QString& znacka) {
    const int n = delka(znacka);
    if (n == 1) return znacka.toUpper();
    if (n == 2) return velikostZnacky(znacka);
    return znacka;
}

QString CTHra::slozenyNazev(const QString& nazev) {
    QString n = nazev;
    // Lets "jód" match the catalogue's "Jod".
    n.replace(QChar(u'ó'), QChar(u'o'));
    return n.trimmed().toLower();
}

CTHra::Odpoved CTHra::odpovez(int i, const QString& nazev, const QString& znacka, const QString& arText) {
    Odpoved o;
    const QString r = Nazev(t_).trimmed().toLower();
    const QString zn = Znacka(t_).trimmed();
    const bool nazevOk = slozenyNazev(nazev) == r;
    const bool znackaOk = znacka.trimmed().toLower() == zn.toLower();
    if (nazevOk && znackaOk && i == t_) {
        o.spravne = true;
        deska_.nastav(t_, Bunka::Dobre);
        ++dobre_;
        return o;
    }
    // Read before the asked cell is marked, since i may be that very cell.
    o.nemozne = deska_[i] == Bunka::Vynechana || deska_.zodpovezena(i);
    // The asked cell is marked, not the clicked one.
    deska_.nastav(t_, Bunka::Spatne);
    ++spatne_;
    const QString nespravne = QStringLiteral("  nesprávně:   ");
    if (!nazevOk) o.chyba = nespravne + nazev.toLower();
    if (!znackaOk) o.chyba = o.chyba.isEmpty() ? nespravne + znacka : o.chyba + QStringLiteral(" - ") + znacka;
    // If just the cell was wrong, the text stays empty. Otherwise the right pair goes above the
    // wrong input, for iron as "[železo - Fe]".
    if (!o.chyba.isEmpty())
        o.chyba = QStringLiteral(" Ar ") + arText + QStringLiteral("   [") + r + QStringLiteral(" - ") + zn +
                  QStringLiteral("]") + kCrLf + o.chyba + kCrLf;
    return o;
}

}  // namespace velora
