// A stand-in for tables/common/TableWindow.h, so that the fixture compiles.
#pragma once
