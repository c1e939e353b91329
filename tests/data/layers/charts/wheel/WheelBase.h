// A stand-in for charts/wheel/WheelBase.h, so that the fixture compiles.
#pragma once
