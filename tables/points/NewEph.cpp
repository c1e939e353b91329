#include "tables/points/NewEph.h"

#include "core/CalcError.h"
#include "platform/Colors.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "platform/WindowGeometry.h"
#include "shell/CommandIds.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "tables/points/Ephemer.h"
#include "tables/points/EphemerisTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tables {

namespace {

const char* const kCaption = "Создать эфемериды";
const char* const kOrderMessage = "Конечная дата должна быть больше начальной!";
const char* const kOrderTitle = "Неверная дата";
const char* const kBeginCaption = "Начало периода";
const char* const kEndCaption = "Конец периода";
const char* const kYearFault = "%1, поле «%2»: «%3» не является целым числом года.";
const char* const kYearRange = "%1, поле «%2»: год «%3» вне допустимого диапазона (от %4 до %5).";
const char* const kMonthFault = "%1, поле «%2»: «%3» не является номером месяца от 1 до 12.";
const char* const kManyWindows = "Будет открыто %1. Продолжить?";
const char* const kProgressText = "Открываются окна эфемерид...";
// A period longer than two years asks before its windows open.
constexpr int kMonthsWithoutQuestion = 24;
// A run that looks like lasting longer than this shows its progress box, milliseconds: a year of
// windows opens in a fraction of it, as fast as without the box.
constexpr int kProgressAfter = 500;
// While the box shows, the events are handled this often, milliseconds: often enough for the
// program to answer a click, seldom enough that a window is not laid out and painted only to
// be covered by the next one.
constexpr qint64 kEventsEvery = 100;
constexpr int kHelpTopic = 76;
// The kind boxes show λ and β: "l" and "b" of the Greek letter font.
constexpr double kKindFontSize = 11.25;

QComboBox* MonthList(QWidget* parent, const char* name, const char* designText)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    for (int month = 1; month <= 12; ++month)
        list->addItem(platform::NumberText(month));
    list->setEditText(QString::fromLatin1(designText));
    return list;
}

QGroupBox* PeriodFrame(QWidget* parent, const char* name, const char* caption, QLineEdit*& year,
    const char* yearName, const char* yearText, QComboBox*& month, const char* monthName,
    const char* monthText)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    auto* form = new QFormLayout(frame);
    year = new QLineEdit(QString::fromLatin1(yearText), frame);
    year->setObjectName(QString::fromLatin1(yearName));
    month = MonthList(frame, monthName, monthText);
    form->addRow(QStringLiteral("Год"), year);
    form->addRow(QStringLiteral("Месяц"), month);
    return frame;
}

QCheckBox* KindBox(QWidget* parent, const char* name, const char* letter, bool ticked)
{
    auto* box = new QCheckBox(
        platform::DisplayText(platform::kSymbolFont, QString::fromLatin1(letter)), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(platform::DisplayFont(platform::kSymbolFont, kKindFontSize, true));
    box->setChecked(ticked);
    return box;
}

// "1 окно", "2 окна", "5 окон", "11 окон", "21 окно", "122 окна".
QString WindowCount(qint64 count)
{
    const qint64 lastTwo = count % 100;
    const qint64 last = count % 10;
    const char* noun = lastTwo >= 11 && lastTwo <= 14 ? "окон"
        : last == 1                                   ? "окно"
        : last >= 2 && last <= 4                      ? "окна"
                                                      : "окон";
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(noun));
}

// A year the dialog can count with, as a whole number.
int WholeYear(double year)
{
    if (!(std::fabs(year) < std::numeric_limits<int>::max()))
        throw core::CalcError(kEphemerisYearOutOfRange);
    return static_cast<int>(std::lround(year));
}

} // namespace

NewEph::NewEph()
    : platform::Dialog(&shell::MainWindow(),
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(shell::cmd::kNewEph));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(shell::MainWindow().windowIcon());
    platform::PaintClientWhite(this);
    // "Отмена" and the frame's close box end the dialog: the next opening shows the design period.
    SetUnloadOnClose();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* frames = new QHBoxLayout();
    frBegin = PeriodFrame(
        this, "frBegin", kBeginCaption, txtYear, "txtYear", "1950", lstMonth, "lstMonth", "1");
    frEnd = PeriodFrame(this, "frEnd", kEndCaption, txtEndYear, "txtEndYear", "1950", lstEndMonth,
        "lstEndMonth", "2");
    frType = new QGroupBox(QStringLiteral("Тип"), this);
    frType->setObjectName(QStringLiteral("frType"));
    auto* kinds = new QVBoxLayout(frType);
    optLambda = KindBox(frType, "optLambda", "l", true);
    optBeta = KindBox(frType, "optBeta", "b", false);
    kinds->addWidget(optLambda);
    kinds->addWidget(optBeta);
    frames->addWidget(frBegin);
    frames->addWidget(frEnd);
    frames->addWidget(frType);
    layout->addLayout(frames);

    auto* buttons = new QHBoxLayout();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    layout->addLayout(buttons);
    SetDefaultButton(btnOK);
    SetCancelButton(btnCancel);

    // The channel to the windows; never shown.
    lblCurrMonth = new QLabel(this);
    lblCurrMonth->setObjectName(QStringLiteral("lblCurrMonth"));
    lblCurrMonth->hide();
    lblCurrYear = new QLabel(this);
    lblCurrYear->setObjectName(QStringLiteral("lblCurrYear"));
    lblCurrYear->hide();

    platform::CentreOnFirstShow(this);

    connect(btnOK, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnOK_Click(); }));
    connect(btnCancel, &QPushButton::clicked, this,
        shell::Guarded(this, [this] { btnCancel_Click(); }));
    connect(
        btnHelp, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnHelp_Click(); }));
}

