#pragma once

// The point tables' tests: the main window and a chart name, a real chart of Moscow 5 July 2024
// 14:03 zone 3 on request, and a scoped regional setting.

#include "common/Fixture.h"

#include "core/ChartState.h"
#include "core/Pipeline.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QLineEdit>
#include <QLocale>

#include <stdexcept>

class PointTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        shell::MainWindow();
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("Анна"));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        VelmarTest::TearDown();
    }

    // The chart of the moment and place with the ayanamsa chosen.
    static void ComputeMoscow(core::AyanamsaChoice ayanamsa)
    {
        core::DesignStores().ayanamsa = ayanamsa;
        core::ComputeNatal({ "2024", "7", "5", "14", "3", "55", "45", "37", "30", "3" });
    }

    static void Russian() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    static void English() { QLocale::setDefault(QLocale::c()); }

    // A new window of T, loaded and shown as its command opens it; a load that failed fails the
    // test.
    template <class T> static T* Open()
    {
        T* window = nullptr;
        if constexpr (requires(T & w) { w.Form_Load(); })
            window = platform::Forms::Open(new T, &T::Form_Load);
        else
            window = platform::Forms::Open(new T, &T::Load);
        if (!window)
            throw std::runtime_error("the window did not open");
        return window;
    }
};
