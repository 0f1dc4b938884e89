#include "namesearch.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velora {

namespace {

// Articles a user may type before a German name, as written out or as the
// catalogue abbreviates them ("das Eisen", "s Eisen").
bool isGermanArticle(const QString& word) {
    static const QStringList articles = {QStringLiteral("der"), QStringLiteral("die"), QStringLiteral("das"),
                                         QStringLiteral("r"),   QStringLiteral("e"),   QStringLiteral("s")};
    return articles.contains(word);
}

}  // namespace

QString NameSearch::fold(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == QChar(0x00DF)) {  // ß has no decomposition
            out += QStringLiteral("ss");
            continue;
        }
        out += c.toLower();
    }
    return out.simplified();
}

QString NameSearch::germanNoun(const QString& display) {
    const QString t = display.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank > 0 && isGermanArticle(fold(t.left(blank)))) return t.mid(blank + 1).trimmed();
    return t;
}

QString NameSearch::label(int z, TableEdition edition) {
    const ElementRow* r = elementRow(z, edition);
    if (!r) return {};
    return QString::fromUtf8(r->name) + QStringLiteral(" — ") + QString::fromUtf8(r->symbol);
}

NameSearch::NameSearch(TableEdition edition) : edition_(edition) {
    for (const ElementRow& r : catalogue(edition)) {
        Keys& k = keys_[std::size_t(r.protonNumber - 1)];
        k.symbol = fold(QString::fromUtf8(r.symbol));
        k.names = {fold(QString::fromUtf8(r.name)), fold(QString::fromUtf8(r.latinName)),
                   fold(QString::fromUtf8(r.englishName)), fold(germanNoun(QString::fromUtf8(r.germanName)))};
    }
}

QList<NameSearch::Match> NameSearch::find(const QString& query) const {
    QString q = fold(query);
    // "das Eisen" and "s Eisen" look for "eisen"; a lone "s" stays the symbol of sulphur.
    const qsizetype blank = q.indexOf(QLatin1Char(' '));
    if (blank > 0 && isGermanArticle(q.left(blank))) q = q.mid(blank + 1);
    QList<Match> out;
    if (q.isEmpty()) return out;
    // Digits are a proton number, whole: "2" is helium, not every element from 20 to 29.
    if (std::all_of(q.begin(), q.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
        bool ok = false;
        const int z = q.size() <= 3 ? q.toInt(&ok) : 0;
        if (ok && z >= 1 && z <= elementCount(edition_)) out.append({z, Rank::ProtonNumber});
        return out;
    }
    for (int i = 0; i < elementCount(edition_); ++i) {
        const Keys& k = keys_[i];
        const auto& n = k.names;
        Rank rank;
        if (q == k.symbol)
            rank = Rank::Symbol;
        else if (std::find(n.begin(), n.end(), q) != n.end())
            rank = Rank::Name;
        else if (n[0].startsWith(q))
            rank = Rank::CzechPrefix;
        else if (std::any_of(n.begin() + 1, n.end(), [&q](const QString& s) { return s.startsWith(q); }))
            rank = Rank::OtherPrefix;
        else
            continue;
        out.append({i + 1, rank});
    }
    if (out.isEmpty()) return nearNames(q);
    // The loop visits the elements by proton number, so a stable sort keeps that order within a rank.
    std::stable_sort(out.begin(), out.end(), [](const Match& a, const Match& b) { return a.rank < b.rank; });
    return out;
}

QList<NameSearch::Match> NameSearch::nearNames(const QString& q) const {
    QList<Match> out;
    // Letters only: a typo in a symbol or a number is another element, not a near one.
    if (!std::all_of(q.begin(), q.end(), [](QChar c) { return c.isLetter() || c == QLatin1Char(' '); })) return out;
    const int limit = allowedOff(q.size());
    if (limit == 0) return out;
    for (int i = 0; i < elementCount(edition_); ++i) {
        int best = limit + 1;
        for (const QString& n : keys_[std::size_t(i)].names) best = std::min(best, lettersOff(q, n, limit));
        if (best <= limit) out.append({i + 1, Rank::Near, best});
    }
    std::stable_sort(out.begin(), out.end(), [](const Match& a, const Match& b) { return a.distance < b.distance; });
    return out;
}

int NameSearch::allowedOff(qsizetype length) { return length < 3 ? 0 : length < 5 ? 1 : 2; }

int NameSearch::lettersOff(const QString& a, const QString& b, int limit) {
    const qsizetype m = a.size(), n = b.size();
    if (std::abs(m - n) > limit) return limit + 1;
    // Three rows of the table: the one before the previous, the previous, this one.
    std::vector<int> before(std::size_t(n + 1)), previous(std::size_t(n + 1)), row(std::size_t(n + 1));
    for (qsizetype j = 0; j <= n; ++j) previous[std::size_t(j)] = int(j);
    for (qsizetype i = 1; i <= m; ++i) {
        row[0] = int(i);
        int rowBest = row[0];
        for (qsizetype j = 1; j <= n; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({previous[std::size_t(j)] + 1, row[std::size_t(j - 1)] + 1,
                              previous[std::size_t(j - 1)] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[std::size_t(j - 2)] + 1);
            row[std::size_t(j)] = d;
            rowBest = std::min(rowBest, d);
        }
        // No later row can come back under the limit.
        if (rowBest > limit) return limit + 1;
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return std::min(previous[std::size_t(n)], limit + 1);
}

int NameSearch::best(const QString& query) const {
    const QList<Match> m = find(query);
    return m.isEmpty() ? 0 : m.first().z;
}

}  // namespace velora
