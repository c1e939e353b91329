#pragma once

// Body procedures of the planetary theory. Each body lives in its own file with its series as
// constexpr tables. The pure XxxPosition functions read only their arguments and the working
// values W(); CalcXxx writes the natal slots (longitude tropical, latitude, heliocentric
// longitude and latitude), CalcTranXxx the second-set slots. Θ (theta) is the apparent tropical
// Sun of the moment: SunTrop for the natal procedures, SunT (still tropical) for the second set.
// The ayanamsa is taken off later by the driver.

#include "core/theory/Frame.h"

namespace core::theory {

PlanetPosition MercuryPosition(double m, double t, double bigR, double theta);
void CalcMercury(double m, double t, double bigR);
void CalcTranMercury(double m, double t, double bigR);

PlanetPosition VenusPosition(double m, double t, double bigR, double theta);
void CalcVenus(double m, double t, double bigR);
void CalcTranVenus(double m, double t, double bigR);

PlanetPosition MarsPosition(double m, double t, double bigR, double theta);
void CalcMars(double m, double t, double bigR);
void CalcTranMars(double m, double t, double bigR);

PlanetPosition JupiterPosition(double m, double t, double bigR, double theta);
void CalcJupiter(double m, double t, double bigR);
void CalcTranJupiter(double m, double t, double bigR);

PlanetPosition SaturnPosition(double m, double t, double bigR, double theta);
void CalcSaturn(double m, double t, double bigR);
void CalcTranSaturn(double m, double t, double bigR);

PlanetPosition UranusPosition(double t, double bigR, double theta);
void CalcUranus(double t, double bigR);
void CalcTranUranus(double t, double bigR);

PlanetPosition NeptunePosition(double t, double bigR, double theta);
void CalcNeptune(double t, double bigR);
void CalcTranNeptune(double t, double bigR);

// sunM: the Sun's mean anomaly the driver passes.
PlanetPosition PlutoPosition(double sunM, double t, double bigR, double theta);
void CalcPluto(double sunM, double t, double bigR);
void CalcTranPluto(double sunM, double t, double bigR);

// Takes R from W().SunR itself.
PlanetPosition ProserpinaPosition(double t, double theta);
void CalcProserpina(double t);
void CalcTranProserpina(double t);

PlanetPosition ChironPosition(double t, double bigR, double theta);
void CalcChiron(double t, double bigR);
void CalcTranChiron(double t, double bigR);

// Vaksya: geocentric longitude, latitude and heliocentric values (natal); second set longitude.
// Reads SunTrop and W().SunR in CalcVakshya.
PlanetPosition VakshyaPosition(double t, double bigR, double theta);
void CalcVakshya(double t);
void CalcTranVakshya(double t);

} // namespace core::theory
