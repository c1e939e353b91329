#pragma once

// The fixed tables of the afetics, almuten and degree-ruler windows, held once so that each can
// be checked against its source line by line. A planet is its glyph letter "A" Sun .. "L" Chiron
// (body index = letter - 'A' + 1).

#include <array>

namespace tables {

// Significator of house 1..12 (index house - 1).
inline constexpr std::array<char, 12> kHouseSignificators
    = { 'E', 'D', 'C', 'B', 'A', 'K', 'L', 'J', 'F', 'G', 'H', 'I' };

// Triplicity ruler of house 1..12 for the medical table; house 9 is Mars, not the Sun.
inline constexpr std::array<char, 12> kHouseTriplicityRulers
    = { 'A', 'K', 'L', 'J', 'F', 'G', 'H', 'I', 'E', 'D', 'C', 'B' };

// Rulers of sign 1..12 (Aries .. Pisces, index sign - 1).
struct SignRulers {
    char ruler; // UpZ
    char exaltation; // Elevat
    char trigon1; // Trigon1
    char trigon2; // Trigon2
};
inline constexpr std::array<SignRulers, 12> kSignRulers = { {
    { 'E', 'A', 'A', 'F' }, // Aries
    { 'D', 'B', 'K', 'G' }, // Taurus
    { 'C', 'K', 'L', 'H' }, // Gemini
    { 'B', 'F', 'J', 'I' }, // Cancer
    { 'A', 'J', 'F', 'E' }, // Leo
    { 'K', 'C', 'G', 'D' }, // Virgo
    { 'L', 'G', 'H', 'C' }, // Libra
    { 'J', 'H', 'I', 'B' }, // Scorpio
    { 'F', 'L', 'A', 'E' }, // Sagittarius
    { 'G', 'E', 'D', 'K' }, // Capricorn
    { 'H', 'I', 'C', 'L' }, // Aquarius
    { 'I', 'D', 'B', 'J' }, // Pisces
} };

// The fourteen-letter cycle of degree rulers: Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter,
// Pluto, Sun, Neptune, Uranus, Moon, Proserpina, Chiron (Sun and Moon twice).
inline constexpr std::array<char, 14> kMagiCycle
    = { 'E', 'A', 'D', 'C', 'B', 'G', 'F', 'J', 'A', 'I', 'H', 'B', 'K', 'L' };

// Medical degree rulers by n = 0..12 (the degree within the sign reduced into twelve-degree
// steps); n = 0 takes the letter of n = 1. Even signs (index 0, 2, .. : Aries, Gemini, ..) and
// odd signs; the odd row ends on Chiron again at n = 12.
inline constexpr std::array<char, 13> kMedicalDegreesEven
    = { 'E', 'E', 'D', 'C', 'B', 'A', 'K', 'L', 'J', 'F', 'G', 'H', 'I' };
inline constexpr std::array<char, 13> kMedicalDegreesOdd
    = { 'L', 'L', 'J', 'F', 'G', 'H', 'I', 'E', 'D', 'C', 'B', 'A', 'L' };

// Decan rulers 1..36 (index decan - 1), three a sign; decans 18 and 29 are Mercury.
inline constexpr std::array<char, 36> kDecanRulers = {
    'E', 'A', 'F', // Aries
    'D', 'K', 'G', // Taurus
    'C', 'L', 'H', // Gemini
    'B', 'J', 'I', // Cancer
    'A', 'F', 'E', // Leo
    'K', 'G', 'C', // Virgo
    'L', 'H', 'C', // Libra
    'J', 'I', 'B', // Scorpio
    'F', 'E', 'A', // Sagittarius
    'G', 'C', 'K', // Capricorn
    'H', 'C', 'L', // Aquarius
    'I', 'B', 'J', // Pisces
};

// Almutens of houses VI and XII by the Ascendant: each range runs from its start (degrees) up to
// the start of the next, the first from 356 through 0 to 27.
struct AlmutenRange {
    double start;
    char sixth; // AlmVi
    char twelfth; // AlmXii
};
inline constexpr std::array<AlmutenRange, 12> kAlmutenRanges = { {
    { 356, 'K', 'I' },
    { 27, 'L', 'E' },
    { 57, 'J', 'D' },
    { 87, 'F', 'C' },
    { 117, 'G', 'B' },
    { 147, 'H', 'A' },
    { 177, 'I', 'K' },
    { 207, 'E', 'L' },
    { 237, 'D', 'J' },
    { 267, 'C', 'F' },
    { 297, 'B', 'G' },
    { 327, 'A', 'H' },
} };

// Body index 1..12 of a planet letter "A" .. "L".
constexpr int BodyOfLetter(char letter)
{
    return letter - 'A' + 1;
}

} // namespace tables
