#pragma once

// The fixed stars of a star file in conjunction with the seventeen bodies and twelve cusps of the
// natal chart, each with its distance from the point. The file's longitudes are those of T = 0
// (1900 January 0.5) and are carried to the chart moment by the precession of the catalogue.
// The file is read once per fill; a file that cannot be read or ends inside a record is reported
// and the browse dialog offers another, the rows filled so far staying. A new window per request.

#include "platform/CommonDialog.h"
#include "shell/StarFile.h"
#include "tables/common/TableWindow.h"

#include <QList>

#include <array>
#include <optional>

class QPushButton;

namespace tables {

// A star of the file as the list tests it: name, longitude at T = 0 and orb (degrees), the
// numbers read as the leading number of their texts.
struct Star {
    QString name;
    double longitude = 0;
    double orb = 0;
};

// The distance of the point x from the star at T (Julian centuries), x - p brought into
// -180..180, p the star's precessed longitude; no value when the star is not in conjunction
// (|d| < orb, so an orb of 0 or below lists nothing).
std::optional<double> StarDistance(double x, const Star& star, double t);

class StarList : public TableWindow {
    Q_OBJECT

public:
    StarList();

    static constexpr int kPoints = 29;

    // Caption and outer size, then the list from the star file; false (reported, to be
    // discarded) when the load failed. A star file that cannot be used is the list's own
    // failure: the browse action, the window stays.
    bool Load();

    // Fills the 29 result labels from the star file dlgStars names.
    void GetStarList();
    // Appends to lblStar(n) every star of the file read last in conjunction with x (degrees): a
    // blank, the name, a blank and the distance in the format "0.###"; the label takes the width
    // of its text. Each star so appended is one entry of the row, where a row may be cut.
    void GetStarName(double x, int n);
    // The browse action: the open dialog; on a chosen file the list cleared and filled again.
    void btnBrowse_Click();

    QPushButton* btnBrowse = nullptr;
    platform::CommonDialog dlgStars;

private:
    // Reads the file and fills the rows afresh; false (reported) when it cannot be used. A file
    // that cannot be read, or whose longitude or orb has no number, leaves the rows as they were;
    // one that ends inside a record fills the Sun's row from the complete records.
    bool Fill();
    // The window as wide as its longest row needs (never narrower than its design), so that a
    // row of the right column with a long star name shows whole, as far as the window has room.
    // Each column's rows end at that column's edge: the left column's short of the right
    // column's markers, the right column's at the window's margin. A longer row keeps the whole
    // entries that fit and ends with " …".
    void FitWidthToRows();
    // Row n cut after its last whole entry that leaves room for the mark, so that its text ends
    // at or before the right edge (pixels of the client area), with its whole text as its
    // tooltip; a row that fits stays whole, without a tooltip.
    void CutRowAt(int n, int right);

    QList<Star> stars_;
    // Where each row's entries end in its text, after the text it held before its first one.
    std::array<QList<qsizetype>, kPoints> entryEnds_;
};

// A new star list of the current natal chart, shown; nothing stays open when its load fails.
void ShowStarList();

} // namespace tables
