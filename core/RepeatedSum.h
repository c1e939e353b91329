#pragma once

namespace core {

// The value x takes after `count` repetitions of x = x + step in double precision, bit for bit,
// in a few operations per binary order of magnitude that x passes through instead of one per
// repetition. A search over a fixed grid (the solar-return search steps by whole minutes) can so
// jump to any point of the grid and still land on exactly the moment a step-by-step walk gives.
// count >= 0.
double RepeatedSum(double x, double step, long count);

} // namespace core
