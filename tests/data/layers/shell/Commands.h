// A stand-in for shell/Commands.h, so that the fixture compiles.
#pragma once
