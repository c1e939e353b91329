#pragma once

// The two-page printable report (ReportPdf), laid out from values gathered beforehand: page 1
// the chart picture and the aspect grid picture, page 2 the core of the cosmogram and horoscope,
// the karmic status and afetics of the twelve planets and the world map, each section when
// chosen. Positions are tenths of a millimetre from the top-left corner of an A4 page.

#include "platform/Colors.h"

#include <QString>

#include <array>

namespace platform {
class PdfBox;
}

namespace maps {

inline constexpr int kStatusCategories = 18; // zones, elements, crosses, quadrants, hemispheres
inline constexpr int kStatusVerdicts = 5;
inline constexpr int kReportPlanets = 12;

struct StatusColumns {
    std::array<QString, kStatusCategories> totals; // element 12 of each category array
    std::array<QString, kStatusVerdicts> verdicts; // "Ян", "Инь" or "Дэн"
};

struct ReportContent {
    QString chartName;
    QString chartPicture; // the hand-off picture of the wheel
    QString gridPicture; // the painted aspect grid
    bool core = true;
    bool karmic = true;
    bool map = true;
    StatusColumns bySign; // the cosmogram
    StatusColumns byHouse; // the horoscope
    std::array<QString, kReportPlanets> karmicBySign;
    std::array<QString, kReportPlanets> karmicByHouse;
    std::array<QString, kReportPlanets> strength; // afetics
    std::array<QString, kReportPlanets> goodness;
    QString planetPictureFolder; // holds "sun_s.bmp" … "chiron_s.bmp"
    QString mapPicture;
};

// "Бланк для печати " followed by the chart name.
QString ReportTitle(const QString& chartName);

// Red above 0, blue below, green for 0 or a text without a number.
platform::Color ValueColor(const QString& value);

// Writes the document to path; false when the file could not be written (the reason is in
// pdf.LastError()). A picture that is missing leaves its place empty.
bool WriteReportPdf(platform::PdfBox& pdf, const QString& path, const ReportContent& content);

} // namespace maps
