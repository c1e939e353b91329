#pragma once

// Opening the dignity windows as their menu items do, and their registration.

namespace tables {

struct AfeticsLayout;

// A new window for the current chart, filled and shown; a failure of its computation leaves
// nothing open and reaches the caller (the command reports it).
void ShowStatus();
void ShowAfetics(const AfeticsLayout& layout);
void ShowAlmuten();
// The single degree-symbol grid, shown again and brought forward.
void ShowMagStar();

// The records of the status, afetics, almuten and degree-symbol windows (start-up).
void RegisterDignityWindows();

} // namespace tables
