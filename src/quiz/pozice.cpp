#include "quiz/pozice.h"

#include "quiz/log.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velora {

namespace {

// Draws are rejected until one fits; a generator that keeps missing (a
// scripted one in a test, say) falls back to a direct choice among the fitting.
constexpr int kPokusu = 100000;

int cele(double v, int lo, int hi) { return std::clamp(int(std::floor(v)), lo, hi); }

}  // namespace

double skore(qint64 sekundy, int spatne, int nPr) {
    return 10.0 * (double(sekundy) + 5.0 * std::pow(double(spatne), 1.5)) / std::pow(double(nPr), 1.5);
}

double procenta(int dobre, int pocet) {
    if (pocet <= 0) return 0.0;
    // Whole arithmetic, so that 7 of 10 is 70 and never 69,9.
    return double((qint64(dobre) * 1000) / pocet) / 10.0;
}

QString skoreText(double s) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(s, 'f', 2);
}

QString zpravaVysledku(const VysledekBehu& v) {
    return cisloText(procenta(v.dobre, v.pocet)) + QStringLiteral(" % správně\r\n") + QString::number(v.sekundy) +
           QStringLiteral(" sec.\r\nSkóre: ") + skoreText(skore(v.sekundy, v.spatne, v.nPr));
}

std::optional<double> cisloZTextu(const QString& text) {
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> opravenyPocet(const QString& text, int m) {
    const auto v = cisloZTextu(text);
    if (!v) return std::nullopt;
    // Clamped before the conversion, so a number of any size ends as m.
    return int(std::clamp(std::floor(*v), 3.0, double(m)));
}

PocetBehu pocetProOdpoved(const QString& text, int nBody, int m) {
    PocetBehu p;
    const auto v = cisloZTextu(text);
    if (!v) return p;
    p.cislo = true;
    const double f = std::floor(*v);
    if (f < 3) {
        p.nPr = 3;
        p.prepsat = true;
    } else {
        p.nPr = f > double(m) ? m + 1 : int(f);  // above m is cut below
    }
    if (p.nPr <= nBody) {
        p.nPr = nBody + 1;
        p.prepsat = true;
    }
    if (p.nPr > m) {
        p.nPr = m;
        p.prepsat = true;
    }
    return p;
}

PoziceTest::PoziceTest(Nahoda nahoda, Hodiny hodiny) : nahoda_(std::move(nahoda)), hodiny_(std::move(hodiny)) {}

void PoziceTest::vynulujSkore() {
    dobre_ = 0;
    spatne_ = 0;
}

int PoziceTest::prvniPrvek(int pending) {
    t_ = pending >= 1 && pending <= 109 ? pending : cele(nahoda_() * 56 + 1, 1, 56);
    return t_;
}

PoziceTest::Odpoved PoziceTest::odpovez(int i, int nPr) {
    Odpoved o;
    if (nBody() == 0) start_ = hodiny_();
    if (i == t_) {
        o.spravne = true;
        deska_.nastav(t_, Bunka::Dobre);
        ++dobre_;
    } else {
        o.nemozne = deska_[i] == Bunka::Vynechana || deska_.zodpovezena(i);
        deska_.nastav(t_, Bunka::Spatne);
        ++spatne_;
    }
    // Also when the count was lowered below the answers given while a series
    // was left out, so a run always ends.
    if (nBody() >= nPr) {
        o.konec = true;
        o.vysledek.sekundy = std::max<qint64>(0, (hodiny_() - start_) / 1000);
        o.vysledek.dobre = dobre_;
        o.vysledek.spatne = spatne_;
        o.vysledek.pocet = nBody();
        o.vysledek.nPr = nPr;
    }
    return o;
}

void PoziceTest::vycisti() {
    for (int z = 1; z <= 109; ++z)
        if (!vSerii(Serie::Lanthanoidy, z) && !vSerii(Serie::Aktinoidy, z)) deska_.nastav(z, Bunka::Otevrena);
    deska_.nastavSerii(Serie::Aktinoidy, act_);
    deska_.nastavSerii(Serie::Lanthanoidy, lant_);
    vynulujSkore();
}

bool PoziceTest::vhodny(int z) const {
    if (deska_.zodpovezena(z)) return false;
    if (vSerii(Serie::Lanthanoidy, z) && !lant_) return false;
    if (vSerii(Serie::Aktinoidy, z) && !act_) return false;
    return true;
}

int PoziceTest::dalsiPrvek() {
    for (int n = 0; n < kPokusu; ++n) {
        const int z = cele(nahoda_() * 109 + 1, 1, 109);
        if (vhodny(z)) return t_ = z;
    }
    std::vector<int> k;
    for (int z = 1; z <= 109; ++z)
        if (vhodny(z)) k.push_back(z);
    if (k.empty()) {
        // Every included element answered: only a run that was never ended gets here.
        vycisti();
        for (int z = 1; z <= 109; ++z)
            if (vhodny(z)) k.push_back(z);
    }
    return t_ = k[std::size_t(cele(nahoda_() * double(k.size()), 0, int(k.size()) - 1))];
}

}  // namespace velora
