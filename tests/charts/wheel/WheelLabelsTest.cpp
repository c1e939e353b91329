// Where the cusp labels of the wheels stand against the other texts of the picture: the header
// of the information block and, on a bi-wheel, the labels of the other cusp ring.

#include "WheelFixture.h"

#include "charts/wheel/CirChar2.h"
#include "charts/wheel/CirChar3.h"
#include "charts/wheel/CirChar4.h"
#include "core/Pipeline.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using charts::WheelBase;

// The letters of two texts read apart when a blank pixel row lies between them, or two blank
// pixel columns.
bool Apart(const QRect& a, const QRect& b)
{
    return a.isEmpty() || b.isEmpty() || !a.adjusted(-2, -1, 2, 1).intersects(b);
}

std::string Describe(const DrawOp& op)
{
    const QRect& r = op.inkPixels;
    return "\"" + op.text.toStdString() + "\" at " + std::to_string(r.left()) + ","
        + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

// The texts of a wheel's last drawing: the header lines of the information block, the labels of
// the cusps of the moment (word and degrees) and the bare angle words of the saved natal cusps.
struct WheelTexts {
    std::vector<DrawOp> header, moment, natal;
};

WheelTexts TextsOf(const std::vector<DrawOp>& rec)
{
    static const QRegularExpression momentLabel(
        QStringLiteral("^(Asc|Dsc|Mc|Ic|[IVX]+) -?[0-9]+\\.[0-9]{2}$"));
    static const QRegularExpression angleWord(QStringLiteral("^(Asc|Dsc|Mc|Ic)$"));
    WheelTexts texts;
    for (const DrawOp& op : rec) {
        if (op.kind != DrawOp::Kind::Print)
            continue;
        if (op.fontName == QLatin1String("Arial Cyr"))
            texts.header.push_back(op);
        else if (op.fontName == QLatin1String("Arial") && momentLabel.match(op.text).hasMatch())
            texts.moment.push_back(op);
        else if (op.fontName == QLatin1String("Arial") && angleWord.match(op.text).hasMatch())
            texts.natal.push_back(op);
    }
    return texts;
}

class WheelLabelsTest : public WheelTest {
protected:
    template <class W> static W* Opened()
    {
        W* found = nullptr;
        for (QWidget* form : platform::Forms::Loaded())
            if (auto* w = qobject_cast<W*>(form))
                found = w;
        return found;
    }
};

// Moscow, 15 December 2026, Placidus: in the morning cusp VIII stands toward the upper left, where
// its label ran into the header's ayanamsa line ("VIII 125.91" on "0°" at 08:47, over it at 09:10).
// The second moment ten minutes later puts the Ascendants of the bi-wheel's two rings two and a
// half degrees apart, and the natal ring's bare "Asc", "Dsc" and "Ic" ran into the labels of the
// moment ("Asc" on "Asc 262.40"). Each wheel is opened as the program opens it, at its design
// size, and printing takes the picture as it is drawn.
TEST_F(WheelLabelsTest, CuspLabelsKeepClearOfTheHeaderAndOfTheOtherRing)
{
    struct Moment {
        const char* hour;
        const char* minute;
    };
    const Moment moments[] = { { "08", "47" }, { "09", "10" } };
    struct Window {
        const char* name;
        bool second; // the bi-wheel of a second moment: its cusps are the moment's
        std::function<WheelBase*()> open;
    };
    WorkFolders folders;
    ASSERT_TRUE(folders.Valid());
    const QString pdf = folders.out.filePath(QStringLiteral("wheel.pdf"));
    const Window windows[] = {
        { "natal wheel", false,
            [] {
                charts::ShowCirChart();
                return Opened<charts::CirChart>();
            } },
        { "second-moment bi-wheel", true,
            [] {
                charts::ShowCirChar2();
                return Opened<charts::CirChar2>();
            } },
        { "arc-moved bi-wheel", false,
            [] {
                core::Chart().ProgArc = 12.5;
                charts::ShowCirChar3();
                return Opened<charts::CirChar3>();
            } },
        { "directed bi-wheel", false,
            [] {
                charts::ShowCirChar4();
                return Opened<charts::CirChar4>();
            } },
        { "printed natal wheel", false,
            [&pdf] {
                charts::ShowCirChart();
                charts::CirChart* w = Opened<charts::CirChart>();
                const QImage drawn = w->Surface()->Image();
                platform::Printer::SetOutputPdfForTests(pdf);
                platform::ScopedMsgBoxResponder ok(
                    [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
                w->mnuChartPrint_Click();
                EXPECT_EQ(PdfPageCount(pdf), 1);
                EXPECT_EQ(w->Surface()->Image(), drawn); // the page is the picture as drawn
                return w;
            } },
    };
    for (const Moment& m : moments) {
        for (const Window& window : windows) {
            const std::string name = std::string(window.name) + " " + m.hour + ":" + m.minute;
            core::ComputeNatal(
                { "2026", "12", "15", m.hour, m.minute, "55", "45", "37", "37", "3" });
            const std::string later = std::to_string(std::stoi(m.minute) + 10);
            if (window.second)
                core::ComputeSecondMoment(
                    { "2026", "12", "15", m.hour, later, "55", "45", "37", "37", "3" });
            shell::MainWindow().SetPanel(1, QStringLiteral("Москва"));
            shell::MainWindow().SetPanel(
                2, QStringLiteral("15-12-2026 %1:%2").arg(m.hour, m.minute));
            platform::PictureBox::RecordNewSurfaces(true);
            WheelBase* w = window.open();
            platform::PictureBox::RecordNewSurfaces(false);
            ASSERT_NE(w, nullptr) << name;
            const WheelTexts texts = TextsOf(w->Surface()->Recording());
            ASSERT_EQ(texts.header.size(), 4u) << name;
            ASSERT_EQ(texts.moment.size(), 12u) << name;
            for (const DrawOp& label : texts.moment)
                for (const DrawOp& line : texts.header)
                    EXPECT_TRUE(Apart(label.inkPixels, line.inkPixels))
                        << name << ": " << Describe(label) << " runs into the header's "
                        << Describe(line);
            for (const DrawOp& word : texts.natal) {
                for (const DrawOp& line : texts.header)
                    EXPECT_TRUE(Apart(word.inkPixels, line.inkPixels))
                        << name << ": " << Describe(word) << " runs into the header's "
                        << Describe(line);
                for (const DrawOp& label : texts.moment)
                    EXPECT_TRUE(Apart(word.inkPixels, label.inkPixels))
                        << name << ": the natal " << Describe(word) << " runs into "
                        << Describe(label);
            }
            w->CloseWindow();
            FlushDeletions();
        }
    }
}

// Whether the letters cover a point of the picture: the pixel the point is drawn in (the one that
// holds it) lies inside them or on the blank pixel around them.
bool Covers(const QRect& ink, const platform::PictureBox& surface, const DrawOp& point)
{
    const QPoint pixel(static_cast<int>(std::floor(surface.ToPixelX(point.x1))),
        static_cast<int>(std::floor(surface.ToPixelY(point.y1))));
    return !ink.isEmpty() && ink.adjusted(-1, -1, 1, 1).contains(pixel);
}

// Every cusp label, of either ring, keeps its letters clear of the dotted rings, of the ticks of
// both cusp rings and of every other label. Moscow, 15 December 2026 at 08:47: on the natal wheel
// the outer ring crossed the "5" of "VI 66.57"; with the transit of 08:49 the bi-wheel's
// "VI 66.96" likewise. The second moments through the following day turn the moment's cusps
// against the natal ones, so that the natal ring's bare words meet the moment's ticks and labels.
TEST_F(WheelLabelsTest, CuspLabelsKeepClearOfTheRingsTheTicksAndEachOther)
{
    struct Window {
        const char* name;
        const char* second; // the second moment, hours and minutes, or none
        std::function<WheelBase*()> open;
    };
    std::vector<Window> windows { { "natal wheel", nullptr, [] {
                                       charts::ShowCirChart();
                                       return Opened<charts::CirChart>();
                                   } } };
    const auto bi = [] {
        charts::ShowCirChar2();
        return Opened<charts::CirChar2>();
    };
    windows.push_back({ "transit bi-wheel", "08:49", bi });
    static const std::vector<std::string> later = [] {
        std::vector<std::string> hours;
        for (int h = 0; h < 24; h += 2)
            hours.push_back((h < 10 ? "0" : "") + std::to_string(h) + ":17");
        return hours;
    }();
    for (const std::string& hour : later)
        windows.push_back({ "bi-wheel", hour.c_str(), bi });
    for (const Window& window : windows) {
        const std::string name
            = std::string(window.name) + (window.second ? std::string(" ") + window.second : "");
        core::ComputeNatal({ "2026", "12", "15", "08", "47", "55", "45", "37", "30", "3" });
        if (window.second) {
            const std::string at(window.second);
            // The transit the same morning, the others the next day.
            const char* day = std::string(window.name) == "bi-wheel" ? "16" : "15";
            core::ComputeSecondMoment({ "2026", "12", day, at.substr(0, 2).c_str(),
                at.substr(3, 2).c_str(), "55", "45", "37", "30", "3" });
        }
        platform::PictureBox::RecordNewSurfaces(true);
        WheelBase* w = window.open();
        platform::PictureBox::RecordNewSurfaces(false);
        ASSERT_NE(w, nullptr) << name;
        const platform::PictureBox& surface = *w->Surface();
        const std::vector<DrawOp>& rec = surface.Recording();
        const WheelTexts texts = TextsOf(rec);
        ASSERT_EQ(texts.moment.size(), 12u) << name;
        std::vector<DrawOp> labels = texts.moment;
        labels.insert(labels.end(), texts.natal.begin(), texts.natal.end());
        // The rings and the ticks: the dotted points from the inner ring out.
        std::vector<DrawOp> lines;
        for (const DrawOp& op : rec)
            if (op.kind == DrawOp::Kind::PSet && std::hypot(op.x1, op.y1) > 0.99)
                lines.push_back(op);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const DrawOp& label = labels[i];
            const auto crossed = std::find_if(lines.begin(), lines.end(),
                [&](const DrawOp& point) { return Covers(label.inkPixels, surface, point); });
            EXPECT_TRUE(crossed == lines.end())
                << name << ": " << Describe(label) << " is crossed at radius "
                << (crossed == lines.end() ? 0 : std::hypot(crossed->x1, crossed->y1));
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_TRUE(Apart(label.inkPixels, labels[j].inkPixels))
                    << name << ": " << Describe(label) << " runs into " << Describe(labels[j]);
        }
        w->CloseWindow();
        FlushDeletions();
    }
}

} // namespace
