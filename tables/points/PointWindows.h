#pragma once

namespace tables {

// Registers the point tables and the sky map: their commands, and the sky map as the natal chart
// window of picture code 6.
void RegisterPointWindows();

} // namespace tables
