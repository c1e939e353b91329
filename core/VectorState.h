#pragma once

namespace core {

// Clears the upper halves of the wide vector registers (vzeroupper) on processors that have
// them, and does nothing elsewhere. Qt's painting and start-up code can leave those halves
// dirty; on many processors every plain SSE instruction afterwards, which is all our core and
// the house library are built from, pays a transition penalty (a natal chart took ten times
// longer inside the program than in a clean process). The entry points of the calculation and
// a window's drawing call this first. Changes no value, only the speed.
void ClearUpperVectorState();

} // namespace core
