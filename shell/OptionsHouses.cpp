/*
 * Builds the house-system tab from kHouses and manages the polar rule, which disables several
 * systems at high latitudes. Each button's handlers write its code to txtHome and its afetika mode
 * into the chart state. When the dialog is shown for typing and the new-chart dialog has a pending
 * polar judgement, ShowTypedPolarState overlays that judgement on the buttons alone, saving their
 * real state in underPolarState_; EndTypedPolarState restores it. Methods that change the
 * settings' house options hold a PolarStatePause, which removes the overlay first and reapplies it
 * after the outermost change. Houses and PutBackHouses work on the settings' state, never on the
 * overlay.
 */
#include "shell/Options.h"

#include "core/ChartState.h"
#include "shell/Door.h"
#include "shell/NewHoro.h"
#include "shell/OptionsFields.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// One house system: its object name and caption, the code for txtHome, the afetika mode stored
// into the chart, its column, and an optional bold group heading placed above it.
struct HouseDef {
    const char* name;
    const char* caption;
    int code;
    int afetikaMode;
    int column; // 0 left, 1 right; -1 not shown
    const char* group;
};

// In the order they stand on the page, column by column.
constexpr HouseDef kHouses[] = {
    { "optPlacid", "Плацид", 1, 1, 0, "Классические" },
    { "optBrahmag", "Джамаспа", 3, 2, 0, nullptr },
    { "optKoch", "Кох", 30, 1, 0, nullptr },
    { "optPorphiry", "Порфирий", 2, 1, 0, nullptr },
    { "optTopo", "Топоцентрическая", 8, 1, 0, nullptr },
    { "optLagna", "Равнодомная от ASC", 13, 1, 0, nullptr },
    { "optAlcab", "Алькабиси", 5, 1, 0, nullptr },
    { "optRegio", "Региомонтан", 6, 1, 0, nullptr },
    { "optHorizont", "Горизонтальная", 9, 1, 0, nullptr },
    { "optCosmogramma", "Космограмма", 20, 0, 0, nullptr },
    { "optMed", "Медицинская Глобы", 11, 3, 1, "Специальные" },
    { "optCamp", "Мунданная (Кампанус)", 12, 1, 1, nullptr },
    { "optPodvodny", "Подводного", 17, 1, 1, nullptr },
    { "optMoon", "Лунная", 10, 2, 1, nullptr },
    { "optKutalev", "Куталева", 16, 1, -1, nullptr },
    { "optGoklen", "Сектора Гоклена", 31, 1, -1, nullptr },
    { "optGarga", "Парашары Муни", 14, 1, 1, "Ведические" },
    { "optMC", "Равнодомная от МС", 15, 1, 1, "Полярные" },
    { "optMorin", "Моринус", 7, 1, 1, nullptr },
};

// Options the polar rule disables beyond 66 degrees of latitude.
constexpr int kPolarDisabled[] = { 13, 14, 1, 2, 3, 11, 10, 8 };

} // namespace

