#include "common/Fixture.h"
#include "common/SampleCharts.h"
#include "common/ShownCells.h"
#include "tables/dignity/QStringPrint.h"

#include "core/ChartState.h"
#include "core/Lookups.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "shell/NewHoro.h"
#include "tables/dignity/AfeticsWindow.h"
#include "tables/dignity/Almuten.h"
#include "tables/dignity/AlmutenEngine.h"
#include "tables/dignity/DegreeSymbols.h"
#include "tables/dignity/MagStar.h"
#include "tables/dignity/Status.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::MsgBoxLog;

class DignityWindowsTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("Москва"));
        core::ChartState& s = core::Chart();
        const double lons[12]
            = { 125.3, 170.9, 3.2, 250, 310.5, 44.4, 99.9, 200, 355.1, 280, 15, 160 };
        for (int b = 1; b <= 12; ++b)
            s.NatalLon(b) = lons[b - 1];
        for (int n = 1; n <= 12; ++n)
            s.Cusp(n) = 30.0 * (n - 1) + 10;
    }
    template <class T, class... Args> T* Open(Args&&... args)
    {
        T* w = platform::Forms::Load<T>(std::forward<Args>(args)...);
        w->Load();
        return w;
    }
};

TEST_F(DignityWindowsTest, StatusComputesTheCosmogramAtLoadAndEachModeOnItsChoice)
{
    auto* w = Open<tables::Status>();
    EXPECT_EQ(w->windowTitle(), "Ядро и статус Москва");
    EXPECT_EQ(w->frOptions->title(), "Москва (Космограмма)");
    EXPECT_TRUE(w->optCosmo->isChecked());
    EXPECT_EQ(w->Text("txtSun", 0), "3"); // Leo
    const QString bySign = w->Text("txtBrh", 12);

    // Houses from 10 degrees: the Sun at 125.3 stands in house 4.
    shell::NewHoro::Instance().txtName->setText(QStringLiteral("Другой"));
    w->optHoro->click();
    EXPECT_EQ(w->frOptions->title(), "Другой (Гороскоп)");
    EXPECT_EQ(w->Text("txtSun", 0), "");
    EXPECT_NE(w->Text("txtBrh", 12), bySign);
    EXPECT_EQ(w->Text("lblPreobZon", 0), w->Engine().Record().verdicts[0]);
    w->optCosmo->click();
    EXPECT_EQ(w->Text("txtBrh", 12), bySign);
}

TEST_F(DignityWindowsTest, StatusPrintsWithoutItsToolStripAfterThePrompt)
{
    WorkFolders folders;
    ASSERT_TRUE(folders.Valid());
    const QString pdf = folders.out.filePath(QStringLiteral("status.pdf"));
    platform::Printer::SetOutputPdfForTests(pdf);
    auto* w = Open<tables::Status>();
    platform::ScopedMsgBoxResponder cancel(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::Cancel; });
    EXPECT_FALSE(w->picPrint_Click());
    EXPECT_FALSE(w->picTools->isHidden());
    ASSERT_EQ(MsgBoxLog().size(), 1u);
    EXPECT_EQ(MsgBoxLog()[0].prompt, "Пожалуйста, подготовьте принтер!");
    EXPECT_EQ(MsgBoxLog()[0].title, "Печать таблицы");
    EXPECT_EQ(PdfPageCount(pdf), 0);
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    EXPECT_TRUE(w->picPrint_Click());
    EXPECT_EQ(PdfPageCount(pdf), 1);
    platform::Printer::SetOutputPdfForTests({});
}

TEST_F(DignityWindowsTest, AfeticsWindowsShowTheirEnginesTables)
{
    for (const tables::AfeticsLayout* layout :
        { &tables::kAfetLayout, &tables::kAfetBrhLayout, &tables::kMedAfetLayout }) {
        auto* w = Open<tables::AfeticsWindow>(*layout);
        const tables::AfeticsResult& r = w->Engine().Result();
        EXPECT_EQ(w->windowTitle(),
            QString::fromUtf8(layout->design.caption) + QStringLiteral(" Москва"));
        EXPECT_EQ(w->Text("lblName", 0), "Москва");
        const int columns = static_cast<int>(layout->engine->planetColumns.size());
        EXPECT_EQ(w->CountOf("txtCol" + QString::number(columns)), 12) << layout->formName;
        EXPECT_FALSE(w->HasCell("txtCol" + QString::number(columns + 1), 0));
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(w->Text("txtCol1", i), r.planets[static_cast<std::size_t>(i)][0]);
            EXPECT_EQ(w->Text("txtSum2", i), r.sum2[static_cast<std::size_t>(i)]);
            EXPECT_EQ(w->CellOf("txtSum2", i).style.foreColor,
                tables::DifferenceColor(r.difference[static_cast<std::size_t>(i)]));
        }
        EXPECT_EQ(w->CellOf("txtDob", 0).style.foreColor, tables::kAfeticsPlusColor);
        const bool medical = layout == &tables::kMedAfetLayout;
        EXPECT_EQ(w->HasCell("txtPars", 11), medical);
        if (medical) {
            EXPECT_EQ(w->Text("txtPars", 3), r.pars[3]);
            EXPECT_EQ(w->Text("lblZdor", 0), r.zdor);
            EXPECT_EQ(w->Text("ZloCol6", 2), "B"); // the house column of cusp XII
        }
    }
}

