// A stand-in for charts/common/PictureWindow.h, so that the fixture compiles.
#pragma once
