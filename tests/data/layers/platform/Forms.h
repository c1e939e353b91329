// A stand-in for platform/Forms.h, so that the fixture compiles.
#pragma once
