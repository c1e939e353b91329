// A stand-in for tables/aspects/AspEdit.h, so that the fixture compiles.
#pragma once
