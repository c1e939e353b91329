#pragma once

// The planetary theory as the rest of the program sees it: the two body-set drivers, the Sun
// alone with the solar-return search, the Moon alone, and the mean points. T is always in
// Julian centuries from JD 2415020 (1900 January 0.5); longitudes in degrees.
//
// Every procedure raises core::CalcError instead of leaving a NaN or an infinity in the chart
// state; the sets are then partly updated.

#include "core/theory/Bodies.h"

namespace core {

// Natal set for the moment T: Sun .. Vaksya reduced by the ayanamsa, the natal latitudes, the
// heliocentric values, SunTrop, EarthHel, MoonHel and AyanamsaDeg. Sun is written last.
void CalcPlanets(double t);

// Second set for the moment T: SunT .. VaksyaT reduced by the ayanamsa, the second-set
// latitudes and AyanamsaDeg. The natal set, SunTrop and the heliocentric values stay as they
// were; callers that need the natal Sun still save and restore it around the call.
void CalcTranPlanets(double t);

// The Sun alone: returns the true tropical longitude (0 <= x < 360) and leaves the apparent
// one in SunTrop (not wrapped: it may lie a few thousandths of a degree outside 0..360).
// Touches no body set.
double CalcSun(double t);

// Searches the whole minutes from t towards the moment the true Sun reaches target (tropical
// degrees): backwards when the Sun is past the target, forwards when it is short of it, the
// difference taken the short way round the circle, so a target next to 0°/360° is found in the
// same year. Finds the first minute at or past the crossing and writes its Julian day to JD;
// t is left at the minute before it (its start value when the first minute stops). A return
// more than 400 days away raises CalcError, t then 400 days from its start. The moments are
// those of a minute-by-minute walk to the last bit; SunTrop belongs to the minute found.
void FindSolarReturn(double target, double& t);

// Moon alone, tropical: Moon, MoonLat and Rahu (mean node less 0.16 sin M).
void CalcMoon(double t);
// The same into MoonT, MoonTLat and RahuT.
void CalcTranMoon(double t);

// Mean Lilith and Selena, tropical longitudes; the drivers store them.
double CalcLilith(double t);
double CalcTranLilith(double t);
double CalcSelena(double t);
double CalcTranSelena(double t);

// Vaksya (natal: longitude, latitude, heliocentric values; second set: longitude).
using theory::CalcTranVakshya;
using theory::CalcVakshya;

} // namespace core
