#pragma once

// Sidereal reckoning: the ayanamsa of a moment, its caption, and the rule that lowers a
// tropical longitude by it.

namespace core {

// Captions written to AyanamsaName (each begins with a blank).
inline constexpr const char* kAyanamsaTropicalName = " Айанамса не учитывается";
inline constexpr const char* kAyanamsaLahiriName = " Айанамса Лахири - Налини-Кантхи";
inline constexpr const char* kAyanamsaRamanName = " Айанамса Рамана";
inline constexpr const char* kAyanamsaFaganBradleyName = " Айанамса Фейгана - Брэдли";

// Degrees at T (Julian centuries from 1900 January 0.5) for the ayanamsa chosen in the
// settings; 0 in tropical reckoning or when no option is on.
double CalcAyanamsa(double t);

// Writes the caption and the value of the chart moment (Chart().T) to AyanamsaName and
// AyanamsaDeg and returns the value. When no option of the settings is on, both members stay
// as they were and the old value is returned.
double StoreAyanamsa();

// x lowered by the magnitude of a: Norm360(x - a) for a >= 0, Norm360(x + a) for a < 0.
double ReduceByAyanamsa(double x, double a);

// The reverse: a longitude reduced by a raised again by its magnitude, Norm360(x + |a|), so a
// sidereal longitude becomes the tropical one it was made from.
double RaiseByAyanamsa(double x, double a);

// The natal and the second body set as tropical longitudes: body 1..17 of the set raised by the
// ayanamsa that set carries (NatalAyanamsaDeg, SecondAyanamsaDeg). The chart state is read only.
double TropicalNatalLon(int body);
double TropicalSecondLon(int body);

} // namespace core
