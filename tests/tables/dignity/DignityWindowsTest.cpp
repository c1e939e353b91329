#include "common/Fixture.h"
#include "tables/dignity/QStringPrint.h"

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "shell/NewHoro.h"
#include "tables/dignity/AfeticsWindow.h"
#include "tables/dignity/Almuten.h"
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
