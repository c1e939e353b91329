#pragma once

// The commands of the aspect tables: "AspEdit" (the orb editor), "CosAsp", "CusAsp" and
// "TransAsp" (a new grid each), "MultSel" and "MultSel2" (the comparison windows); and the
// default natal grid as the printable report's calculator.

namespace tables {

void RegisterAspectWindows();

} // namespace tables
