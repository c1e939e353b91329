// A randomized run through the fields of the return and lunation dialogs (and the transit's),
// their OK and "Момент", and the orb store read by the natal aspect grid: every input is typed as
// a user would type it, each message box is answered OK, and the run ends normally only if
// nothing crashed or escaped. Meant for the sanitizers build.
//
//   fuzzfields [COUNT [SEED]]      COUNT inputs (300000), from SEED (1)
//
// Prints the number of inputs, of message boxes and of charts built.

#include "app/Composition.h"
#include "charts/common/PictureWindow.h"
#include "core/ChartState.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/Solar.h"
#include "dialogs/Transit.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "shell/NewHoro.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/CosAsp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::mt19937_64 rng;

int Pick(int n)
{
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// Texts a user might type: small and huge numbers, exponents, runs of nines, signs, blanks,
// decimal commas, letters and Cyrillic, and pieces of them glued together.
QString Text()
{
    static const char* const pieces[] = { "", "0", "1", "-1", "5", "12", "23", "24", "59", "60",
        "61", "75", "125", "185", "0.5", "5.5", "-3.5", "1,5", "e30", "1e30", "1e308", "-1e308",
        "1e400", "1e-400", "10000000", "2147483647", "2147483648", "-2147483649", "inf", "nan",
        "NaN", " ", "+", "-", ".", "e", "E-", "0x1F", "&H10", "abc", "Москва", "№", "\t", "1d3",
        "99999999999999999999" };
    switch (Pick(6)) {
    case 0:
        return QString::number(static_cast<long long>(rng() % 2001) - 1000);
    case 1:
        return QString::number(
            std::ldexp(static_cast<double>(rng() % 100000) - 50000, Pick(2100) - 1050), 'g', 17);
    case 2:
        return QString(Pick(420) + 1, u'9');
    case 3:
        return QStringLiteral("1e") + QString::number(Pick(900) - 450);
    default: {
        QString text;
        for (int n = Pick(3) + 1; n > 0; --n)
            text += QString::fromUtf8(pieces[Pick(std::size(pieces))]);
        return text;
    }
    }
}

dialogs::SecondMomentDialog& Dialog()
{
    switch (Pick(4)) {
    case 0:
        return dialogs::Solar::Instance();
    case 1:
        return dialogs::Lunar::Instance();
    case 2:
        return dialogs::Lunatio::Instance();
    default:
        return dialogs::Transit::Instance();
    }
}

void TypeInto(dialogs::SecondMomentDialog& d)
{
    QComboBox* lists[] = { d.lstDay, d.lstMonth, d.lstHour, d.lstMin, d.lstGr };
    QLineEdit* lines[] = { d.lstYear, d.lstLatDeg, d.lstLatMin, d.lstLonDeg, d.lstLonMin };
    if (Pick(3) > 0)
        lists[Pick(5)]->setEditText(Text());
    else
        lines[Pick(5)]->setText(Text());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long count = argc > 1 ? std::atol(argv[1]) : 300000;
    rng.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);

    QTemporaryDir appFolder;
    core::Chart().AppPath = appFolder.path().toStdString();
    ComposeProgram();
    long messages = 0, charts = 0;
    const platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest&) {
        ++messages;
        return platform::MsgResult::OK;
    });
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields(
        { "Иванов", "1980", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" });
    record.RecalcNatal();
    auto* grid = platform::Forms::Load<tables::CosAsp>(tables::GridWindow::Presence::Window);

    for (long i = 0; i < count; ++i) {
        const int what = Pick(1000);
        if (what < 970) {
            TypeInto(Dialog());
        } else if (what < 980) {
            dialogs::SecondMomentDialog& d = Dialog();
            d.chkSummer->setChecked(!d.chkSummer->isChecked());
            d.chkSummer_Click();
        } else if (what < 982) {
            if (Dialog().btnOK_Click()) {
                ++charts;
                // The chart windows are not under test; they would only pile up.
                for (QWidget* w : platform::Forms::Loaded()) {
                    if (qobject_cast<charts::PictureWindow*>(w))
                        delete platform::Forms::WindowOf(w);
                }
            }
        } else if (what < 984) {
            Dialog().btnTime_Click();
        } else {
            tables::AspEdit::Instance().SetOrbText(Pick(17), Text());
            if (Pick(2))
                grid->mnuTabOrb_Click();
            else
                grid->mnuTabTocAsp_Click();
            if (Pick(50) == 0) {
                delete grid;
                grid = platform::Forms::Load<tables::CosAsp>(tables::GridWindow::Presence::Window);
            }
        }
        if (i % 1000 == 0) {
            platform::ClearMsgBoxLog();
            QCoreApplication::processEvents();
        }
    }
    delete grid;
    std::printf("inputs %ld, messages %ld, charts %ld\n", count, messages, charts);
    return 0;
}
