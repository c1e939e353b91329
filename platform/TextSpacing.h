#pragma once

// Keeping a text that a picture prints among others readable: where its letters would run into
// letters already printed, it moves up or down, as little as it takes, until a blank stands
// between them.

#include <QRect>
#include <QSize>

#include <span>

namespace platform {

// The vertical move in pixels (positive down) that takes the letters of a text (ink, in pixels
// of the surface) apart from every box of texts: at least gap.width() blank pixels across or
// gap.height() blank pixel rows down. The smallest such move whose letters stay inside room wins;
// 0 when the letters stand apart already, or when no move within room parts them. Empty boxes
// (texts without letters) are left out.
int ShiftApart(const QRect& ink, std::span<const QRect> texts, QSize gap, const QRect& room);

} // namespace platform
