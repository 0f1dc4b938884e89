// The board of the two tests: one state per element cell, held apart from
// the colours the window paints, so that no choice of colours (a black cell
// background, one equal to the window's) can change what a cell means.
#pragma once

#include <array>
#include <cstdint>

namespace velora {

enum class Bunka : std::uint8_t {
    Otevrena,   // included, not yet answered: a blank cell
    Vynechana,  // its series is left out: no cell visible
    Dobre,      // answered right
    Spatne      // answered wrong
};

// The two series a check box can leave out.
enum class Serie { Lanthanoidy, Aktinoidy };

struct RozsahSerie {
    int od, po;  // inclusive
};

// Lanthanoids 58..71; actinoids with every element after them, 90..109.
constexpr RozsahSerie rozsah(Serie s) { return s == Serie::Lanthanoidy ? RozsahSerie{58, 71} : RozsahSerie{90, 109}; }

constexpr bool vSerii(Serie s, int z) { return z >= rozsah(s).od && z <= rozsah(s).po; }

class Deska {
public:
    Deska() { otevriVse(); }

    // State of cell z; index 0 and anything outside 1..109 read as left out.
    Bunka operator[](int z) const { return z >= 1 && z <= 109 ? b_[std::size_t(z)] : Bunka::Vynechana; }
    void nastav(int z, Bunka s) {
        if (z >= 1 && z <= 109) b_[std::size_t(z)] = s;
    }
    bool zodpovezena(int z) const { return (*this)[z] == Bunka::Dobre || (*this)[z] == Bunka::Spatne; }

    void otevriVse() {
        b_.fill(Bunka::Otevrena);
        b_[0] = Bunka::Vynechana;
    }

    // The unanswered cells of a series become open or left out; answered
    // cells keep their look.
    void natriSerii(Serie s, bool zahrnuta) {
        for (int z = rozsah(s).od; z <= rozsah(s).po; ++z)
            if (!zodpovezena(z)) nastav(z, zahrnuta ? Bunka::Otevrena : Bunka::Vynechana);
    }

    // Every cell of a series takes its series' state, answered ones too.
    void nastavSerii(Serie s, bool zahrnuta) {
        for (int z = rozsah(s).od; z <= rozsah(s).po; ++z) nastav(z, zahrnuta ? Bunka::Otevrena : Bunka::Vynechana);
    }

private:
    std::array<Bunka, 110> b_{};
};

}  // namespace velora
