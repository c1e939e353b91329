#include "tables/aspects/Comparison.h"

#include "core/Aspects.h"
#include "core/ChartState.h"
#include "platform/Text.h"
#include "tables/aspects/GridCells.h"

#include <algorithm>
#include <cmath>

namespace tables {

namespace {

enum Column { kFirst = 0, kSecond = 1, kThird = 2, kFourth = 3 };

const CompareDescription kKama = {
    "MultSel",
    { 1, 2, 4, 5 },
    { {
        { "optSunSun", "chkSunSun", "A A", kFirst, kFirst },
        { "optSunMoon", "chkSunMoon", "A B", kFirst, kSecond },
        { "optMoonSun", "chkMoonSun", "B A", kSecond, kFirst },
        { "optVenusMars", "chkVenusMars", "D E", kThird, kFourth },
        { "optMarsVenus", "chkMarsVenus", "E D", kFourth, kThird },
    } },
    7230,
    6030,
    5535,
    { 2640, 3240, 3720, 4320, 4920 },
};

const CompareDescription kArtha = {
    "MultSel2",
    { 1, 3, 6, 8 },
    { {
        { "optSunSun", "chkSunSun", "A A", kFirst, kFirst },
        { "optSunMoon", "chkSunMoon", "A C", kFirst, kSecond },
        { "optMoonSun", "chkMoonSun", "C C", kSecond, kSecond },
        { "optVenusMars", "chkVenusMars", "A F", kFirst, kThird },
        { "optMarsVenus", "chkMarsVenus", "A H", kFirst, kFourth },
    } },
    7605,
    6360,
    5895,
    { 2400, 3120, 3840, 4440, 5160 },
};

struct MarkFamily {
    std::array<const char*, 5> glyphs;
    platform::Color color;
};

// Looked up in this order; the colours of the settings play no part.
const MarkFamily kMarkFamilies[] = {
    { { "  0", "  8", "  4", "  2", "  6" }, platform::Rgb(255, 0, 0) },
    { { "   @", "  9", "  >", "  <", nullptr }, platform::Rgb(0, 0, 255) },
    { { "  ?", "  :", "  ;", "  =", nullptr }, platform::Rgb(0, 255, 0) },
    { { "  5", "  3", "  7", "  1", nullptr }, platform::Rgb(0, 0, 0) },
};

} // namespace

const CompareDescription& KamaDescription()
{
    return kKama;
}

const CompareDescription& ArthaDescription()
{
    return kArtha;
}

platform::Color MarkColor(const QString& glyph)
{
    for (const MarkFamily& family : kMarkFamilies)
        for (const char* g : family.glyphs)
            if (g && glyph == QLatin1String(g))
                return family.color;
    return platform::kBlack;
}

Comparison::Comparison(const CompareDescription& description)
    : description_(&description)
{
}

CompareRow Comparison::CurrentRow(const shell::ChartFields& fields, const QString& path) const
{
    CompareRow row;
    row.fields = fields;
    for (int k = 0; k < kCompareBodies; ++k)
        row.longitudes[static_cast<std::size_t>(k)] = platform::NumberText(
            core::Chart().NatalLon(description_->bodies[static_cast<std::size_t>(k)]));
    row.path = path;
    return row;
}

void Comparison::SetReference(CompareRow row)
{
    rows_.assign(1, std::move(row));
    tops_.assign(1, kFirstRowTop);
    listHeight_ = kListDesignHeight;
}

void Comparison::ReplaceReference(CompareRow row)
{
    rows_.front() = std::move(row);
    for (std::size_t i = 1; i < rows_.size(); ++i)
        rows_[i].marks = {};
}

int Comparison::Add(CompareRow row)
{
    const double top = tops_.back() + kRowHeight;
    if (top > listHeight_ - kGrowMargin)
        listHeight_ += kRowHeight;
    rows_.push_back(std::move(row));
    tops_.push_back(top);
    return Count() - 1;
}

void Comparison::Clear()
{
    rows_.resize(1);
    tops_.resize(1);
}

int Comparison::ScrollMax() const
{
    // At value V the list area's top stands at 1 - V cm: the last row's bottom reaches the
    // window's top edge at V = 1 + its bottom.
    const double lastBottom = tops_.back() + kRowHeight;
    return std::max(kDesignScrollMax, static_cast<int>(std::ceil(1 + lastBottom)));
}

QString Comparison::MarkPair(int i, int p)
{
    const ComparePair& pair = description_->pairs[static_cast<std::size_t>(p)];
    const double a = FieldNumber(Row(0).longitudes[static_cast<std::size_t>(pair.reference)]);
    const double b = FieldNumber(Row(i).longitudes[static_cast<std::size_t>(pair.listed)]);
    core::AngDist(a, b);
    core::AspectInOrb(core::Chart().AngSep);
    const QString glyph = QString::fromStdString(core::Chart().AspGlyph);
    if (glyph.isEmpty())
        return glyph; // the mark keeps whatever an earlier comparison gave it
    CompareMark& mark = rows_.at(static_cast<std::size_t>(i)).marks[static_cast<std::size_t>(p)];
    mark.shown = true;
    mark.color = MarkColor(glyph);
    mark.glyph = glyph;
    return glyph;
}

void Comparison::Compare(int pair)
{
    for (int i = 1; i < Count(); ++i)
        MarkPair(i, pair);
}

void Comparison::AutoCompare()
{
    for (int i = 1; i < Count(); ++i)
        for (int p = 0; p < kComparePairs; ++p)
            MarkPair(i, p);
}

} // namespace tables
