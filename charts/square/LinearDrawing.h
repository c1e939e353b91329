#pragma once

// The linear strip of the natal chart: ecliptic longitude from 0 to 360 degrees along a
// horizontal axis, each body raised or lowered by its ecliptic latitude, the house cusps as red
// strokes below the axis. Twips of the client area, origin top left, y downwards.
//
// The strip runs 6000 twips for 360 degrees (sign ticks every 500), but a body or cusp stands at
// 16.7 twips a degree rather than 6000 / 360 = 16.67: positions run ahead of the ticks by up to
// 12 twips at the end of the strip (30 degrees is 2001, one twip right of the Taurus tick). The
// charts have always been drawn so, and readers compare them with printed ones.

namespace platform {
class PictureBox;
}

namespace charts {

// x of a longitude (degrees): 1500 + the whole twips of 16.7 a degree, rounded down.
double StripX(double lon);
// y of a latitude (degrees, north positive): 1500 + 200 a degree, not rounded. North moves a
// glyph down towards the axis (+7.5 lies on it), south up.
double StripY(double lat);

// The axis from (1500, 3000) to (7500, 3000), the twelve sign ticks up to y 2800 (none at the
// axis' end) and each sign glyph 50 twips left of its tick, 400 above the axis; glyph font.
void DrawStripScale(platform::PictureBox& pic);

// Moves the current point to the place of a body; draws nothing.
void AddPoint(platform::PictureBox& pic, double lon, double lat);
// The red stroke of a cusp from the axis down to y 3500, which becomes the current point.
void AddCuspid(platform::PictureBox& pic, double lon);

// The sixteen natal bodies Sun .. Ketu (Vaksya is not drawn) at their places, in the glyph
// font; then the twelve cusps with their labels ("Asc" .. "XII", the tenth "Msc") at y 3550.
void PlaceStripBodies(platform::PictureBox& pic);

} // namespace charts
