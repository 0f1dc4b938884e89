// Element catalogue: the fixed data of the 109 elements from hydrogen to
// meitnerium and their places on the screen grid.
//
// Sources: names as used in Czech schools; relative atomic masses are the
// IUPAC standard atomic weights of 2001 (whole numbers are mass numbers of
// long-lived isotopes); electronegativities are the catalogue's own values.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace velora {

inline constexpr int PocetPrvku = 109;

// One row of the catalogue, constexpr-friendly. Texts are UTF-8.
struct PrvekRadek {
    std::int16_t ProtonC;
    const char* Znacka;
    const char* Nazev;
    const char* Lat;
    const char* Eng;
    const char* Ger;          // article letter, a blank, the noun: "r Wasserstoff"
    double Ar;
    const char* Konfigurace;  // compact text, "18:Ar:4s:2:3d:6:"; empty for 105..109
    float E;                  // 0 = none given
};

// The record that DataPrvku fills.
struct Prvek {
    std::int16_t ProtonC = 0;
    QString Lat;
    QString Eng;
    QString Ger;
    double Ar = 0.0;
    QString Konfigurace;
    float E = 0.0f;
};

const std::array<PrvekRadek, PocetPrvku>& katalog();

// Row of proton number z (1..109); nullptr for anything else.
const PrvekRadek* radek(int z);

// Fills p for cell index z: ProtonC always, the other fields only for 1..109.
void DataPrvku(int z, Prvek& p);

QString Znacka(int z);  // empty outside 1..109
QString Nazev(int z);   // empty outside 1..109

// Place of a cell on the grid, from the long-period form.
struct MistoBunky {
    int sloupec;  // column 1..18 (lanthanides/actinides: 4..17 of their own rows)
    int radek;    // period 1..7, 8 = lanthanide row, 9 = actinide row
    int left;     // twips
    int top;      // twips
};

// Place of cell z; z = 0 is the hidden cell at period 7, column 10.
MistoBunky misto(int z);

inline constexpr int SirkaBunky = 450;  // twips
inline constexpr int VyskaBunky = 480;  // twips

// Period (1..7) of proton number z; 0 outside 1..109.
int perioda(int z);

}  // namespace velora
