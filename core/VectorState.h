#pragma once

namespace core {

// Clears the upper halves of the wide vector registers (vzeroupper) on processors that have
// them, and does nothing elsewhere. Changes no value, only the speed.
//
// Why: Qt's start-up, painting and string code use 256-bit instructions and can leave those
// halves dirty; on the processors that track it, every plain SSE instruction afterwards (all of
// our core and of the house library are built from them) pays for it. A natal chart inside the
// running program took 95.6 µs with the state dirty against 18.7 µs clean; on a real New -> OK
// click three of five core entries found it dirty.
//
// Where it sits (first, before the first arithmetic):
// - the core's entry points: CalcPlanets, CalcTranPlanets, CalcSun, FindSolarReturn and
//   CalcHouses, which every chart computation passes through;
// - the window kit, where it runs a command (RunCommand) or a control's handler (RunGuarded), so
//   that every menu row, button and opened window starts clean;
// - the two window bases, where a drawing starts (PictureWindow::StartDrawing: the wheels, the
//   bi-wheels, the heliocentric scheme, the square charts, the maps, the sky map) and where a
//   table fills its cells (TableWindow::Fill), since the frame's Qt calls made since the command
//   began may have left it dirty again.
// A window does not call it itself: it draws through StartDrawing and fills through Fill. A loop
// that makes Qt calls within it and computes a great deal after them calls it again after them.
void ClearUpperVectorState();

} // namespace core
