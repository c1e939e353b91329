#pragma once

// A main window, fresh store windows, an application folder of its own and the natal wheel
// registered, for each test; helpers to read the recorded drawing of a wheel.

#include "common/Fixture.h"

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "shell/Dispatch.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellCommands.h"
#include "shell/ShellStores.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

class WheelTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        core::InstallStoresPort(shell::SettingsStores());
        shell::MainWindow();
        shell::RegisterShellCommands();
        charts::RegisterWheelWindows();
    }

    void TearDown() override
    {
        owned_.clear();
        VelmarTest::TearDown();
    }

    // A wheel outside the main window with a fixed 3 : 2 surface, recording its drawing.
    charts::CirChart* DrawnWheel()
    {
        auto* wheel = new charts::CirChart();
        owned_.emplace_back(wheel);
        wheel->Surface()->SetImageSize(900, 600);
        wheel->Surface()->StartRecording();
        wheel->DrawHoro();
        return wheel;
    }

    // Ivanov's natal wheel (5 July 1980 14:03, Moscow) opened through the new-chart dialog's OK.
    static charts::CirChart* OpenIvanovWheel()
    {
        shell::NewHoro& dialog = shell::NewHoro::Instance();
        dialog.SetFields({ QStringLiteral("Иванов"), "1980", "07", "05", "14", "03", "55", "45",
            "37", "30", "3", QStringLiteral("Москва") });
        EXPECT_TRUE(dialog.btnOK_Click());
        const auto wheels = OpenWheels();
        return wheels.empty() ? nullptr : wheels.back();
    }

    // The wheels ShowCirChart opened, in load order.
    static std::vector<charts::CirChart*> OpenWheels()
    {
        std::vector<charts::CirChart*> wheels;
        for (QWidget* w : platform::Forms::Loaded()) {
            if (auto* c = qobject_cast<charts::CirChart*>(w))
                wheels.push_back(c);
        }
        return wheels;
    }

    std::vector<std::unique_ptr<charts::CirChart>> owned_;
};

using platform::DrawOp;

inline double Radius(double x, double y)
{
    return std::hypot(x, y);
}

// Angle of a point in degrees, 0 <= a < 360, counter-clockwise from 3 o'clock.
inline double AngleOf(double x, double y)
{
    double a = std::atan2(y, x) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}

// Difference of two angles in degrees, folded into 0..180.
inline double AngleGap(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// The recorded prints of a text in a font, in drawing order.
inline std::vector<DrawOp> Prints(
    const std::vector<DrawOp>& rec, const QString& text, const QString& font = {})
{
    std::vector<DrawOp> found;
    for (const DrawOp& op : rec) {
        if (op.kind == DrawOp::Kind::Print && op.text == text
            && (font.isEmpty() || op.fontName == font))
            found.push_back(op);
    }
    return found;
}

// The prints on the wheel itself (user scale), leaving out the information block (twips).
inline std::vector<DrawOp> WheelPrints(
    const std::vector<DrawOp>& rec, const QString& text, const QString& font = {})
{
    std::vector<DrawOp> found;
    for (const DrawOp& op : Prints(rec, text, font)) {
        if (std::fabs(op.x1) <= 3 && std::fabs(op.y1) <= 2)
            found.push_back(op);
    }
    return found;
}

// The lines of the recording.
inline std::vector<DrawOp> Lines(const std::vector<DrawOp>& rec)
{
    std::vector<DrawOp> found;
    for (const DrawOp& op : rec) {
        if (op.kind == DrawOp::Kind::Line)
            found.push_back(op);
    }
    return found;
}

// Whether a line joins the two points (in either direction), within single precision.
inline bool Joins(const DrawOp& line, const charts::WheelPoint& a, const charts::WheelPoint& b)
{
    auto near = [](double x, double y, const charts::WheelPoint& p) {
        return std::fabs(x - p.X) < 1e-6 && std::fabs(y - p.Y) < 1e-6;
    };
    return (near(line.x1, line.y1, a) && near(line.x2, line.y2, b))
        || (near(line.x1, line.y1, b) && near(line.x2, line.y2, a));
}

// Redraws with only the given group frames ticked, each in the given mode; returns the lines.
inline std::vector<DrawOp> DrawGroups(
    charts::WheelBase* w, std::initializer_list<std::size_t> frames, bool orb)
{
    for (const charts::AspectGroup& g : w->aspectGroups)
        g.chkDraw->setChecked(false);
    for (std::size_t k : frames) {
        const charts::AspectGroup& g = w->aspectGroups.at(k);
        g.chkDraw->setChecked(true);
        (orb ? g.optOrb : g.optToc)->setChecked(true);
    }
    w->Surface()->ClearRecording();
    w->DrawHoro();
    return Lines(w->Surface()->Recording());
}

// Longitudes 12 degrees apart from 'start' for every body, so that no two stand within 5
// degrees; tests then move the bodies they look at.
inline void SpreadBodies(double start)
{
    for (int k = 1; k <= core::kBodyCount; ++k)
        core::Chart().NatalLon(k) = std::fmod(start + 12.0 * (k - 1), 360.0);
}
