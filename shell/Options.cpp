#include "shell/Options.h"

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowGeometry.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"
#include "shell/OptionsFields.h"
#include "shell/OwnChart.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <limits>
#include <stdexcept>

namespace shell {

namespace {

constexpr int kHelpTopic = 79;

QString AppFolder()
{
    return QString::fromStdString(core::Chart().AppPath);
}

} // namespace

// TextValue raises overflow_error for a number too big for a double; here that becomes an infinity
// signed by the first non-blank character, so " -1e999" gives minus infinity and "1e999" gives
// plus infinity.
double FieldValue(const QString& text)
{
    try {
        return platform::TextValue(text);
    } catch (const std::overflow_error&) {
        const auto sign = std::find_if(
            text.begin(), text.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
        const double huge = std::numeric_limits<double>::infinity();
        return sign != text.end() && *sign == u'-' ? -huge : huge;
    }
}

// Values outside the int range, including both infinities from FieldValue, give 0. In-range
// fractions are cut toward zero by the cast, so "3.7" gives 3.
int OptionCode(const QString& text)
{
    const double v = FieldValue(text);
    return v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : 0;
}

Options::Options()
    : platform::Dialog(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Опции"));
    // Closing through the frame unloads the window: unsaved changes are gone and the next read
    // of a setting loads the file again.
    SetUnloadOnClose();
    platform::CentreOnFirstShow(this);
    setAttribute(Qt::WA_DeleteOnClose, false);

    setMinimumWidth(620);
    auto* layout = new QVBoxLayout(this);
    tabOpt = new QTabWidget(this);
    tabOpt->setObjectName(QStringLiteral("tabOpt"));
    layout->addWidget(tabOpt);

    // The three codes start as "1" and stay hidden; they are the store the readers return, not
    // controls the user edits.
    txtHome = new QLineEdit(QStringLiteral("1"), this);
    txtAyanam = new QLineEdit(QStringLiteral("1"), this);
    txtChar = new QLineEdit(QStringLiteral("1"), this);
    lblColId = new QLabel(this);
    for (QWidget* hidden : { static_cast<QWidget*>(txtHome), static_cast<QWidget*>(txtAyanam),
             static_cast<QWidget*>(txtChar), static_cast<QWidget*>(lblColId) })
        hidden->hide();

    BuildHousesPage();
    BuildAyanamsaPage();
    BuildChartPage();
    BuildColorsPage();
    BuildMapPage();

    auto* buttons = new QHBoxLayout();
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnSave = new QPushButton(QStringLiteral("Сохранить"), this);
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnSave);
    buttons->addStretch();
    buttons->addWidget(btnHelp);
    layout->addLayout(buttons);
    // OK is the cancel button: Esc hides the window with the settings in force.
    SetCancelButton(btnOK);
    connect(btnOK, &QPushButton::clicked, this, Guarded(this, [this] { btnOK_Click(); }));
    connect(btnSave, &QPushButton::clicked, this, Guarded(this, [this] { btnSave_Click(); }));
    connect(btnHelp, &QPushButton::clicked, this, Guarded(this, [this] { btnHelp_Click(); }));
}

void Options::Form_Load()
{
    // NewHoro::Instance() is called here for the icon, so the new-chart dialog gets loaded as well
    // if it is not yet.
    setWindowIcon(NewHoro::Instance().windowIcon());
    const QString path = QDir(AppFolder()).filePath(QString::fromUtf8(kSettingsFile));
    // A missing or short file is no error: missing lines count as empty.
    const platform::TextReadResult file = platform::ReadTextFile(path, platform::CodePage::Cp1251);
    auto line = [&](int n) -> QString {
        // A failed read, or an index past the last line, yields an empty string. Empty code lines
        // then fall back to "1" below.
        return file.ok && n < static_cast<int>(file.lines.size()) ? file.lines[n] : QString();
    };
    QString home = line(0);
    txtHome->setText(home.isEmpty() ? QStringLiteral("1") : home);
    SetHome(OptionCode(txtHome->text()));
    QString ayanam = line(1);
    txtAyanam->setText(ayanam.isEmpty() ? QStringLiteral("1") : ayanam);
    SetOptAyanam(OptionCode(txtAyanam->text()));
    QString chart = line(2);
    txtChar->setText(chart.isEmpty() ? QStringLiteral("1") : chart);
    SetCharMode(OptionCode(txtChar->text()));
    for (int k = 0; k < kClassCount; ++k) {
        lblColId->setText(platform::NumberText(k));
        for (int c = 0; c < 3; ++c)
            SetComponentText(k, c, line(3 + 3 * k + c));
    }
}

void Options::SetPage(OptionsPage page)
{
    tabOpt->setCurrentIndex(static_cast<int>(page));
}

int Options::Page() const
{
    return tabOpt->currentIndex();
}

QString Options::HouseCodeText() const
{
    return txtHome->text();
}

QString Options::AyanamsaCodeText() const
{
    return txtAyanam->text();
}

QString Options::ChartCodeText() const
{
    return txtChar->text();
}

void Options::btnOK_Click()
{
    hide();
}

bool Options::btnSave_Click()
{
    QStringList lines;
    // The house code written is the one the page shows, not txtHome, because over a typed polar
    // latitude the two can differ.
    lines << ShownHouseCodeText() << txtAyanam->text() << txtChar->text();
    for (int k = 0; k < kClassCount; ++k)
        for (int c = 0; c < 3; ++c)
            lines << ComponentText(k, c);
    const QString path = QDir(AppFolder()).filePath(QString::fromUtf8(kSettingsFile));
    const platform::TextWriteResult result = platform::WriteTextFile(path, lines);
    if (!result.ok) {
        // The window stays open with its values so nothing the user set is lost.
        ReportWriteFailure(QStringLiteral("Не удалось сохранить настройки в файл ") + path
            + QStringLiteral(": ") + result.error);
        return false;
    }
    // A lossy write still counts as saved: the warning is given, and then the window hides and
    // true is returned.
    if (result.lossy)
        WarnLossyWrite(path, this);
    hide();
    return true;
}

void Options::btnHelp_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void ShowOptions(std::optional<OptionsPage> page)
{
    // The page serves the new-chart dialog's typing unless JudgeOwnChart reports a chart it is
    // opened for. The owner and the page are both set before the window is shown.
    const bool forChart = JudgeOwnChart();
    Options& options = Options::Instance();
    options.ShowFor(!forChart);
    // Without a page, the tab the user left stays current.
    if (page)
        options.SetPage(*page);
    platform::Forms::Show(&options);
}

} // namespace shell