std::optional<QString> NewEph::PeriodFault() const
{
    struct Field {
        const char* frame;
        const char* name;
        QString text;
        bool month;
    };
    const Field fields[] = {
        { kBeginCaption, "Год", txtYear->text(), false },
        { kBeginCaption, "Месяц", lstMonth->currentText(), true },
        { kEndCaption, "Год", txtEndYear->text(), false },
        { kEndCaption, "Месяц", lstEndMonth->currentText(), true },
    };
    constexpr int kLastYear = std::numeric_limits<int>::max() - 1;
    for (const Field& f : fields) {
        const QString frame = QString::fromUtf8(f.frame);
        const QString name = QString::fromUtf8(f.name);
        // An empty field counts as 0, as every number field of the program does.
        const std::optional<double> value = f.text.trimmed().isEmpty()
            ? std::optional<double>(0)
            : platform::StrictNumber(f.text);
        const bool whole = value && std::floor(*value) == *value;
        if (f.month && !(whole && *value >= 1 && *value <= 12))
            return QString::fromUtf8(kMonthFault).arg(frame, name, f.text);
        if (!whole)
            return QString::fromUtf8(kYearFault).arg(frame, name, f.text);
        if (!f.month && !(std::fabs(*value) <= kLastYear))
            return QString::fromUtf8(kYearRange)
                .arg(frame, name, f.text)
                .arg(-kLastYear)
                .arg(kLastYear);
    }
    return std::nullopt;
}

bool NewEph::btnOK_Click()
{
    shell::MainWindow().SetPanel(1, windowTitle());
    if (const std::optional<QString> fault = PeriodFault()) {
        platform::MsgBox(*fault, platform::MsgButtons::OK, platform::MsgIcon::Critical,
            QString::fromUtf8(kOrderTitle), this);
        return false;
    }
    bool opened = false;
    shell::RunGuarded(this, [this, &opened] { opened = OpenPeriod(); });
    if (opened)
        platform::Forms::Hide(this);
    return opened;
}

bool NewEph::OpenPeriod()
{
    const int y1 = WholeYear(platform::TextValue(txtYear->text()));
    const int m1 = static_cast<int>(platform::TextValue(lstMonth->currentText()));
    const int y2 = WholeYear(platform::TextValue(txtEndYear->text()));
    const int m2 = static_cast<int>(platform::TextValue(lstEndMonth->currentText()));
    if (y1 > y2 || (y1 == y2 && m1 > m2)) {
        platform::MsgBox(QString::fromUtf8(kOrderMessage), platform::MsgButtons::OK,
            platform::MsgIcon::Critical, QString::fromUtf8(kOrderTitle), this);
        return false;
    }
    const qint64 months = 12 * (static_cast<qint64>(y2) - y1) + m2 - m1 + 1;
    const int kinds = (optLambda->isChecked() ? 1 : 0) + (optBeta->isChecked() ? 1 : 0);
    const qint64 windows = months * kinds;
    // With neither kind chosen there is nothing to open, and the period is not walked month by
    // month (a period of many years held the program for hours): its last month stays in the
    // labels, as the walk leaves it.
    if (windows == 0) {
        lblCurrMonth->setText(platform::NumberText(m2));
        lblCurrYear->setText(platform::NumberText(y2));
        return true;
    }
    // A long period is opened only on purpose: each window costs time and memory.
    if (months > kMonthsWithoutQuestion
        && platform::MsgBox(QString::fromUtf8(kManyWindows).arg(WindowCount(windows)),
               platform::MsgButtons::YesNo, platform::MsgIcon::Question,
               QString::fromUtf8(kCaption), this)
            != platform::MsgResult::Yes)
        return false;

    const platform::WaitCursor wait;
    // A long run opens its windows under a progress box whose "Отмена" stops it (the windows
    // already open stay). The box follows its own rule of when to show: once the run looks like
    // lasting longer than kProgressAfter. Shown, it is modal to the frame, so nothing else starts
    // or closes meanwhile, and each new value it takes handles the events, which is how the
    // program keeps answering; a short run never shows it and handles no event.
    QProgressDialog progress(QString::fromUtf8(kProgressText), QStringLiteral("Отмена"), 0,
        static_cast<int>(std::min<qint64>(windows, std::numeric_limits<int>::max())), this);
    progress.setObjectName(QStringLiteral("prgEphemeris"));
    progress.setWindowTitle(QString::fromUtf8(kCaption));
    // No registered window, so kept as wide as its caption needs here.
    platform::KeepCaptionWidth(&progress);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfter);
    progress.setValue(0);
    QElapsedTimer sinceValue;
    sinceValue.start();
    int year = y1;
    int month = m1;
    qint64 done = 0;
    for (qint64 i = 0; i < months; ++i) {
        lblCurrMonth->setText(platform::NumberText(month));
        lblCurrYear->setText(platform::NumberText(year));
        for (const bool lambda : { true, false }) {
            if (!(lambda ? optLambda : optBeta)->isChecked())
                continue;
            if (lambda)
                ShowEphemer();
            else
                ShowEphBeta();
            ++done;
            if (sinceValue.elapsed() >= kEventsEvery) {
                progress.setValue(static_cast<int>(std::min<qint64>(done, progress.maximum())));
                sinceValue.restart();
                if (progress.wasCanceled())
                    return false;
            }
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return true;
}

void NewEph::btnCancel_Click()
{
    platform::Forms::Unload(this);
}

void NewEph::btnHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

} // namespace tables
