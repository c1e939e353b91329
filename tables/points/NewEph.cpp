#include "tables/points/NewEph.h"

#include "core/CalcError.h"
#include "platform/Colors.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "shell/CommandIds.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "tables/points/Ephemer.h"
#include "tables/points/EphemerisTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace tables {

namespace {

const char* const kCaption = "Создать эфемериды";
const char* const kOrderMessage = "Конечная дата должна быть больше начальной!";
const char* const kOrderTitle = "Неверная дата";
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
        this, "frBegin", "Начало периода", txtYear, "txtYear", "1950", lstMonth, "lstMonth", "1");
    frEnd = PeriodFrame(this, "frEnd", "Конец периода", txtEndYear, "txtEndYear", "1950",
        lstEndMonth, "lstEndMonth", "2");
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

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
}

bool NewEph::btnOK_Click()
{
    const platform::WaitCursor wait;
    shell::MainWindow().SetPanel(1, windowTitle());
    try {
        const double y1 = platform::TextValue(txtYear->text());
        const double m1 = platform::TextValue(lstMonth->currentText());
        const double y2 = platform::TextValue(txtEndYear->text());
        const double m2 = platform::TextValue(lstEndMonth->currentText());
        if (y1 > y2 || (y1 == y2 && m1 > m2)) {
            platform::MsgBox(QString::fromUtf8(kOrderMessage), platform::MsgButtons::OK,
                platform::MsgIcon::Critical, QString::fromUtf8(kOrderTitle), this);
            return false;
        }
        int year = WholeYear(y1);
        const double months = 12.0 * (static_cast<double>(WholeYear(y2)) - year) + m2 - m1;
        double month = m1;
        for (double i = 0; i <= months; ++i) {
            lblCurrMonth->setText(platform::NumberText(month));
            lblCurrYear->setText(platform::NumberText(year));
            if (optLambda->isChecked())
                ShowEphemer();
            if (optBeta->isChecked())
                ShowEphBeta();
            month += 1;
            if (month > 12) {
                month = 1;
                if (i + 1 <= months)
                    year = WholeYear(static_cast<double>(year) + 1);
            }
        }
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
        return false;
    }
    platform::Forms::Hide(this);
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
