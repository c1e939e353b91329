#include "shell/ChartFiles.h"

#include "core/ChartState.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <tuple>
#include <utility>

namespace shell {

namespace {

constexpr int kChartLines = 12;
constexpr int kGemmaNameLength = 20;

const char* const kChartFolder = "vlm";
const char* const kChartExtension = ".vlm";
const char* const kUnnamedChart = "Без имени";
const char* const kGemmaFilter = "Файлы Gemma|*.ast";

// A Gemma line or marker that is not where the file format puts it.
struct GemmaFault { };

// Characters are counted from 1, as the Gemma format describes its places. A place before the
// first character or a negative length means a marker was missing; a place beyond the end gives
// what is there (possibly nothing).
QString Mid(const QString& text, qsizetype start, qsizetype length)
{
    if (start < 1 || length < 0)
        throw GemmaFault {};
    return text.mid(start - 1, length);
}

// Place of the first c, counted from 1; 0 when there is none.
qsizetype InStr(const QString& text, QChar c)
{
    return text.indexOf(c) + 1;
}

// Degrees and minutes of a latitude or longitude line: the degrees from the first blank (kept)
// up to the first ".", the two minute characters after it.
std::pair<QString, QString> GemmaAngle(const QString& line)
{
    const qsizetype blank = InStr(line, u' ');
    const qsizetype point = InStr(line, u'.');
    return { Mid(line, blank, point - blank), Mid(line, point + 1, 2) };
}

// Reads the fields over f in the order of the file, so that a fault leaves the fields already
// read with their new values and the rest as they were; carries says which of the day and the
// hour the import writes as a carry.
void ReadGemma(const QStringList& lines, ChartFields& f, Carries& carries)
{
    // Line n, counted from 1.
    auto line = [&lines](int n) -> const QString& {
        if (n > lines.size())
            throw GemmaFault {};
        return lines[n - 1];
    };

    f.name = line(1).left(kGemmaNameLength);
    f.year = Mid(line(2), 5, 4);
    // A day carried before stands only with the date it was carried in.
    carries.day = false;
    f.month = Mid(line(3), 7, 2);
    f.day = Mid(line(4), 6, 2);

    // Gemma writes a time past midnight as 24 hours and more; the day goes on by one, the month
    // and the year are not carried (the pipeline takes a day beyond the month as it comes). The
    // day past the month's end so made from a day of the calendar is a carry, which OK builds, and
    // so is the hour the carry leaves, judged with its minutes within the times a record may hold.
    const QString& time = line(5);
    const qsizetype point = InStr(time, u'.');
    f.hour = Mid(time, point - 2, 2);
    f.minute = Mid(time, point + 1, 2);
    carries.hour = false;
    const double hours = platform::TextValue(f.hour);
    if (hours >= 24) {
        const double year = platform::TextValue(f.year);
        const double month = platform::TextValue(f.month);
        const double day = platform::TextValue(f.day);
        carries.day = CalendarHasDay(year, month, day) && !CalendarHasDay(year, month, day + 1);
        carries.hour = true;
        f.hour = platform::NumberText(hours - 24);
        f.day = platform::NumberText(day + 1);
    }

    // The zone number stands between the first blank and the "E"; its sign is the line's last
    // character, "0" for none. The first blank after the start of the zone text is dropped.
    const QString& zoneLine = line(6);
    const qsizetype from = InStr(zoneLine, u' ') + 1;
    const qsizetype east = InStr(zoneLine, u'E');
    const QString number = Mid(zoneLine, from, east - from);
    const QString sign = zoneLine.right(1);
    QString zone = sign == u"0" ? number : sign + number;
    if (const qsizetype blank = InStr(zone, u' '); blank > 1)
        zone.remove(blank - 1, 1);
    f.zone = zone;

    // The town runs from after the first blank up to the line's last character, which is not
    // part of it.
    const QString& townLine = line(7);
    const qsizetype town = InStr(townLine, u' ') + 1;
    f.town = Mid(townLine, town, townLine.size() - town);

    std::tie(f.latDeg, f.latMin) = GemmaAngle(line(8));
    std::tie(f.lonDeg, f.lonMin) = GemmaAngle(line(9));
}

} // namespace

QString ChartFolder()
{
    return QDir(QString::fromStdString(core::Chart().AppPath))
        .filePath(QString::fromUtf8(kChartFolder));
}

QString ChartFileNameFor(const QString& chartName)
{
    return SaveNameFor(chartName, QString::fromUtf8(kChartExtension));
}

QString SaveNameFor(const QString& proposed, const QString& extension)
{
    QString name;
    name.reserve(proposed.size());
    for (const QChar c : proposed)
        name += c == u'/' || c.category() == QChar::Other_Control ? QChar(u'_') : c;
    // A leading dot would hide the file or make it a folder reference.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = QString::fromUtf8(kUnnamedChart);
    return name + extension;
}

QString DosToWin(const QByteArray& dosText)
{
    return platform::DecodeText(dosText, platform::CodePage::Cp866);
}

bool WriteChartFile()
{
    NewHoro& record = NewHoro::Instance();
    // A record OK refuses is not written, naming the field as OK does: read back, it would build
    // another moment without a word. The values the program wrote past the calendar are kept.
    if (!CheckMoment(record.Fields(), record.isVisible() ? &record : nullptr, record.Carried()))
        return false;
    platform::CommonDialog& dialog = MainWindow().dlgTorvik;
    const QString folder = ChartFolder();
    // The dialog opens in the chart folder, so it must be there; if it cannot be made the
    // dialog falls back to a folder of its own choice.
    QDir().mkpath(folder);
    dialog.SetInitDir(folder);
    dialog.SetFileName(ChartFileNameFor(record.txtName->text()));
    if (!dialog.ShowSave())
        return false;

    const QString path = dialog.FileName();
    const ChartFields f = record.Fields();
    const QStringList lines { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin,
        f.lonDeg, f.lonMin, f.zone, f.town };
    const platform::TextWriteResult result
        = platform::WriteTextFile(path, lines, platform::CodePage::Cp1251);
    if (!result.ok) {
        ReportWriteFailure(WriteFailedText(path, result.error));
        return false;
    }
    if (result.lossy)
        WarnLossyWrite(path);
    return true;
}

namespace {

// The chart file chosen in the chart-file dialog, read and judged; nothing when none was chosen
// or it was refused (reported).
std::optional<ChartFields> ChosenChartFile()
{
    platform::CommonDialog& dialog = MainWindow().dlgTorvik;
    dialog.SetInitDir(ChartFolder());
    if (!dialog.ShowOpen())
        return std::nullopt;

    const QString path = dialog.FileName();
    core::Chart().ChartFile = path.toStdString();
    const platform::TextReadResult file = platform::ReadTextFile(path, platform::CodePage::Cp1251);
    if (!file.ok || file.lines.size() < kChartLines) {
        ReportRefusedFile(path, file.error);
        return std::nullopt;
    }
    const QStringList& l = file.lines;
    const ChartFields read { l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10],
        l[11] };
    NewHoro& record = NewHoro::Instance();
    // A value longer than its field holds would be cut to its first characters, blanks read as 0.
    if (!CheckFit(record, read, record.isVisible() ? &record : nullptr))
        return std::nullopt;
    return read;
}

// A Gemma file read over the new-chart dialog's fields as they stand.
struct GemmaRead {
    ReadChart chart;
    bool whole = true; // every field read; else the fields before the fault are the file's
    QString path;
};

// The Gemma file chosen in the Gemma dialog, read and judged; nothing when none was chosen or it
// was refused (reported). A damaged file is not reported here: the import writes what it read
// before it says so.
std::optional<GemmaRead> ChosenGemmaFile()
{
    NewHoro& record = NewHoro::Instance();
    platform::CommonDialog& dialog = record.dlgAstVlm;
    dialog.SetInitDir(ChartFolder());
    dialog.SetFilter(QString::fromUtf8(kGemmaFilter));
    dialog.ShowOpen();
    const QString path = dialog.FileName();
    core::Chart().AstFile = path.toStdString();
    if (path.isEmpty())
        return std::nullopt;

    const platform::BytesReadResult file = platform::ReadFileBytes(path);
    if (!file.ok) {
        ReportRefusedFile(path, file.error);
        return std::nullopt;
    }
    GemmaRead read { { record.Fields(), record.Carried() }, true, path };
    try {
        ReadGemma(
            platform::SplitTextLines(DosToWin(file.bytes)), read.chart.fields, read.chart.carries);
    } catch (const GemmaFault&) {
        read.whole = false;
    }
    // A value longer than its field holds would be cut to its first characters, blanks read as 0:
    // refused before any field changes, also in a file damaged further on.
    if (!CheckFit(record, read.chart.fields, record.isVisible() ? &record : nullptr))
        return std::nullopt;
    return read;
}

} // namespace

bool ReadChartFile()
{
    const std::optional<ChartFields> read = ChosenChartFile();
    if (!read)
        return false;
    NewHoro::Instance().SetFields(*read);
    ShowNewHoro();
    return true;
}

bool ImportGemma()
{
    const std::optional<GemmaRead> read = ChosenGemmaFile();
    if (!read)
        return false;
    NewHoro::Instance().SetFields(read->chart.fields, read->chart.carries);
    if (!read->whole) {
        ReportDamagedFile(read->path);
        return false;
    }
    return true;
}

std::optional<ReadChart> ReadChartFileApart()
{
    const std::optional<ChartFields> read = ChosenChartFile();
    if (!read)
        return std::nullopt;
    return ReadChart { *read, StoredCarries(*read) };
}

std::optional<ReadChart> ImportGemmaApart()
{
    const std::optional<GemmaRead> read = ChosenGemmaFile();
    if (!read)
        return std::nullopt;
    if (!read->whole) {
        ReportDamagedFile(read->path);
        return std::nullopt;
    }
    return read->chart;
}

} // namespace shell
