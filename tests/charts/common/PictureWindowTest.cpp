// What the picture window base does for every drawing.

#include "common/Fixture.h"
#include "common/VectorStateProbe.h"

#include "charts/common/PictureWindow.h"

#include <gtest/gtest.h>

namespace {

class Drawing : public charts::PictureWindow {
public:
    using PictureWindow::StartDrawing;
};

class PictureWindowTest : public VelmarTest { };

// A drawing starts on the window's surface with the wide registers' state clean, whatever the
// frame's calls left: the drawing's loops of positions and points would pay for it.
TEST_F(PictureWindowTest, ADrawingStartsCleanOnTheWindowsSurface)
{
    Drawing window;
    vector_state::MakeDirty();
    if (!vector_state::Dirty().value_or(false))
        GTEST_SKIP() << "the processor does not tell the state of its wide registers";
    platform::PictureBox& surface = window.StartDrawing();
    EXPECT_EQ(vector_state::Dirty(), false);
    EXPECT_EQ(&surface, window.Surface());
}

} // namespace
