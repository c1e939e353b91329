#pragma once

#include <stdexcept>
#include <string>

namespace core {

// A computation that cannot give a finite, meaningful result (a zero divisor, an arc cosine
// beyond +-1, an eccentricity outside 0..1, a date beyond the planetary theory). The message
// is Russian and shown as is by the dialog that started the computation.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// A date field, or a moment carried into one, beyond what the calendar arithmetic holds.
inline constexpr char kDateOutOfRange[] = "Переполнение: дата вне допустимого диапазона.";
// A number that is not finite where a text of it is asked for.
inline constexpr char kNumberOutOfRange[]
    = "Число вне допустимого диапазона: результат вычисления не определён.";
// A moment, or the start of a return search, whose Julian day is not finite.
inline constexpr char kMomentOutOfRange[] = "Момент вне допустимого диапазона.";

} // namespace core
