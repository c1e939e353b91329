#pragma once

// The windows a wheel's menus open that live in other folders (or are not part of the program
// yet). Whoever registers a window sets its command here; a menu item whose command is not set
// stays disabled, so nothing pretends to open a window that does not exist.

#include <QString>

#include <functional>

namespace charts {

enum class WheelCommand {
    ChartOpen, // OpenFile
    ChartSave, // WriteChartFile of the chart held by the new-chart dialog
    Chorar,
    Helio, // a new heliocentric scheme CirHelio
    Cosmos,
    Amsas,
    Tema,
    Transit,
    Solar,
    Lunar,
    Lunatio,
    Progress,
    Prefect,
    SutDir,
    TocTab,
    HelioTable, // frmHelio; its argument is the caption to set before it is shown
    CosAsp,
    CusAsp,
    Status,
    AfetNormal,
    AfetBrh,
    AfetMed,
    Almuten,
    MidPoints,
    Parsy,
    StarList,
    Naksatras,
    Equator,
    Map,
    MapTable,
    Synastry,
    Composit,
    MultSel,
    MultSel2,
    Blank, // frmBlank; its argument is the path of the wheel picture handed to it
    TownEdit,
    StarEdit,
    NewEph,
    MagStar,
};

// The argument is empty except where the list above says otherwise.
using WheelCommandFn = std::function<void(const QString& argument)>;

// Sets (or, with an empty function, clears) the command of a window. Wheels opened afterwards
// enable the item; open wheels bring their items in line when they are next activated.
void SetWheelCommand(WheelCommand command, WheelCommandFn fn);
bool HasWheelCommand(WheelCommand command);
// Runs the command; false when none is set.
bool RunWheelCommand(WheelCommand command, const QString& argument = {});
void ClearWheelCommandsForTests();

} // namespace charts
