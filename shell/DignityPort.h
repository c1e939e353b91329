#pragma once

// The status and standard afetics computations as calculators for windows that must not include
// the dignity tables (the printable report): the composition root installs the dignity folder's
// computations as a port, and each call computes afresh from the chart state of that moment, with
// no window and nothing kept between calls.

#include <QString>

#include <array>
#include <functional>

namespace shell {

enum class StatusBasis { Sign, House }; // the cosmogram, the horoscope

struct StatusFigures {
    // Group totals in the order Brahma, Vishnu, Shiva, Fire, Earth, Air, Water, cardinal, fixed,
    // mutable, quadrants 1..4, upper, lower, eastern, western ("4", "15.5").
    std::array<QString, 18> totals;
    // Verdicts of zones, elements, crosses, quadrants, hemispheres ("Ян", "Инь", "Дэн" or empty).
    std::array<QString, 5> verdicts;
    // Karmic status of Sun .. Chiron as text ("0", "-3", "4.5") and as the number it reads as.
    std::array<QString, 12> karmic;
    std::array<double, 12> karmicValue {};
};

struct AfeticsFigures {
    // Strength (txtSum) and benefic less malefic (txtSum2) of Sun .. Chiron (" 23", "-5"), and
    // the value that colours each goodness text (above 0 red, below 0 blue, 0 green).
    std::array<QString, 12> strength;
    std::array<QString, 12> goodness;
    std::array<double, 12> goodnessValue {};
};

struct DignityPort {
    std::function<StatusFigures(StatusBasis)> status;
    std::function<AfeticsFigures()> standardAfetics;
};

void InstallDignityPort(DignityPort port);

// Throw std::logic_error when nothing is installed; a failure of the computation reaches the
// caller.
StatusFigures CalculateStatus(StatusBasis basis);
AfeticsFigures CalculateStandardAfetics();

} // namespace shell
