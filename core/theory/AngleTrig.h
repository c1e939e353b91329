#pragma once

// Sines and cosines of the perturbation angles, kept for the rest of one chart. Jupiter and
// Saturn build their terms from the same multiples of ζ and Q, Uranus and Neptune from the
// same H, and most of those angles need both functions: each distinct angle is computed once,
// sine and cosine together. Keyed by the angle's bits, so a value is exactly SinD or CosD of
// the same argument. The drivers start each chart with an empty table, so no value outlives
// the chart that computed it.

#include "core/DegreeMath.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace core::theory {

class AngleTrig {
public:
    struct Pair {
        double sin, cos;
    };

    // SinD(x) and CosD(x).
    const Pair& operator()(double x)
    {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        Entry& e = entries_[Slot(bits)];
        if (e.generation != generation_ || e.bits != bits) {
            // One angle in radians for both, as SinD and CosD form it; the compiler pairs the
            // two calls into one.
            const double r = x * kDegToRad;
            e.value = { std::sin(r), std::cos(r) };
            e.bits = bits;
            e.generation = generation_;
        }
        return e.value;
    }

    // Starts an empty table.
    void Forget()
    {
        if (++generation_ == 0) {
            entries_ = {};
            generation_ = 1;
        }
    }

private:
    static constexpr std::size_t kSlotBits = 6;

    static std::size_t Slot(std::uint64_t bits)
    {
        return static_cast<std::size_t>(
            ((bits ^ (bits >> 32)) * 0x9e3779b97f4a7c15ULL) >> (64 - kSlotBits));
    }

    struct Entry {
        std::uint64_t bits = 0;
        std::uint32_t generation = 0;
        Pair value {};
    };
    std::array<Entry, std::size_t { 1 } << kSlotBits> entries_ {};
    std::uint32_t generation_ = 1;
};

// The process-wide table (one thread, like the working values).
AngleTrig& Trig();

} // namespace core::theory
