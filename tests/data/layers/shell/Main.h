// A stand-in for shell/Main.h, so that the fixture compiles.
#pragma once