TEST_F(DignityWindowsTest, AfeticsPrintAsksFirst)
{
    auto* w = Open<tables::AfeticsWindow>(tables::kAfetLayout);
    platform::ScopedMsgBoxResponder cancel(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::Cancel; });
    EXPECT_FALSE(w->mnuTablePrint_Click());
    ASSERT_EQ(MsgBoxLog().size(), 1u);
    EXPECT_EQ(MsgBoxLog()[0].title, "Печать таблицы");
}

TEST_F(DignityWindowsTest, AlmutensAppearOnlyWhenAMethodIsChosen)
{
    core::Chart().Asc = 357;
    auto* w = Open<tables::Almuten>();
    EXPECT_EQ(w->windowTitle(), "Альмутены домов Москва");
    EXPECT_FALSE(
        w->optGloba->isChecked() || w->optKefer->isChecked() || w->optMiddleAge->isChecked());
    EXPECT_EQ(w->Text("lblAsc", 0), "");
    EXPECT_EQ(w->Text("lblTret3", 0), "Треть 3");
    EXPECT_TRUE(w->IsVisible("lblTret1", 0));
    EXPECT_FALSE(w->IsVisible("lblTret1", 1));

    w->optGloba->click();
    EXPECT_EQ(w->Text("lblAsc", 0), "E");
    EXPECT_EQ(w->Text("lblTret1", 1), "I"); // Pisces
    EXPECT_TRUE(w->IsVisible("lblTret3", 12));
    w->optKefer->click();
    EXPECT_EQ(w->Text("lblAsc", 0), "E");
    EXPECT_FALSE(w->IsVisible("lblTret1", 0));
    EXPECT_FALSE(w->IsVisible("lblTret2", 5));
    w->optMiddleAge->click();
    EXPECT_EQ(w->Text("lblAsc", 0), "E");
    EXPECT_EQ(w->Text("lblDsc", 0), "D"); // Libra, Venus of old (Chiron now)
    // The title stays that of the load.
    shell::NewHoro::Instance().txtName->setText(QStringLiteral("Другой"));
    w->optGloba->click();
    EXPECT_EQ(w->windowTitle(), "Альмутены домов Москва");
    EXPECT_TRUE(w->IsVisible("lblTret2", 0));
}

// Every cell and label the dignity windows fill, read on the sample charts and compared with the
// engine run afresh on the same chart.

const char* const kRowLabels[12]
    = { "lblSun1", "lblMoon1", "lblMercury1", "lblVenus1", "lblMars1", "lblJupiter1", "lblSaturn1",
          "lblUran1", "lblNeptun1", "lblPluton1", "lblProserpina1", "lblChiron1" };

QString Name(const char* array)
{
    return QString::fromLatin1(array);
}

QString Glyph(int body)
{
    return QString::fromLatin1(core::kBodyGlyphs[static_cast<std::size_t>(body - 1)]);
}

TEST_F(DignityWindowsTest, StatusShowsItsEngineInEveryCell)
{
    using namespace tables;
    for (const SampleChart& chart : kSampleCharts) {
        ComputeSample(chart);
        auto* w = Open<Status>();
        for (StatusMode mode : { StatusMode::Cosmogram, StatusMode::Horoscope }) {
            if (mode == StatusMode::Horoscope)
                w->optHoro->click();
            StatusEngine engine;
            engine.Run(mode);
            const StatusRecord& r = engine.Record();
            ShownCells shown(*w);
            for (std::size_t i = 0; i < kStatusPlanets; ++i) {
                for (std::size_t c = 0; c < kStatusColumns; ++c)
                    shown.Text(Name(kStatusPlanetArrays[i]), static_cast<int>(c), r.planets[i][c]);
                for (int table = 0; table < 2; ++table)
                    shown.Text(Name(kRowLabels[i]), table, Glyph(static_cast<int>(i) + 1));
            }
            for (std::size_t g = 0; g < kStatusGroups; ++g)
                for (std::size_t i = 0; i <= kStatusTotal; ++i)
                    shown.Text(Name(kStatusGroupArrays[g]), static_cast<int>(i), r.groups[g][i]);
            for (std::size_t k = 0; k < kStatusShares; ++k)
                shown.Text(Name(kStatusShareLabels[k]), 0, r.shares[k]);
            for (std::size_t k = 0; k < kStatusVerdicts; ++k)
                shown.Text(Name(kStatusVerdictLabels[k]), 0, r.verdicts[k]);
            EXPECT_EQ(shown.Report(), "")
                << chart.name << (mode == StatusMode::Horoscope ? ", by house" : ", by sign");
        }
        platform::Forms::Unload(w);
    }
}

