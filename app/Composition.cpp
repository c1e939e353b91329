#include "app/Composition.h"

#include "charts/square/SquareChart.h"
#include "charts/wheel/CirChart.h"
#include "core/Stores.h"
#include "databases/StarEdit.h"
#include "databases/TownEdit.h"
#include "databases/ZbsFr.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/Synastry.h"
#include "maps/FrmBlank.h"
#include "maps/MapTable.h"
#include "maps/MapWindow.h"
#include "shell/DignityPort.h"
#include "shell/ShellCommands.h"
#include "shell/ShellStores.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/AspectWindows.h"
#include "tables/aspects/MultSel.h"
#include "tables/dignity/DignityCalculators.h"
#include "tables/dignity/DignityWindows.h"
#include "tables/points/EphemerisWindows.h"
#include "tables/points/PointWindows.h"

#include <utility>

void ComposeProgram()
{
    // The core reads the settings window, and its orbs are the fields of the orb editor.
    core::StoresPort stores = shell::SettingsStores();
    stores.orbText = tables::StoredOrbText;
    core::InstallStoresPort(std::move(stores));
    // Every window's own chart is written into the record and panels of the store windows.
    shell::InstallChartRecordPort(shell::ChartRecordOfTheShell());
    shell::RegisterShellCommands();
    dialogs::RegisterDialogWindows();
    databases::RegisterTownEdit();
    databases::RegisterStarEdit();
    databases::RegisterZbsFr();
    tables::RegisterAspectWindows();
    // The printable report paints the default natal grid.
    tables::InstallReportGridPort(tables::NatalReportGrid());
    tables::RegisterEphemerisWindows();
    // A name listed in a comparison window hands its chart to the transit dialog as partner.
    tables::InstallComparePort({ dialogs::HandPartnerToTransit });
    charts::RegisterWheelWindows();
    charts::RegisterSquareWindows();
    tables::RegisterDignityWindows();
    tables::RegisterPointWindows();
    // The printable report runs the status and afetics computations as calculators.
    shell::InstallDignityPort({ tables::StatusFiguresOfChart, tables::StandardAfeticsOfChart });
    maps::RegisterMapWindows();
    maps::RegisterMapTable();
    maps::RegisterFrmBlank();
}
