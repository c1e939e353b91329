// A stand-in for shell/MomentFrames.h, so that the fixture compiles.
#pragma once
