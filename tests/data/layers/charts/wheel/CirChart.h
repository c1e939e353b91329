// A stand-in for charts/wheel/CirChart.h, so that the fixture compiles.
#pragma once
