// Prints the reference cusps of the library house systems for the house tests, straight from
// the Swiss Ephemeris: one line per place, moment and house letter,
//   year month day hour minute zone latitude longitude jd letter cusp1 .. cusp12
// with the Julian day (UT) of the clock time. The output is tests/data/library_houses.txt.

#include <swephexp.h>

#include <cstdio>

namespace {

struct Moment {
    int year, month, day, hour, minute;
    double zone, latitude, longitude; // hours east; degrees north and east
};

constexpr Moment kMoments[] = {
    { 2001, 3, 1, 8, 0, 3, 55.75, 37.5 }, // Moscow, winter morning
    { 1985, 7, 15, 22, 30, -3, -34.6, -58.45 }, // Buenos Aires, southern winter night
};

constexpr char kLetters[] = "POBRMTHCKG";

} // namespace

int main()
{
    char version[256] = {};
    std::printf("# Swiss Ephemeris %s, tropical cusps 1..12 of the library house letters.\n"
                "# Made by: ninja -C <build> housefixture &&\n"
                "#          <build>/tests/tools/housefixture > tests/data/library_houses.txt\n"
                "# year month day hour minute zone latitude longitude jd letter cusp1..cusp12\n",
        swe_version(version));
    for (const Moment& m : kMoments) {
        const double ut = m.hour + m.minute / 60.0 - m.zone;
        const double jd = swe_julday(m.year, m.month, m.day, ut, SE_GREG_CAL);
        for (const char* letter = kLetters; *letter; ++letter) {
            double cusps[37] = {};
            double points[11] = {};
            swe_houses(jd, m.latitude, m.longitude, *letter, cusps, points);
            std::printf("%d %d %d %d %d %g %.17g %.17g %.17g %c", m.year, m.month, m.day, m.hour,
                m.minute, m.zone, m.latitude, m.longitude, jd, *letter);
            for (int n = 1; n <= 12; ++n)
                std::printf(" %.17g", cusps[n]);
            std::printf("\n");
        }
    }
    swe_close();
    return 0;
}