TEST_F(DignityWindowsTest, AfeticsWindowsShowTheirOwnDescriptionInEveryCell)
{
    using namespace tables;
    struct Case {
        const AfeticsLayout* layout;
        const AfeticsDescription* description;
        int planetColumns, blockColumns;
    };
    const Case cases[] = {
        { &kAfetLayout, &kStandardAfetics, 8, 7 },
        { &kAfetBrhLayout, &kBrahmaguptaAfetics, 6, 5 },
        { &kMedAfetLayout, &kMedicalAfetics, 7, 6 },
    };
    for (const SampleChart& chart : kSampleCharts) {
        ComputeSample(chart);
        for (const Case& c : cases) {
            auto* w = Open<AfeticsWindow>(*c.layout);
            AfeticsEngine engine(*c.description);
            const AfeticsResult& r = engine.Run();
            ShownCells shown(*w);
            const auto column
                = [](const char* prefix, int k) { return Name(prefix) + QString::number(k); };
            for (std::size_t i = 0; i < kAfeticsPlanets; ++i) {
                const int row = static_cast<int>(i);
                shown.Text(Name(kRowLabels[i]), 0, Glyph(row + 1));
                for (int k = 1; k <= c.planetColumns; ++k) {
                    shown.Text(
                        column("txtCol", k), row, r.planets[i][static_cast<std::size_t>(k - 1)]);
                    shown.Color(column("txtCol", k), row, platform::kBlack);
                }
                shown.Absent(column("txtCol", c.planetColumns + 1), row);
                shown.Text(QStringLiteral("txtSum"), row, r.sum[i]);
                shown.Text(QStringLiteral("txtDob"), row, r.dob[i]);
                shown.Text(QStringLiteral("txtZlo"), row, r.zlo[i]);
                shown.Text(QStringLiteral("txtSum2"), row, r.sum2[i]);
                shown.Color(QStringLiteral("txtSum"), row, platform::kBlack);
                shown.Color(QStringLiteral("txtDob"), row, kAfeticsPlusColor);
                shown.Color(QStringLiteral("txtZlo"), row, kAfeticsMinusColor);
                shown.Color(QStringLiteral("txtSum2"), row, DifferenceColor(r.difference[i]));
                if (c.description->almutensAndParts)
                    shown.Text(QStringLiteral("txtPars"), row, r.pars[i]);
                else
                    shown.Absent(QStringLiteral("txtPars"), row);
            }
            for (std::size_t b = 0; b < kAfeticsBlockRows; ++b) {
                for (int k = 1; k <= c.blockColumns; ++k) {
                    const std::size_t cell = static_cast<std::size_t>(k - 1);
                    shown.Text(column("DobCol", k), static_cast<int>(b), r.benefic[b][cell]);
                    shown.Text(column("ZloCol", k), static_cast<int>(b), r.malefic[b][cell]);
                }
                shown.Absent(column("DobCol", c.blockColumns + 1), static_cast<int>(b));
            }
            if (c.description->almutensAndParts) {
                shown.Text(QStringLiteral("lblZdor"), 0, AfeticsEngine::PartText(r.parts[0]));
                shown.Text(QStringLiteral("lblBol"), 0, AfeticsEngine::PartText(r.parts[1]));
            }
            EXPECT_EQ(shown.Report(), "") << chart.name << ", " << c.layout->formName;
            platform::Forms::Unload(w);
        }
    }
}

