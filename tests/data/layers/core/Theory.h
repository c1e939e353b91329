// The core uses nothing above it.
#pragma once
#include "core/ChartState.h"
#include "platform/Text.h"
