#pragma once

// Texts of a page or picture that run into each other: two texts on one line whose boxes
// overlap or stand closer than a gap that keeps them apart to the eye. Two texts share a line when
// their heights overlap by more than half the lower one; the rows of a table set closer than a
// line's full height (ascender to descender) are not counted as one line.

#include "platform/PageRecord.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

struct TextBox {
    QString text;
    int page = 1;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The texts of a page record with the boxes it holds for them (empty texts left out).
inline std::vector<TextBox> TextBoxes(const std::vector<platform::PageOp>& ops)
{
    std::vector<TextBox> boxes;
    for (const platform::PageOp& op : ops)
        if (op.kind == platform::PageOp::Kind::Text && !op.text.isEmpty())
            boxes.push_back({ op.text, op.page, op.x1, op.y1, op.x2, op.y2 });
    return boxes;
}

// "page P: "A" [l..r] runs into "B" [l..r]" for each such pair, gap in the boxes' units.
inline std::vector<std::string> RunningInto(const std::vector<TextBox>& boxes, double gap)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& a = boxes[i];
            const TextBox& b = boxes[j];
            const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            const double lower = std::min(a.bottom - a.top, b.bottom - b.top);
            if (a.page != b.page || shared <= lower / 2)
                continue;
            if (std::min(a.right, b.right) + gap > std::max(a.left, b.left)) {
                found.push_back("page " + std::to_string(a.page) + ": \"" + a.text.toStdString()
                    + "\" [" + std::to_string(a.left) + ".." + std::to_string(a.right)
                    + "] runs into \"" + b.text.toStdString() + "\" [" + std::to_string(b.left)
                    + ".." + std::to_string(b.right) + "]");
            }
        }
    }
    return found;
}
