#pragma once

namespace core {

// Clears the upper halves of the wide vector registers (vzeroupper) on processors that have
// them, and does nothing elsewhere. Changes no value, only the speed.
//
// Why: Qt's start-up, painting and string code use 256-bit instructions and can leave those
// halves dirty; on the processors that track it, every plain SSE instruction afterwards (all of
// our core and of the house library are built from them) pays for it. A natal chart inside the
// running program took 95.6 µs with the state dirty against 18.7 µs clean; on a real New -> OK
// click three of five core entries found it dirty.
//
// Where it sits (call it first, before the first arithmetic, in each of these):
// - the core's entry points: CalcPlanets, CalcTranPlanets, CalcSun, FindSolarReturn and
//   CalcHouses, which every chart computation passes through;
// - a window's drawing: DrawHoro of the wheels, the bi-wheels, the heliocentric scheme and the
//   square charts, whose loops of positions and points run outside those entry points;
// - the aspect grids' fills (FillNatalPositions, FillNatalAspects, FillSecondGrid and the cusp
//   grid's cells), which compute a whole grid between Qt calls.
// Every new loop that computes outside the core's entry points (tables, maps, ephemerides)
// calls it first in the same way: once before the loop, not inside it, and again after any Qt
// call made within the loop if the loop is long.
void ClearUpperVectorState();

} // namespace core
