// Finding an element by what a user types: its Czech, Latin, English or
// German name or its symbol, in any letter case, with or without diacritics
// ("zelezo", "ŽELEZO", "ferrum", "iron", "eisen", "Fe" are all iron), and
// completing from the first letters; or by its proton number ("26"). When no
// name begins with what was typed, the names nearest to it are offered: at
// most two letters wrong, missing, extra or swapped ("zelzo" is Železo,
// "oganeson" Oganesson). A search covers one edition of the table, the 2001
// one unless told otherwise.
#pragma once

#include "catalogue.h"

#include <QList>
#include <QString>
#include <array>

namespace velora {

class NameSearch {
public:
    // How an element matches a query; the lower, the better.
    enum class Rank {
        ProtonNumber, // the query is the proton number ("26")
        Symbol,       // the query is the symbol ("fe")
        Name,         // the query is a whole name in any of the four languages ("iron")
        CzechPrefix,  // the Czech name begins with it ("zel")
        OtherPrefix,  // a Latin, English or German name begins with it ("wolfr", "tung")
        Near,         // no name begins with it, but one is a letter or two off ("zelzo")
    };

    struct Match {
        int z;
        Rank rank;
        int distance = 0;  // letters off, for Rank::Near
        bool operator==(const Match&) const = default;
    };

    explicit NameSearch(TableEdition edition = TableEdition::Y2001);

    TableEdition edition() const { return edition_; }

    // Every element that matches, the best first: by rank, then by proton
    // number (the lighter, more familiar element first within one rank).
    // An element appears once, with its best rank. Near names come only
    // when nothing else matches, the nearest first, then by proton number.
    // Empty for a blank query.
    QList<Match> find(const QString& query) const;

    // The proton number of the best match; 0 when nothing matches.
    int best(const QString& query) const;

    // What a list of matches shows: the Czech name and the symbol, "Železo — Fe".
    static QString label(int z, TableEdition edition = TableEdition::Y2001);

    // The form the names are compared in: lower case, diacritics dropped,
    // "ß" as "ss", blanks at both ends and doubled blanks removed.
    static QString fold(const QString& text);

    // Letters off between two folded texts: each letter wrong, missing or
    // extra counts one, two neighbours swapped count one (optimal string
    // alignment). Returns limit + 1 for anything farther than limit.
    static int lettersOff(const QString& a, const QString& b, int limit);

    // How many letters off a query of `length` letters may be: none below
    // three letters, one for three or four, two from five.
    static int allowedOff(qsizetype length);

    // The German name without the article letter the catalogue keeps for
    // display: "s Eisen" gives "Eisen".
    static QString germanNoun(const QString& display);

private:
    QList<Match> nearNames(const QString& folded) const;

    struct Keys {
        QString symbol;
        std::array<QString, 4> names;  // folded: Czech, Latin, English, German noun
    };
    TableEdition edition_;
    std::array<Keys, MaxElementCount> keys_;
};

}  // namespace velora