void Options::BuildHousesPage()
{
    auto* page = new QWidget();
    auto* frHouses = new QGroupBox(page);
    frHouses->setObjectName(QStringLiteral("frHouses"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frHouses);
    auto* grid = new QHBoxLayout(frHouses);
    // The two column layouts are owned by the frame's layout once they are added to it.
    QVBoxLayout* columns[2] = { new QVBoxLayout(), new QVBoxLayout() };
    grid->addLayout(columns[0]);
    grid->addLayout(columns[1]);

    std::size_t i = 0;
    for (const HouseDef& def : kHouses) {
        auto* button = new QRadioButton(QString::fromUtf8(def.caption), frHouses);
        button->setObjectName(QString::fromUtf8(def.name));
        // Hidden rows still take a slot in houseOptions_, so the index matches kHouses and the
        // HouseView chosen and enabled arrays.
        if (def.column < 0) {
            button->hide();
        } else {
            if (def.group) {
                auto* label = new QLabel(QString::fromUtf8(def.group), frHouses);
                QFont f = label->font();
                f.setBold(true);
                label->setFont(f);
                columns[def.column]->addWidget(label);
            }
            columns[def.column]->addWidget(button);
        }
        const std::size_t index = i;
        houseOptions_[i++] = { def.code, def.afetikaMode, button };
        const int code = def.code;
        const int mode = def.afetikaMode;
        // A house system the user picks stays for the latitude that stands now (on the new-chart
        // dialog's page the one typed into it while it is open, else the chart's) when the polar
        // rule judges it.
        connect(button, &QRadioButton::clicked, this, Guarded(this, [this, index, code, mode] {
            // toggled is emitted before clicked. A click on the button the overlay already showed
            // checked emits no toggled, so only this branch writes its code.
            if (underPolarState_) {
                // Picked over the typed latitude's polar state, it is the settings' choice: it
                // stays when that state is taken off the page. The option the state showed chosen
                // is not yet the settings', so its click writes it.
                underPolarState_->chosen = {};
                underPolarState_->chosen[index] = true;
                txtHome->setText(QString::number(code));
                core::Chart().AfetikaMode = static_cast<std::int16_t>(mode);
            }
            // pickedAtLatitude keeps the latitude text as it stood at the moment of the pick.
            if (forTyping_ && NewHoro::OnScreen())
                pickedAtLatitude = NewHoro::Instance().lstLatDeg->text().trimmed();
            else
                pickedAtLatitude = judgedLatitude;
        }));
        // toggled also fires for setChecked calls made in code. The overlay and the restores block
        // signals so that they do not write here.
        connect(button, &QRadioButton::toggled, this, [this, code, mode](bool on) {
            if (!on)
                return;
            RunGuarded(this, [this, code, mode] {
                txtHome->setText(QString::number(code));
                core::Chart().AfetikaMode = static_cast<std::int16_t>(mode);
            });
        });
    }
    columns[0]->addStretch();
    columns[1]->addStretch();
    // Code 1 starts checked, and through toggled it sets txtHome and AfetikaMode.
    HouseOption(1)->setChecked(true);
    tabOpt->addTab(page, QStringLiteral("Дома"));
}

QRadioButton* Options::HouseOption(int code) const
{
    // This is a linear search that returns nullptr for an unknown code. Callers that dereference
    // the result need every code in kPolarDisabled and in the transit list to appear in kHouses.
    for (const auto& row : houseOptions_)
        if (row.code == code)
            return row.button;
    return nullptr;
}

// Every change of the settings' house options is made with the typed latitude's polar state off
// the page and shows it again, over the changed settings, once the outermost change is done.
class Options::PolarStatePause {
public:
    // Only the first of any nested pauses takes the overlay off.
    explicit PolarStatePause(Options& options)
        : options_(options)
    {
        if (options_.polarStatePauses_++ == 0)
            options_.EndTypedPolarState();
    }
    // Only the last pause to end shows the overlay again. ShowTypedPolarState returns early while
    // the counter is above zero.
    ~PolarStatePause()
    {
        if (--options_.polarStatePauses_ == 0)
            options_.ShowTypedPolarState();
    }
    PolarStatePause(const PolarStatePause&) = delete;
    PolarStatePause& operator=(const PolarStatePause&) = delete;

private:
    Options& options_;
};

void Options::SetHome(int code)
{
    const PolarStatePause pause(*this);
    for (const auto& row : houseOptions_) {
        if (row.code != code)
            continue;
        // Selecting runs the click even when the option is already on.
        row.button->setChecked(true);
        // When the button was already on, setChecked emits no toggled, so txtHome and AfetikaMode
        // are written here directly.
        txtHome->setText(QString::number(row.code));
        core::Chart().AfetikaMode = static_cast<std::int16_t>(row.afetikaMode);
        return;
    }
}

bool Options::KeepsChosen(bool keepChosen) const
{
    // The result is true only when keeping was asked for and the settings' code names a button
    // that is still both checked and enabled after the disabling. For example, code 1 under the
    // polar rule is disabled, so it is not kept.
    const QRadioButton* chosen = HouseOption(txtHome->text().toInt());
    return keepChosen && chosen && chosen->isChecked() && chosen->isEnabled();
}

void Options::ApplyPolarRule(bool polar, bool keepChosen)
{
    const PolarStatePause pause(*this);
    for (int code : kPolarDisabled)
        HouseOption(code)->setEnabled(!polar);
    // Outside the polar zone the options are only re-enabled and the choice stays.
    if (!polar || KeepsChosen(keepChosen))
        return;
    // Code 15 is the fallback when the chosen system is not kept.
    SetHome(15);
    HouseOption(1)->setChecked(false);
}

void Options::ShowTypedPolarState()
{
    if (polarStatePauses_ > 0)
        return;
    // Any earlier overlay is dropped first, so the state saved below is the settings' state and
    // not a previous overlay.
    EndTypedPolarState();
    // The overlay applies only while the dialog is open for typing and the new-chart dialog is on
    // screen.
    if (!forTyping_ || !isVisible() || !NewHoro::OnScreen())
        return;
    const std::optional<NewHoro::PolarJudgement> pending = NewHoro::Instance().PendingPolarRule();
    if (!pending || !pending->polar)
        return;
    HouseView under;
    for (std::size_t i = 0; i < houseOptions_.size(); ++i) {
        under.chosen[i] = houseOptions_[i].button->isChecked();
        under.enabled[i] = houseOptions_[i].button->isEnabled();
    }
    underPolarState_ = under;
    // The steps of ApplyPolarRule on the options alone: the settings' code stays.
    for (int code : kPolarDisabled)
        HouseOption(code)->setEnabled(false);
    if (KeepsChosen(pending->keepChosen))
        return;
    QRadioButton* equalFromMc = HouseOption(15);
    // Signals are blocked so that checking 15 neither writes txtHome nor changes AfetikaMode. The
    // button turned off emits toggled(false), which its handler ignores.
    const QSignalBlocker quiet(equalFromMc);
    equalFromMc->setChecked(true);
}

void Options::ShowFor(bool typing)
{
    forTyping_ = typing;
    ShowTypedPolarState();
}

QString Options::ShownHouseCodeText() const
{
    // Under the overlay, the checked button can differ from txtHome. For example, txtHome holds
    // "1" while the overlay checks 15, and "15" is returned.
    if (underPolarState_)
        for (const auto& row : houseOptions_)
            if (row.button->isChecked() && row.code != OptionCode(txtHome->text()))
                return QString::number(row.code);
    return txtHome->text();
}

void Options::EndTypedPolarState()
{
    if (!underPolarState_)
        return;
    // The saved state is copied before reset destroys it. Signals are blocked below, so restoring
    // writes neither txtHome nor the chart.
    const HouseView under = *underPolarState_;
    underPolarState_.reset();
    for (std::size_t i = 0; i < houseOptions_.size(); ++i) {
        QRadioButton* button = houseOptions_[i].button;
        const QSignalBlocker quiet(button);
        if (under.chosen[i])
            button->setChecked(true);
        button->setEnabled(under.enabled[i]);
    }
}

void Options::showEvent(QShowEvent* event)
{
    // Both showing and hiding re-evaluate the overlay. After a hide, isVisible is false, so the
    // overlay is only removed.
    platform::Dialog::showEvent(event);
    ShowTypedPolarState();
}

void Options::hideEvent(QHideEvent* event)
{
    platform::Dialog::hideEvent(event);
    ShowTypedPolarState();
}

void Options::ApplyTransitPolarRule(bool polar)
{
    const PolarStatePause pause(*this);
    // The transit rule disables a shorter list and always resets the choice: 15 when polar, 1
    // otherwise, with no keep option.
    constexpr int kTransitPolarDisabled[] = { 13, 14, 1, 2 };
    for (int code : kTransitPolarDisabled)
        HouseOption(code)->setEnabled(!polar);
    SetHome(polar ? 15 : 1);
}

Options::HouseChoice Options::Houses() const
{
    HouseChoice houses { txtHome->text(), {}, {}, judgedLatitude };
    for (std::size_t i = 0; i < houseOptions_.size(); ++i) {
        houses.chosen[i] = houseOptions_[i].button->isChecked();
        houses.enabled[i] = houseOptions_[i].button->isEnabled();
    }
    // The saved states replace what the overlay shows, so a stored choice never captures the
    // overlay.
    if (underPolarState_) {
        houses.chosen = underPolarState_->chosen;
        houses.enabled = underPolarState_->enabled;
    }
    return houses;
}

void Options::PutBackHouses(const HouseChoice& houses)
{
    const PolarStatePause pause(*this);
    for (std::size_t i = 0; i < houseOptions_.size(); ++i) {
        QRadioButton* button = houseOptions_[i].button;
        // The stored code comes back as it was, not as the option's click would write it.
        const QSignalBlocker quiet(button);
        if (houses.chosen[i])
            button->setChecked(true);
        button->setEnabled(houses.enabled[i]);
    }
    // Signals were blocked above, so txtHome and judgedLatitude are restored here from the stored
    // values.
    txtHome->setText(houses.code);
    judgedLatitude = houses.judgedLatitude;
}

bool Options::HouseOptionEnabled(int code) const
{
    const QRadioButton* b = HouseOption(code);
    // An unknown code counts as neither enabled nor checked.
    return b && b->isEnabled();
}

bool Options::HouseOptionChecked(int code) const
{
    const QRadioButton* b = HouseOption(code);
    return b && b->isChecked();
}

} // namespace shell
