// A stand-in for charts/square/Square.h, so that the fixture compiles.
#pragma once
