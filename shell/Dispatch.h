#pragma once

// Which chart window opens for a chart kind and the chart picture code of the settings.
// Window folders register a factory per (kind, code); a pair without a factory opens nothing.

#include "shell/Failure.h"

#include <functional>

namespace shell {

enum class ChartKind { Natal = 1, Second = 2, ArcMoved = 3, Directed = 4 };

// Picture codes of the settings.
enum PictureCode {
    kWheel = 1,
    kLinear = 2,
    kEuropean = 3,
    kNorthIndian = 4,
    kSouthIndian = 5,
    kSkyMap = 6
};

using WindowFactory = std::function<void()>;

void RegisterChartWindow(ChartKind kind, int pictureCode, WindowFactory factory);
bool HasChartWindow(ChartKind kind, int pictureCode);
void ClearChartWindowsForTests();

// A chart picture code in the settings that is not a number.
class PictureCodeError : public PlainFailure {
public:
    using PlainFailure::PlainFailure;
};

// The settings' picture code, read strictly: blanks around a number allowed, anything else
// (the empty text too) raises PictureCodeError.
int ChartPictureCode();

// Each opens a new window of the configured style for its kind, or nothing when that style
// has no window of the kind. Return whether a window was opened.
bool ShowNatalChart();
bool ShowChart2();
bool ShowChart3();
bool ShowChart4();

} // namespace shell
