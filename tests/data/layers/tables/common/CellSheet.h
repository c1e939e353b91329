// A stand-in for tables/common/CellSheet.h, so that the fixture compiles.
#pragma once
