// A stand-in for charts/wheel/LocalHeader.h, so that the fixture compiles.
#pragma once
