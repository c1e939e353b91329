// A randomized run through the fields a user types into, every input typed as a user would type
// it, each message box answered OK (so no question is ever answered yes), and the run ends
// normally only if nothing crashed or escaped. Meant for the sanitizers build. The targets:
//   moments    the fields of the return and lunation dialogs (and the transit's), their OK and
//              "Момент", and the orb store read by the natal aspect grid;
//   stars      star files of random records chosen through the star list's browse button;
//   ephemeris  the period fields of the ephemeris dialog and its OK;
//   newchart   the fields of the new-chart dialog, its summer box and its OK.
//
//   fuzzfields [COUNT [SEED [TARGET]]]   COUNT inputs (300000), from SEED (1), TARGET (moments)
//
// Prints the number of inputs, of message boxes, of charts or windows built, and the longest
// time one input took; for the ephemeris dialog also how its OKs ended.

#include "app/Composition.h"
#include "charts/common/PictureWindow.h"
#include "core/ChartState.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/Solar.h"
#include "dialogs/Transit.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "shell/NewHoro.h"
#include "tables/aspects/AspEdit.h"
#include "tables/aspects/CosAsp.h"
#include "tables/points/Ephemer.h"
#include "tables/points/NewEph.h"
#include "tables/points/StarList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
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

// Closes the windows an OK opened: they are not under test and would only pile up.
long CloseOpenedWindows()
{
    long closed = 0;
    for (QWidget* w : platform::Forms::Loaded()) {
        if (qobject_cast<charts::PictureWindow*>(w) || qobject_cast<tables::Ephemer*>(w)) {
            delete platform::Forms::WindowOf(w);
            ++closed;
        }
    }
    return closed;
}

struct Counts {
    long messages = 0;
    long built = 0;
    // The ephemeris dialog's OKs: refused with a message (a field, the order, or the question
    // about many windows answered with OK, which is not Yes), opening windows, or neither.
    long periodsRefused = 0;
    long periodsOpened = 0;
    long periodsEmpty = 0;
};