// The methods in the order a user might try them: the house almutens of each, the thirds filled
// and shown only under Globa.
TEST_F(DignityWindowsTest, AlmutensShowTheChosenMethodAndGlobasThirds)
{
    using tables::AlmutenMethod;
    const char* const houses[12] = { "lblAsc", "lblII", "lblIII", "lblIc", "lblV", "lblVI",
        "lblDsc", "lblVIII", "lblIX", "lblMc", "lblXI", "lblXII" };
    const char* const thirds[3] = { "lblTret1", "lblTret2", "lblTret3" };
    for (const SampleChart& chart : kSampleCharts) {
        ComputeSample(chart);
        auto* w = Open<tables::Almuten>();
        struct Step {
            QRadioButton* option;
            AlmutenMethod method;
        };
        for (const Step& step : { Step { w->optGloba, AlmutenMethod::Globa },
                 Step { w->optKefer, AlmutenMethod::Modern },
                 Step { w->optGloba, AlmutenMethod::Globa },
                 Step { w->optMiddleAge, AlmutenMethod::Medieval } }) {
            step.option->click();
            const std::array<QString, 12> expected = tables::HouseAlmutens(step.method);
            const bool globa = step.method == AlmutenMethod::Globa;
            ShownCells shown(*w);
            for (int k = 1; k <= 12; ++k) {
                shown.Text(Name(houses[k - 1]), 0, expected[static_cast<std::size_t>(k - 1)]);
                const double cusp = core::Chart().Cusp(k);
                const QString first = tables::FirstThird(cusp);
                const QString second
                    = tables::SecondThird(cusp, core::Chart().Cusp(k % 12 + 1), first);
                const QString glyphs[3] = { first, second, tables::ThirdThird(cusp, second) };
                for (int t = 0; t < 3; ++t) {
                    shown.Visible(Name(thirds[t]), k, globa);
                    if (globa)
                        shown.Text(Name(thirds[t]), k, glyphs[t]);
                }
            }
            for (const char* third : thirds)
                shown.Visible(Name(third), 0, globa);
            EXPECT_EQ(shown.Report(), "")
                << chart.name << ", " << step.option->text().toStdString();
        }
        platform::Forms::Unload(w);
    }
}

class MagStarTest : public DignityWindowsTest {
protected:
    void WriteDegreeFile(int lines)
    {
        QStringList text;
        for (int n = 1; n <= lines; ++n)
            text.append(QStringLiteral("строка %1").arg(n));
        ASSERT_TRUE(platform::WriteTextFile(tables::DegreeSymbolPath(), text).ok);
    }
};

TEST_F(MagStarTest, TheGridShowsTheRulersOfTheMagiCycle)
{
    tables::MagStar& w = tables::MagStar::Instance();
    EXPECT_EQ(&w, &tables::MagStar::Instance());
    EXPECT_EQ(w.windowTitle(), "Звезда магов");
    QString aries;
    for (int d = 0; d < 30; ++d)
        aries += w.DegreeCaption(d);
    EXPECT_EQ(aries, "EADCBGFJAIHBKLEADCBGFJAIHBKLEA");
    EXPECT_EQ(w.DegreeCaption(30), "D");
    EXPECT_EQ(w.DegreeCaption(359), "I");
    EXPECT_EQ(w.HeaderCaption(7), "07");
    // Degree 359 in the last row, last column.
    EXPECT_EQ(w.DegreeButton(359)->geometry(),
        platform::TwipsToPixels(platform::TwipsRect { 495 + 300 * 29, 1080 + 360 * 11, 300, 360 }));
}

TEST_F(MagStarTest, AClickShowsItsDegreesLineAndAShortFileIsReported)
{
    WriteDegreeFile(500);
    tables::MagStar& w = tables::MagStar::Instance();
    w.btnGr_Click(0);
    EXPECT_EQ(w.txtDegree->toPlainText(), "строка 4");
    w.btnGr_Click(248);
    EXPECT_EQ(w.txtDegree->toPlainText(), "строка 500");
    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    w.btnGr_Click(249);
    EXPECT_EQ(w.txtDegree->toPlainText(), "строка 500");
    ASSERT_EQ(MsgBoxLog().size(), 1u);
    EXPECT_EQ(MsgBoxLog()[0].prompt, "Файл '" + AppFile("gradusy.deg") + "' не найден!");
    EXPECT_EQ(MsgBoxLog()[0].title, "Ошибка поиска файла");
    EXPECT_EQ(MsgBoxLog()[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(platform::Forms::IsLoaded(&w));

    WriteDegreeFile(722);
    w.DegreeButton(359)->click();
    EXPECT_EQ(w.txtDegree->toPlainText(), "строка 722");
    QFile::remove(tables::DegreeSymbolPath());
    w.btnGr_Click(1);
    EXPECT_EQ(MsgBoxLog().size(), 2u);
    EXPECT_EQ(w.txtDegree->toPlainText(), "строка 722");
}

TEST_F(MagStarTest, CutEmptiesTheTextAndCopyKeepsIt)
{
    tables::MagStar& w = tables::MagStar::Instance();
    w.txtDegree->setPlainText(QStringLiteral("Текст"));
    QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
    w.picCopy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Текст");
    EXPECT_EQ(w.txtDegree->toPlainText(), "Текст");
    QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
    w.picCut->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Текст");
    EXPECT_EQ(w.txtDegree->toPlainText(), "");
    w.picCopy->click(); // an empty field empties the clipboard too
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

} // namespace
