#pragma once

// The one process-wide chart record. Every computation writes the members it owns and every
// window reads what it needs at the moment it draws; nothing is copied per window.
// Angles are degrees (64-bit), longitudes 0 <= x < 360 unless a comment says otherwise.

#include <array>
#include <cstdint>
#include <string>

namespace core {

struct ChartState {
    // Natal body set: reduced geocentric longitudes of the moment computed last by CalcPlanets.
    double Sun = 0, Moon = 0, Mercury = 0, Venus = 0, Mars = 0, Jupiter = 0, Saturn = 0, Uran = 0,
           Neptun = 0, Pluton = 0, Proserpina = 0, Chiron = 0, Lilith = 0, Selena = 0, Rahu = 0,
           Ketu = 0, Vaksya = 0;
    // Tropical apparent Sun, never reduced; may lie a few thousandths outside 0..360.
    double SunTrop = 0;
    // Natal geocentric latitudes, north positive (none for Sun, Lilith, Selena, Rahu, Ketu).
    double MoonLat = 0, MercuryLat = 0, VenusLat = 0, MarsLat = 0, JupiterLat = 0, SaturnLat = 0,
           UranLat = 0, NeptunLat = 0, PlutonLat = 0, ProserpinaLat = 0, ChironLat = 0,
           VaksyaLat = 0;
    // Heliocentric values of the natal moment, tropical.
    double EarthHel = 0, MoonHel = 0;
    double MercuryHel = 0, VenusHel = 0, MarsHel = 0, JupiterHel = 0, SaturnHel = 0, UranHel = 0,
           NeptunHel = 0, PlutonHel = 0, ProserpinaHel = 0, ChironHel = 0, VaksyaHel = 0;
    double MercuryHelLat = 0, VenusHelLat = 0, MarsHelLat = 0, JupiterHelLat = 0, SaturnHelLat = 0,
           UranHelLat = 0, NeptunHelLat = 0, PlutonHelLat = 0, ProserpinaHelLat = 0,
           ChironHelLat = 0, VaksyaHelLat = 0;

    // Second body set (transit, return, lunation, direction; or natal + ProgArc).
    double SunT = 0, MoonT = 0, MercuryT = 0, VenusT = 0, MarsT = 0, JupiterT = 0, SaturnT = 0,
           UranT = 0, NeptunT = 0, PlutonT = 0, ProserpinaT = 0, ChironT = 0, LilithT = 0,
           SelenaT = 0, RahuT = 0, KetuT = 0, VaksyaT = 0;
    double MoonTLat = 0, MercuryTLat = 0, VenusTLat = 0, MarsTLat = 0, JupiterTLat = 0,
           SaturnTLat = 0, UranTLat = 0, NeptunTLat = 0, PlutonTLat = 0, ProserpinaTLat = 0,
           ChironTLat = 0;

    // Cusps 1..12 of the chart computed last (1 Asc, 4 IC, 7 Dsc, 10 MC).
    double Asc = 0, Ii = 0, Iii = 0, Ic = 0, V = 0, Vi = 0, Dsc = 0, Viii = 0, Ix = 0, Mc = 0,
           Xi = 0, Xii = 0;
    // Natal cusps saved by the second-chart dialogs before the second moment's houses.
    double AscNat = 0, IiNat = 0, IiiNat = 0, IcNat = 0, VNat = 0, ViNat = 0, DscNat = 0,
           ViiiNat = 0, IxNat = 0, McNat = 0, XiNat = 0, XiiNat = 0;

    // Moment and place.
    double GeoLon = 0; // degrees, east positive
    double GeoLat = 0; // degrees, north positive
    double GeoLonHours = 0; // GeoLon / 15
    double TimeZone = 0; // hours east of Greenwich, summer hour folded in
    double UT = 0; // hours (a day fraction until the RAMC step of the pipeline)
    double JD = 0; // Julian day, UT
    double T = 0; // Julian centuries from JD 2415020
    double SidTime = 0; // hours, 0..24
    double Eps = 0; // obliquity, degrees
    double RAMC = 0; // degrees, 0 <= x < 360

