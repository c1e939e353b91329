#include "app/Composition.h"

#include "charts/square/SquareChart.h"
#include "charts/wheel/CirChart.h"
#include "maps/FrmBlank.h"
#include "maps/MapTable.h"
#include "maps/MapWindow.h"
#include "shell/ChartSourceDialog.h"
#include "shell/Chorar.h"
#include "shell/MovedChartDialog.h"
#include "shell/OpenFile.h"
#include "shell/SecondMomentDialog.h"
#include "shell/ShellStores.h"
#include "shell/StarEdit.h"
#include "shell/Synastry.h"
#include "shell/TownEdit.h"
#include "shell/ZbsFr.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/AspectWindows.h"
#include "tables/aspects/MultSel.h"
#include "tables/dignity/DignityCalculators.h"
#include "tables/dignity/DignityWindows.h"
#include "tables/points/EphemerisWindows.h"
#include "tables/points/PointWindows.h"

void ComposeProgram()
{
    // The orbs the core reads are the fields of the orb editor.
    shell::InstallShellStores(tables::StoredOrbText);
    shell::RegisterShellCommands();
    shell::RegisterSecondMomentDialogs();
    shell::RegisterPartnerDialogs();
    shell::RegisterChorar();
    shell::RegisterMovedChartDialogs();
    shell::RegisterTownEdit();
    shell::RegisterStarEdit();
    shell::RegisterZbsFr();
    tables::RegisterAspectWindows();
    tables::RegisterEphemerisWindows();
    // A name listed in a comparison window hands its chart to the transit dialog as partner.
    tables::CompareWindow::SetPartnerHandOff(shell::HandPartnerToTransit);
    charts::RegisterWheelWindows();
    charts::RegisterSquareWindows();
    tables::RegisterDignityWindows();
    tables::RegisterPointWindows();
    // The printable report runs the status and afetics computations as calculators.
    tables::InstallDignityCalculators();
    maps::RegisterMapWindows();
    maps::RegisterMapTable();
    maps::RegisterFrmBlank();
}
