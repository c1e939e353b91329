#pragma once

#include "core/Stores.h"
#include "shell/OwnChart.h"

namespace shell {

// The core's view of the settings window: the house system, the ayanamsa and the aspect classes'
// colours. Every read touches the settings window's single instance, which loads it (and the
// settings file) on first use. The orbs are not the settings': the port leaves them to the orb
// store the composition root adds, or to the design orbs without one.
core::StoresPort SettingsStores();

// A window's own chart's view of the store windows: the record is the new-chart dialog's fields,
// the panels and chart mode the main window's, the polar rule and its judged latitude the
// dialog's and the settings'.
ChartRecordPort ChartRecordOfTheShell();

} // namespace shell
