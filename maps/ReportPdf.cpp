#include "maps/ReportPdf.h"

#include "maps/PdfPageNumber.h"
#include "platform/PdfBox.h"
#include "platform/Text.h"

#include <QDir>

#include <stdexcept>

namespace maps {

namespace {

const char* const kFont = "Dellith";
const char* const kTitlePrefix = "Бланк для печати ";
const char* const kCoreTitle = "Ядро космограммы и гороскопа";
const char* const kKarmicTitle = "Кармический статус и Афетика ";
const char* const kGroupHeadings[] = { "ЗОНЫ", "СТИХИИ", "КРЕСТЫ", "КВАДРАНТЫ", "ПОЛУСФЕРЫ" };
constexpr int kGroupX[] = { 300, 600, 1000, 1300, 1700 };
const char* const kColumnHeadings[kStatusCategories]
    = { "Брахма", "Вишну", "Шива", "Огонь", "Земля", "Воздух", "Вода", "Кард", "Фикс", "Мут", "1",
          "2", "3", "4", "Верх", "Низ", "Восток", "Запад" };
const char* const kPlanetPictures[kReportPlanets] = { "sun", "moon", "mercury", "venus", "mars",
    "jupiter", "saturn", "uran", "neptun", "pluton", "proserpina", "chiron" };
const char* const kRowKarmicSign = "Статус(К)";
const char* const kRowKarmicHouse = "Статус(Г)";
const char* const kRowStrength = "Сила";
const char* const kRowGoodness = "Доброта";

constexpr double kTitleSize = 14;
constexpr double kSectionSize = 10;
constexpr double kTextSize = 8;
constexpr int kRowLabelX = 390;

// Every text keeps its place and shows within the room up to the next text of its line, less
// this gap, or up to the page's right margin (as wide as the left one): a text too wide for its
// room shows narrower or smaller, so that no two texts of a page run into each other.
constexpr int kGap = 10;
constexpr int kPageMargin = 100;
constexpr int kColumnStep = 100;
constexpr int kPlanetStep = 50;

void PageNumber(platform::PdfBox& pdf, int page)
{
    pdf.SetFontSize(kTextSize);
    PdfPageNumber(pdf, page);
}

int ColumnX(int column)
{
    return 200 + kColumnStep * column;
}

int PlanetX(int planet)
{
    return 500 + kPlanetStep * planet;
}

// Room of a text at x that runs to the page's right margin.
double ToMargin(double x)
{
    return platform::PdfBox::kPageWidth - kPageMargin - x;
}

// Room of a group's heading or verdict: up to the next group.
double GroupRoom(int group)
{
    return group + 1 < kStatusVerdicts ? kGroupX[group + 1] - kGroupX[group] - kGap
                                       : ToMargin(kGroupX[group]);
}

void StatusRows(platform::PdfBox& pdf, const StatusColumns& status, int y)
{
    for (int c = 0; c < kStatusCategories; ++c)
        pdf.TextOut(ColumnX(c), y, status.totals[static_cast<std::size_t>(c)], kColumnStep - kGap);
    for (int g = 0; g < kStatusVerdicts; ++g)
        pdf.TextOut(kGroupX[g], y + 30, status.verdicts[static_cast<std::size_t>(g)], GroupRoom(g));
}

void ValueRow(platform::PdfBox& pdf, int y, const char* label,
    const std::array<QString, kReportPlanets>& values, bool coloured)
{
    pdf.SetFontColor(platform::kBlack);
    pdf.TextOut(kRowLabelX, y, QString::fromUtf8(label), PlanetX(0) - kRowLabelX - kGap);
    for (int p = 0; p < kReportPlanets; ++p) {
        const QString& value = values[static_cast<std::size_t>(p)];
        pdf.SetFontColor(coloured ? ValueColor(value) : platform::kBlack);
        pdf.TextOut(PlanetX(p), y, value, kPlanetStep - kGap);
    }
    pdf.SetFontColor(platform::kBlack);
}

void CoreSection(platform::PdfBox& pdf, const ReportContent& c, int y0)
{
    pdf.SetFontSize(kSectionSize);
    pdf.TextOut(800, y0, QString::fromUtf8(kCoreTitle) + c.chartName, ToMargin(800));
    pdf.SetFontSize(kTextSize);
    for (int g = 0; g < kStatusVerdicts; ++g)
        pdf.TextOut(kGroupX[g], y0 + 50, QString::fromUtf8(kGroupHeadings[g]), GroupRoom(g));
    for (int col = 0; col < kStatusCategories; ++col)
        pdf.TextOut(
            ColumnX(col), y0 + 80, QString::fromUtf8(kColumnHeadings[col]), kColumnStep - kGap);
    StatusRows(pdf, c.bySign, y0 + 110);
    StatusRows(pdf, c.byHouse, y0 + 170);
}

void KarmicSection(platform::PdfBox& pdf, const ReportContent& c, int y1)
{
    pdf.SetFontSize(kSectionSize);
    pdf.TextOut(550, y1, QString::fromUtf8(kKarmicTitle) + c.chartName, ToMargin(550));
    pdf.SetFontSize(kTextSize);
    const QDir folder(c.planetPictureFolder);
    for (int p = 0; p < kReportPlanets; ++p) {
        pdf.DrawFromFile(PlanetX(p), y1 + 50,
            folder.filePath(QString::fromLatin1(kPlanetPictures[p]) + QStringLiteral("_s.bmp")));
    }
    ValueRow(pdf, y1 + 100, kRowKarmicSign, c.karmicBySign, true);
    ValueRow(pdf, y1 + 150, kRowKarmicHouse, c.karmicByHouse, true);
    ValueRow(pdf, y1 + 200, kRowStrength, c.strength, false);
    ValueRow(pdf, y1 + 250, kRowGoodness, c.goodness, true);
}

} // namespace

QString ReportTitle(const QString& chartName)
{
    return QString::fromUtf8(kTitlePrefix) + chartName;
}

platform::Color ValueColor(const QString& value)
{
    double v = 0;
    try {
        v = platform::TextValue(value);
    } catch (const std::overflow_error&) {
        v = value.trimmed().startsWith(QLatin1Char('-')) ? -1 : 1;
    }
    if (v > 0)
        return platform::Rgb(255, 0, 0);
    if (v < 0)
        return platform::Rgb(0, 0, 255);
    return platform::Rgb(0, 255, 0);
}

bool WriteReportPdf(platform::PdfBox& pdf, const QString& path, const ReportContent& content)
{
    pdf.SetFileName(path);
    pdf.SetTitle(ReportTitle(content.chartName));
    pdf.BeginDoc();
    pdf.ClearPage();

    pdf.SetFontName(QString::fromLatin1(kFont));
    pdf.SetFontSize(kTitleSize);
    pdf.SetFontBold(true);
    pdf.TextOut(100, 100, pdf.Title(), ToMargin(100));
    pdf.DrawFromFile(100, 150, content.chartPicture);
    pdf.SetFontBold(false);
    pdf.SetFontSize(kTextSize);
    pdf.DrawFromFile(100, 1400, content.gridPicture);
    PageNumber(pdf, 1);

    pdf.NewPage();
    pdf.ClearPage();
    const int y0 = 150;
    if (content.core)
        CoreSection(pdf, content, y0);
    const int y1 = content.core ? y0 + 300 : y0;
    if (content.karmic)
        KarmicSection(pdf, content, y1);
    const int y2 = content.karmic ? y1 + 350 : (content.core ? y0 + 200 : 0);
    if (content.map)
        pdf.DrawFromFile(50, y2 + 100, content.mapPicture);
    pdf.SetFontColor(platform::kBlack);
    PageNumber(pdf, 2);
    return pdf.EndDoc();
}

} // namespace maps
