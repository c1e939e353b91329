// A stand-in for databases/TownEdit.h, so that the fixture compiles.
#pragma once
