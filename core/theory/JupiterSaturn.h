#pragma once

// What Jupiter and Saturn share: the rows of their mutual perturbation series and the one
// evaluator of those rows. Each body's numbers live in its own file (Jupiter.cpp, Saturn.cpp).

#include "core/DegreeMath.h"
#include "core/theory/AngleTrig.h"

#include <array>
#include <cstddef>

namespace core::theory::js {

// The unreduced angles the perturbation terms are built from (degrees): V = 5Q - 2P, which
// Jupiter forms itself, and the driver's W, ζ = Q - P and Q.
enum class Angle { kV, kW, kZeta, kQ };

struct Angles {
    double v = 0, w = 0, zeta = 0, q = 0;
    double operator[](Angle a) const
    {
        switch (a) {
        case Angle::kV:
            return v;
        case Angle::kW:
            return w;
        case Angle::kZeta:
            return zeta;
        case Angle::kQ:
            break;
        }
        return q;
    }
};

// One trigonometric factor sin(k·angle) or cos(k·angle); k = 0 marks an absent factor.
struct Factor {
    bool isSin = false;
    int k = 0;
    Angle angle = Angle::kV;
};

constexpr Factor Sin(int k, Angle a)
{
    return { true, k, a };
}
constexpr Factor Sin(Angle a)
{
    return Sin(1, a);
}
constexpr Factor Cos(int k, Angle a)
{
    return { false, k, a };
}
constexpr Factor Cos(Angle a)
{
    return Cos(1, a);
}

// sign · (c0 + c1 ν + c2 ν²) · f1 · f2, the factors multiplied in that order; ν = T/5 + 0.1.
// `target` names the quantity the term corrects (each body gives its own enumeration).
template <typename Target> struct Term {
    Target target;
    double sign; // +1 or -1
    double c0, c1, c2;
    Factor f1 {}, f2 {};
};

// The largest multiple k a factor of the tables uses.
constexpr int kMaxMultiple = 4;

// The factor values of one call, each looked up the first time a term asks for it: Jupiter's
// 55 terms hold 88 factors but only 16 distinct ones. The sine and cosine of a multiple come
// together from the chart's table (AngleTrig.h), which Saturn then finds filled for the same
// multiples of ζ and Q. A value is exactly what the term would have computed itself (same
// angle, same function).
class Factors {
public:
    explicit Factors(const Angles& angles)
        : angles_(angles)
    {
    }

    double operator()(const Factor& f)
    {
        const auto slot
            = static_cast<std::size_t>(f.k) * kAngles + static_cast<std::size_t>(f.angle);
        if (!known_[slot]) {
            values_[slot] = Trig()(f.k * angles_[f.angle]);
            known_[slot] = true;
        }
        return f.isSin ? values_[slot].sin : values_[slot].cos;
    }

private:
    static constexpr std::size_t kAngles = 4;
    static constexpr std::size_t kSlots = (kMaxMultiple + 1) * kAngles;
    Angles angles_;
    std::array<AngleTrig::Pair, kSlots> values_ {};
    std::array<bool, kSlots> known_ {};
};

// Whether every factor of the terms has 0 <= k <= kMaxMultiple (checked where the tables are).
template <typename Terms> constexpr bool MultiplesInRange(const Terms& terms)
{
    for (const auto& term : terms)
        for (const Factor& f : { term.f1, term.f2 })
            if (f.k < 0 || f.k > kMaxMultiple)
                return false;
    return true;
}

// start plus every term of `terms` that corrects `target`, added one by one in table order.
// A sum the caller adds to something afterwards starts from 0.
template <typename Terms, typename Target>
double AddTerms(double start, const Terms& terms, Target target, Factors& factors, double nu)
{
    double x = start;
    for (const Term<Target>& term : terms) {
        if (term.target != target)
            continue;
        double value = term.sign * (term.c0 + term.c1 * nu + term.c2 * nu * nu);
        if (term.f1.k != 0)
            value = value * factors(term.f1);
        if (term.f2.k != 0)
            value = value * factors(term.f2);
        x = x + value;
    }
    return x;
}

} // namespace core::theory::js