    // Ayanamsa and captions (UTF-8).
    double AyanamsaDeg = 0;
    // The ayanamsa each body set was reduced by when it was last written (degrees, 0 in
    // tropical reckoning): AyanamsaDeg belongs to whichever set or cusps were computed last, so
    // a window that turns a set back into tropical longitudes reads the set's own value.
    double NatalAyanamsaDeg = 0, SecondAyanamsaDeg = 0;
    // The same for the cusps of CalcHouses (0 under house code 14, whose cusps stay unreduced)
    // and the saved natal cusps.
    double CuspAyanamsa = 0, CuspNatAyanamsa = 0;
    std::string AyanamsaName;
    std::string HouseSysName;

    // Result slots of the lookups, read right after the call that writes them.
    int SignNo = 0, DegInSign = 0, Minutes = 0, Seconds = 0;
    std::string SignGlyph;
    std::int16_t HouseNo = 0;
    double RulerLon = 0;
    std::string RulerGlyph;
    std::int16_t NakshatraNo = 0;
    double NakshatraPercent = 0;
    std::string NakshatraName;
    double RA = 0; // degrees, 0 <= x < 360
    double Decl = 0; // degrees, -90..90
    int CalYear = 0, CalMonth = 0, CalDay = 0, CalHour = 0, CalMin = 0;
    float AngSep = 0; // degrees 0..180, deliberately 32-bit
    std::string AspGlyph;
    std::int32_t AspColor = 0; // red + 256 green + 65536 blue

    // Chart-mode values and paths.
    bool HideNatalCusps = false;
    double ProgArc = 0; // degrees, not reduced: may be negative or beyond 360
    double SutDirJD = 0; // Julian day (UT) of a daily direction's moment
    std::int16_t AfetikaMode = 0;
    std::string AppPath;
    std::string ChartFile;
    std::string AstFile;

    // Body 1..17 in the system's order (Sun .. Vaksya).
    double& NatalLon(int body);
    double& SecondLon(int body);
    // Cusp 1..12.
    double& Cusp(int n);
    double& CuspNat(int n);

    // Latitudes and heliocentric values of body 1..17 where the body has one; the Has...
    // functions say which (a body without one raises std::out_of_range in the accessor).
    // Natal latitude: Moon .. Chiron and Vaksya.
    static bool HasNatalLat(int body);
    double& NatalLat(int body);
    // Second-set latitude: Moon .. Chiron.
    static bool HasSecondLat(int body);
    double& SecondLat(int body);
    // Heliocentric longitude: the Earth in the Sun's row, EarthHel again in the Moon's (MoonHel),
    // Mercury .. Chiron and Vaksya.
    static bool HasHelLon(int body);
    double& HelLon(int body);
    // Heliocentric latitude: Mercury .. Chiron and Vaksya.
    static bool HasHelLat(int body);
    double& HelLat(int body);

    // Member by member, so a caller can tell that a computation put back what it found.
    bool operator==(const ChartState&) const = default;
};

// The process-wide instance.
ChartState& Chart();

// Tests start each case from a zeroed state.
void ResetChart();

// The chart state as it stood when the keeper was made. Restore puts it back; so does the end of
// the keeper's scope, however the scope is left (a computation that throws half-way included),
// unless it was made to leave the state as the scope ends it.
class KeepChartState {
public:
    enum class AtEnd { PutBack, Leave };
    explicit KeepChartState(AtEnd atEnd = AtEnd::PutBack)
        : saved_(Chart())
        , atEnd_(atEnd)
    {
    }
    ~KeepChartState()
    {
        if (atEnd_ == AtEnd::PutBack)
            Restore();
    }
    KeepChartState(const KeepChartState&) = delete;
    KeepChartState& operator=(const KeepChartState&) = delete;

    void Restore() const { Chart() = saved_; }

private:
    ChartState saved_;
    AtEnd atEnd_;
};

constexpr int kBodyCount = 17;

} // namespace core
