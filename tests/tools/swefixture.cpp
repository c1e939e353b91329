// Prints reference longitudes of the Sun, the Moon and the eight planets for the planetary
// theory test, from the Swiss Ephemeris's built-in analytic ephemeris (no data files): one line
// per moment,
//   year month day hour minute jd sun moon mercury venus mars jupiter saturn uranus neptune pluto
// with the clock time in UT, jd its Julian day (UT), and tropical apparent geocentric
// longitudes in degrees on the ecliptic of date. The output is tests/data/swe_planets.txt.
// "swefixture latitudes" prints, for the same moments, the geocentric ecliptic latitudes of the
// Moon and the eight planets and the longitude of the Moon's mean ascending node instead
// (tests/data/swe_latitudes.txt).

#include <swephexp.h>

#include <cstdio>
#include <cstring>

namespace {

struct Moment {
    int year, month, day, hour, minute; // UT
};

// Spread over 1900..2050, at varied seasons and hours.
constexpr Moment kMoments[] = {
    { 1900, 3, 15, 6, 0 },
    { 1913, 8, 2, 18, 30 },
    { 1927, 1, 20, 0, 0 },
    { 1940, 6, 11, 12, 45 },
    { 1953, 11, 28, 21, 15 },
    { 1967, 4, 5, 3, 30 },
    { 1980, 9, 17, 15, 0 },
    { 1994, 2, 9, 9, 20 },
    { 2007, 7, 24, 23, 40 },
    { 2021, 12, 31, 12, 0 },
    { 2036, 5, 14, 4, 10 },
    { 2050, 10, 30, 17, 55 },
};

constexpr int kBodies[] = { SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
    SE_URANUS, SE_NEPTUNE, SE_PLUTO };

} // namespace

int main(int argc, char** argv)
{
    const bool latitudes = argc == 2 && std::strcmp(argv[1], "latitudes") == 0;
    if (argc > 1 && !latitudes) {
        std::fprintf(stderr, "usage: swefixture [latitudes]\n");
        return 2;
    }
    char version[256] = {};
    swe_version(version);
    if (latitudes)
        std::printf(
            "# Swiss Ephemeris %s, built-in analytic ephemeris (SEFLG_MOSEPH): apparent\n"
            "# geocentric ecliptic latitudes of date and the tropical longitude of the mean\n"
            "# ascending node of the Moon, degrees.\n"
            "# Made by: ninja -C <build> swefixture &&\n"
            "#          <build>/tests/tools/swefixture latitudes > tests/data/swe_latitudes.txt\n"
            "# year month day hour minute jd(UT) moon mercury venus mars jupiter saturn"
            " uranus neptune pluto (latitudes) node\n",
            version);
    else
        std::printf("# Swiss Ephemeris %s, built-in analytic ephemeris (SEFLG_MOSEPH), tropical\n"
                    "# apparent geocentric longitudes on the ecliptic of date, degrees.\n"
                    "# Made by: ninja -C <build> swefixture &&\n"
                    "#          <build>/tests/tools/swefixture > tests/data/swe_planets.txt\n"
                    "# year month day hour minute jd(UT) sun moon mercury venus mars jupiter saturn"
                    " uranus neptune pluto\n",
            version);
    for (const Moment& m : kMoments) {
        const double jd = swe_julday(m.year, m.month, m.day, m.hour + m.minute / 60.0, SE_GREG_CAL);
        std::printf("%d %d %d %d %d %.6f", m.year, m.month, m.day, m.hour, m.minute, jd);
        for (int body : kBodies) {
            if (latitudes && body == SE_SUN)
                continue;
            double x[6] = {};
            char error[AS_MAXCH] = {};
            const int flags = swe_calc_ut(jd, body, SEFLG_MOSEPH, x, error);
            if (flags < 0 || !(flags & SEFLG_MOSEPH)) {
                std::fprintf(stderr, "swefixture: body %d at JD %.6f: %s\n", body, jd, error);
                swe_close();
                return 1;
            }
            std::printf(" %.6f", latitudes ? x[1] : x[0]);
        }
        if (latitudes) {
            double x[6] = {};
            char error[AS_MAXCH] = {};
            if (swe_calc_ut(jd, SE_MEAN_NODE, SEFLG_MOSEPH, x, error) < 0) {
                std::fprintf(stderr, "swefixture: mean node at JD %.6f: %s\n", jd, error);
                swe_close();
                return 1;
            }
            std::printf(" %.6f", x[0]);
        }
        std::printf("\n");
    }
    swe_close();
    return 0;
}
