#pragma once

// Drawing of the astro-cartography lines on a map surface whose user scale runs from -180 to 180
// in longitude and from 90 down to -90 in latitude (one unit a degree).

#include "maps/MapBodies.h"
#include "platform/Colors.h"

#include <QImage>

#include <span>

namespace platform {
class PictureBox;
}

namespace maps {

// The drawing area of a map window: 11985 x 5955 twips, 799 x 397 pixels, over which the scale
// spans 360 degrees of longitude and 180 of latitude.
inline constexpr int kMapWidthTwips = 11985, kMapHeightTwips = 5955;
inline constexpr int kMapWidthPixels = 799, kMapHeightPixels = 397;

// The world picture of the map windows (800 x 400 pixels, registered with the scale above).
QImage WorldPicture();

// One body to draw: its row of the body table, its ecliptic point and its line colour.
struct MapRow {
    int index = 0; // 0..11 into kMapBodies
    EclipticPoint point;
    platform::Color color = 0;
};

// Radius of the dots of every line, map units: under half a pixel, so each is a single pixel.
inline constexpr double kDotRadius = 0.2;
inline constexpr double kLabelFontSize = 8;

// Clears the surface (the world picture stays), draws the polar circles and the tropics as
// dotted parallels, then for each row in order its MC label and line, its IC line and label and
// its rising and setting curves, all with the Greenwich angle g.
void DrawMapLines(platform::PictureBox& pic, double eps, double g, std::span<const MapRow> rows);

} // namespace maps
