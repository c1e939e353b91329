#pragma once

// The list of the multi-chart comparison windows, without the window: the reference row and the
// added rows with their twelve chart fields, four stored longitudes and path, the five marks of
// each row, the row geometry in centimetres, and marking a pair. The two windows differ only in
// the description they are built from.

#include "platform/Colors.h"
#include "shell/NewHoro.h"

#include <QString>

#include <array>
#include <vector>

namespace tables {

inline constexpr int kCompareBodies = 4;
inline constexpr int kComparePairs = 5;

struct ComparePair {
    const char* option; // name of the option button
    const char* mark; // name of the mark column
    const char* caption; // glyph letters: reference body, blank, listed body
    int reference; // body column read from row 0
    int listed; // body column read from the compared row
};

struct CompareDescription {
    const char* formName;
    std::array<int, kCompareBodies> bodies; // body numbers 1..17 of the columns lblSun .. lblMars
    std::array<ComparePair, kComparePairs> pairs;
    // Design sizes in twips.
    int clientWidth;
    int frameLeft;
    int listWidth;
    std::array<int, kComparePairs> markLeft;
};

// "Кама": Sun, Moon, Venus, Mars. "Артха": Sun, Mercury, Jupiter, Uranus.
const CompareDescription& KamaDescription();
const CompareDescription& ArthaDescription();

struct CompareMark {
    QString glyph;
    platform::Color color = 0;
    bool shown = false;
};

struct CompareRow {
    shell::ChartFields fields; // the chart as the new-chart dialog held it
    std::array<QString, kCompareBodies> longitudes; // plain-number texts
    QString path;
    std::array<CompareMark, kComparePairs> marks;
};

// Fixed mark colour of an aspect glyph by its family; black for a text of no family.
platform::Color MarkColor(const QString& glyph);

// Geometry of the list area, in centimetres.
inline constexpr double kFirstRowTop = 360 / (1440 / 2.54);
inline constexpr double kRowHeight = 200 / (1440 / 2.54);
inline constexpr double kListDesignHeight = 2540 / (1440 / 2.54);
// The list area grows once a new row's top comes this close to its bottom.
inline constexpr double kGrowMargin = 2;
inline constexpr int kDesignScrollMax = 100;

class Comparison {
public:
    explicit Comparison(const CompareDescription& description);

    const CompareDescription& Description() const { return *description_; }

    // A row of the chart that is current now: its fields as the new-chart dialog holds them and
    // the natal longitudes of the chart state.
    CompareRow CurrentRow(const shell::ChartFields& fields, const QString& path) const;

    // Starts the list over with a reference row (the window's load).
    void SetReference(CompareRow row);
    // Puts another reference in place of the first, the listed rows staying with their marks
    // taken off (they were found against the former reference).
    void ReplaceReference(CompareRow row);
    // Appends a row below the last one; the list area grows when the row comes within
    // kGrowMargin of its bottom. Returns the new row's index.
    int Add(CompareRow row);
    // Removes every listed row; the reference and the list height stay.
    void Clear();

    int Count() const { return static_cast<int>(rows_.size()); }
    const CompareRow& Row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
    double RowTop(int i) const { return tops_.at(static_cast<std::size_t>(i)); }
    double ListHeight() const { return listHeight_; }
    // The scroll bar's maximum: the design's 100 steps, more when the list reaches further.
    int ScrollMax() const;

    // Marks pair p of row i (i >= 1) against the reference: a glyph in orb shows with its fixed
    // colour, no aspect leaves the mark as it was. Returns the glyph found ("" for none).
    QString MarkPair(int i, int p);
    // Every listed row, the one pair or all five in the table's order.
    void Compare(int pair);
    void AutoCompare();

private:
    const CompareDescription* description_;
    std::vector<CompareRow> rows_;
    std::vector<double> tops_;
    double listHeight_ = kListDesignHeight;
};

} // namespace tables
