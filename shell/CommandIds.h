#pragma once

// Every command id of the program, once. A window is reached by its form name; an action that is
// not a window by its procedure's name. Menus, tool buttons and registrations use these constants,
// never a retyped literal, so a misspelt id is a compile error rather than an item that stays
// disabled.

namespace shell::cmd {

// Chart files and the chart record.
inline constexpr char kNewHoro[] = "NewHoro";
inline constexpr char kOpenFile[] = "OpenFile";
inline constexpr char kWriteChartFile[] = "WriteChartFile";
// The main window's Exit: the quit question; Yes closes the ephemeris and ends the program.
inline constexpr char kExit[] = "Exit";

// Settings, orbs, about.
inline constexpr char kOptions[] = "Options";
inline constexpr char kAspEdit[] = "AspEdit";
inline constexpr char kAbout[] = "frmAbout";

// Dialogs of the derived charts.
inline constexpr char kTransit[] = "Transit";
inline constexpr char kSolar[] = "Solar";
inline constexpr char kLunar[] = "Lunar";
inline constexpr char kLunatio[] = "Lunatio";
inline constexpr char kProgress[] = "Progress";
inline constexpr char kPrefect[] = "Prefect";
inline constexpr char kSutDir[] = "SutDir";
inline constexpr char kSynastry[] = "Synastry";
inline constexpr char kComposit[] = "Composit";
inline constexpr char kChorar[] = "Chorar";
inline constexpr char kAmsas[] = "Amsas";
inline constexpr char kTema[] = "Tema";

// Chart windows.
inline constexpr char kCirChart[] = "CirChart";
inline constexpr char kCirChar2[] = "CirChar2";
inline constexpr char kCirChar3[] = "CirChar3";
inline constexpr char kCirChar4[] = "CirChar4";
inline constexpr char kCirHelio[] = "CirHelio";
inline constexpr char kFrmEuro1[] = "frmEuro1";
inline constexpr char kFrmRasi1[] = "frmRasi1";
inline constexpr char kFrmRasiS1[] = "frmRasiS1";
inline constexpr char kFrmLin1[] = "frmLin1";
inline constexpr char kFrmEuro2[] = "frmEuro2";
inline constexpr char kFrmRasi2[] = "frmRasi2";
inline constexpr char kFrmRasiS2[] = "frmRasiS2";
inline constexpr char kFrmEuro3[] = "frmEuro3";
inline constexpr char kFrmRasi3[] = "frmRasi3";
inline constexpr char kFrmRasiS3[] = "frmRasiS3";
inline constexpr char kFrmEuro4[] = "frmEuro4";
inline constexpr char kFrmRasi4[] = "frmRasi4";
inline constexpr char kFrmRasiS4[] = "frmRasiS4";
inline constexpr char kFrmCosmos[] = "frmCosmos";

// Aspect tables and comparison.
inline constexpr char kCosAsp[] = "CosAsp";
inline constexpr char kCusAsp[] = "CusAsp";
inline constexpr char kTransAsp[] = "TransAsp";
inline constexpr char kMultSel[] = "MultSel";
inline constexpr char kMultSel2[] = "MultSel2";

// Dignity, status and degree tables.
inline constexpr char kStatus[] = "Status";
inline constexpr char kAfet[] = "Afet";
inline constexpr char kAfetBrh[] = "AfetBrh";
inline constexpr char kMedAfet[] = "MedAfet";
inline constexpr char kAlmuten[] = "Almuten";
inline constexpr char kMagStar[] = "MagStar";
inline constexpr char kNaksatras[] = "Naksatras";

// Point, coordinate and ephemeris tables.
inline constexpr char kParsy[] = "Parsy";
inline constexpr char kMidPoints[] = "MidPoints";
inline constexpr char kEquator[] = "Equator";
inline constexpr char kLivPoint[] = "LivPoint";
inline constexpr char kTocTab[] = "TocTab";
inline constexpr char kTransTab[] = "TransTab";
inline constexpr char kFrmHelio[] = "frmHelio"; // argument: the table's caption
inline constexpr char kStarList[] = "StarList";
inline constexpr char kNewEph[] = "NewEph";
inline constexpr char kEphemer[] = "Ephemer";
inline constexpr char kEphBeta[] = "EphBeta";

// Maps and the printable report.
inline constexpr char kFrmMap[] = "frmMap";
inline constexpr char kFrmTranMap[] = "frmTranMap";
inline constexpr char kFrmLP[] = "frmLP";
inline constexpr char kFrmAzimut[] = "frmAzimut";
inline constexpr char kFrmMapTable[] = "frmMapTable";
inline constexpr char kFrmBlank[] = "frmBlank"; // argument: the path of the chart's picture

// Databases.
inline constexpr char kTownEdit[] = "TownEdit";
inline constexpr char kStarEdit[] = "StarEdit";
inline constexpr char kZbsFr[] = "ZbsFr";

} // namespace shell::cmd
