#pragma once

// What a printed or exported page was given, one operation a record, kept beside the real output
// so that tests check the placement of texts, lines and pictures without reading a printer's
// output or a PDF. Coordinates are the page's own units (twips on the printer, tenths of a
// millimetre in a PDF).

#include "platform/Colors.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

struct PageOp {
    enum class Kind { Text, Line, Box, FilledBox, FillRect, Picture, NewPage };
    Kind kind = Kind::Text;
    int page = 1;
    // Text and Picture: x1, y1 the top-left corner, x2, y2 the bottom-right one (a text's box
    // as painted: the end of its advance and the foot of its line; none where nothing was)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text; // Text: the text; Picture: the file or the picture's name
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    Color color = 0; // Text: the font colour; boxes: the fill or line colour
};

// The operations of one document, each stamped with the page it went to.
class PageRecord {
public:
    void Add(PageOp op, int page)
    {
        op.page = page;
        ops_.push_back(std::move(op));
    }
    // A text whose right end (x2) right() tells once the record is read: the document itself
    // never needs it, and measuring a text costs as much again as painting it.
    void AddText(PageOp op, int page, std::function<double()> right)
    {
        Add(std::move(op), page);
        if (right)
            unmeasured_.emplace_back(ops_.size() - 1, std::move(right));
    }
    void Clear()
    {
        ops_.clear();
        unmeasured_.clear();
    }
    const std::vector<PageOp>& Ops() const
    {
        for (const auto& [index, right] : unmeasured_)
            ops_[index].x2 = right();
        unmeasured_.clear();
        return ops_;
    }

private:
    mutable std::vector<PageOp> ops_;
    mutable std::vector<std::pair<std::size_t, std::function<double()>>> unmeasured_;
};

} // namespace platform