void Moments(Counts& counts, tables::CosAsp*& grid)
{
    const int what = Pick(1000);
    if (what < 970) {
        TypeInto(Dialog());
    } else if (what < 980) {
        dialogs::SecondMomentDialog& d = Dialog();
        d.chkSummer->setChecked(!d.chkSummer->isChecked());
        d.chkSummer_Click();
    } else if (what < 982) {
        if (Dialog().btnOK_Click()) {
            ++counts.built;
            CloseOpenedWindows();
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
}

// A star file of a few records whose numbers are typed texts, now and then cut inside a record.
QByteArray StarFile()
{
    QByteArray bytes;
    for (int n = Pick(4); n > 0; --n) {
        const QString texts[] = { QStringLiteral("Звезда"), Text(), Text() };
        for (const QString& t : texts)
            bytes += t.toLocal8Bit() + "\r\n";
    }
    if (Pick(8) == 0)
        bytes.chop(Pick(static_cast<int>(bytes.size()) + 1));
    return bytes;
}

void Stars(tables::StarList& list, const QString& path, Counts& counts)
{
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(StarFile());
    }
    int offered = 0;
    const platform::ScopedDialogResponder choose([&](const platform::DialogRequest&) {
        return ++offered == 1 ? platform::DialogAnswer { true, path } : platform::DialogAnswer {};
    });
    list.btnBrowse->click();
    if (offered == 1)
        ++counts.built;
}

void Ephemeris(Counts& counts)
{
    tables::NewEph& d = tables::NewEph::Instance();
    // Mostly years near the design's, and an end mostly in the start's year, so that many
    // periods are valid and short: each window they open costs far more than a refused input.
    auto year = [] { return Pick(3) ? QString::number(1940 + Pick(30)) : Text(); };
    auto endYear = [&d, &year] { return Pick(4) ? d.txtYear->text() : year(); };
    auto month = [] { return Pick(3) ? QString::number(Pick(14)) : Text(); };
    switch (Pick(24)) {
    case 0:
        d.txtYear->setText(year());
        break;
    case 1:
        d.lstMonth->setEditText(month());
        break;
    case 2:
        d.txtEndYear->setText(endYear());
        break;
    case 3:
        d.lstEndMonth->setEditText(month());
        break;
    case 4:
        d.optLambda->setChecked(Pick(2));
        d.optBeta->setChecked(Pick(4) == 0);
        break;
    case 5: {
        const long before = counts.messages;
        d.btnOK->click();
        const long opened = CloseOpenedWindows();
        counts.built += opened;
        if (opened > 0)
            ++counts.periodsOpened;
        else if (counts.messages > before)
            ++counts.periodsRefused;
        else
            ++counts.periodsEmpty;
        tables::NewEph::ShowDialog();
        break;
    }
    default:
        // Mostly typing, as a user does: a field of the period, then another.
        if (Pick(2))
            d.txtYear->setText(year());
        else
            d.txtEndYear->setText(endYear());
    }
}

void NewChart(Counts& counts)
{
    shell::NewHoro& d = shell::NewHoro::Instance();
    QComboBox* lists[] = { d.lstDay, d.lstMonth, d.lstHour, d.lstMin, d.lstGr };
    QLineEdit* lines[] = { d.lstYear, d.lstLatDeg, d.lstLatMin, d.lstLonDeg, d.lstLonMin };
    const int what = Pick(100);
    if (what < 60) {
        lists[Pick(5)]->setEditText(Text());
    } else if (what < 90) {
        lines[Pick(5)]->setText(Text());
    } else if (what < 93) {
        d.chkSummer->click();
    } else if (what < 95) {
        // Back to a chart that exists, so that OK also builds some.
        d.SetFields(
            { "Иванов", "1980", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" });
    } else {
        d.btnOK->click();
        if (CloseOpenedWindows() > 0)
            ++counts.built;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long count = argc > 1 ? std::atol(argv[1]) : 300000;
    rng.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    const QString target = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("moments");
    const QStringList targets { "moments", "stars", "ephemeris", "newchart" };
    if (!targets.contains(target)) {
        std::fprintf(stderr, "unknown target; one of: %s\n", qPrintable(targets.join(' ')));
        return 2;
    }

    QTemporaryDir appFolder;
    core::Chart().AppPath = appFolder.path().toStdString();
    ComposeProgram();
    Counts counts;
    const platform::ScopedMsgBoxResponder answer([&](const platform::MsgBoxRequest&) {
        ++counts.messages;
        return platform::MsgResult::OK;
    });
    // No star file to be found at first: the list opens empty.
    const platform::ScopedDialogResponder none(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields(
        { "Иванов", "1980", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" });
    record.RecalcNatal();
    auto* grid = platform::Forms::Load<tables::CosAsp>(tables::GridWindow::Presence::Window);
    auto* stars = platform::Forms::Open(new tables::StarList, &tables::StarList::Load);
    const QString starPath = appFolder.filePath(QStringLiteral("fuzz.str"));
    if (target == "ephemeris")
        tables::NewEph::ShowDialog();

    using Clock = std::chrono::steady_clock;
    Clock::duration longest {};
    for (long i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        if (target == "moments")
            Moments(counts, grid);
        else if (target == "stars")
            Stars(*stars, starPath, counts);
        else if (target == "ephemeris")
            Ephemeris(counts);
        else
            NewChart(counts);
        longest = std::max(longest, Clock::now() - start);
        if (i % 1000 == 0) {
            platform::ClearMsgBoxLog();
            platform::ClearDialogLog();
            QCoreApplication::processEvents();
        }
    }
    delete grid;
    delete stars;
    std::printf("%s: inputs %ld, messages %ld, built %ld, longest input %.3f s\n",
        qPrintable(target), count, counts.messages, counts.built,
        std::chrono::duration<double>(longest).count());
    if (target == "ephemeris")
        std::printf("ephemeris OK: refused %ld, opened windows %ld, neither %ld\n",
            counts.periodsRefused, counts.periodsOpened, counts.periodsEmpty);
    return 0;
}
