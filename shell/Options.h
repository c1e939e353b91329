#pragma once

// The settings window, which is at the same time the settings store: the house-system code,
// the ayanamsa, the chart picture code, the four aspect colour classes (all four saved in
// "velmar.cfg"), and the line colours and latitude range of the astro-cartography maps (kept
// only while the window lives). Other parts read its controls through the accessors below.

#include "platform/Dialog.h"
#include "platform/Forms.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSlider;
class QTabWidget;

namespace shell {

class ColorSwatch;

// The pages of the settings window, in their order.
enum class OptionsPage { Houses, Ayanamsa, Chart, Colors, Map };

class Options : public platform::Dialog, public platform::SingleInstance<Options> {
    Q_OBJECT
public:
    static constexpr const char* kSettingsFile = "velmar.cfg";
    static constexpr int kClassCount = 4;
    static constexpr int kMapBodies = 12;
    static constexpr std::size_t kHouseOptions = 19;

    // Instance() creates the window hidden and reads the settings file; Unload() ends it as
    // closing through the frame does, so the next read loads the file anew.
    // Reads the settings file; runs once when the default instance is made.
    void Form_Load();

    // Store readers.
    QString HouseCodeText() const; // txtHome
    QString AyanamsaCodeText() const; // txtAyanam
    QString ChartCodeText() const; // txtChar
    // 1 tropical .. 4 Fagan-Bradley from the option buttons; 0 when none is on.
    int AyanamsaOption() const;
    std::int32_t ClassColor(int cls) const; // background of picRed, picBlack, picGreen, picBlue
    std::int32_t MapLineColor(int body, bool secondSet) const; // body 1..12
    double MapLatFrom() const;
    double MapLatTo() const;
    double MapLatStep() const; // degrees

    // Selects the house option of a code as its click would (code without an option: nothing).
    void SetHome(int code);
    void SetOptAyanam(int code);
    void SetCharMode(int code);
    // The polar rule of the chart dialogs: polar chooses the equal houses from the MC (unless
    // keepChosen and the option chosen stays enabled) and disables the options that fail there.
    void ApplyPolarRule(bool polar, bool keepChosen = false);
    // What the new-chart dialog's polar rule remembers (NewHoro::PolarRule): the latitude degrees
    // it judged last, and those that stood when the user last picked a house system (both
    // without blanks).
    std::optional<QString> judgedLatitude, pickedAtLatitude;
    // The transit dialog's own rule: polar chooses the equal houses from the MC and disables the
    // equal houses from the Ascendant, Parashara, Placidus and Porphyry; otherwise those four are
    // enabled and Placidus is chosen.
    void ApplyTransitPolarRule(bool polar);
    // The house system as it stands: the stored code, the option chosen and the options that may
    // be chosen. A chart dialog whose OK fails puts it back, so that a polar rule run for the
    // chart that was not built leaves no trace.
    struct HouseChoice {
        QString code;
        std::array<bool, kHouseOptions> chosen {}, enabled {};
        std::optional<QString> judgedLatitude;
    };
    HouseChoice Houses() const;
    void PutBackHouses(const HouseChoice& houses);
    // The house options as the page shows them.
    bool HouseOptionEnabled(int code) const;
    bool HouseOptionChecked(int code) const;
    // While the page is the new-chart dialog's (opened from its "Настройки", or from the main
    // window while no chart window is open), both are on the screen and the latitude degrees
    // typed there are ones its OK will judge polar, the page shows what that OK builds with: the
    // options the rule disables disabled and the option it leaves chosen. Nothing is judged
    // meanwhile: the settings (Houses()) stay as they are until the chart is built, so Cancel
    // leaves them as they were, and an option the user picks there is picked for good. Runs
    // again whenever the page or the dialog is shown or hidden and the degrees change.
    void ShowTypedPolarState();
    // The house-system code of the option the page shows chosen: over the typed latitude's polar
    // state the one the new-chart dialog's OK builds with, which "Сохранить" writes, so that the
    // next start opens with what the user saw saved; the settings in force stay until a build.
    QString ShownHouseCodeText() const;
    void SetPage(OptionsPage page);
    int Page() const;
    // Whose page it is: the new-chart dialog's typing, or the chart of the window it was opened
    // for, whose polar state it shows and for whose latitude a house system picked there is kept.
    void ShowFor(bool typing);

    // Component labels of a colour class, as texts (lblRed(k), lblGreen(k), lblBlue(k)).
    QString ComponentText(int cls, int component) const;
    void SetComponentText(int cls, int component, const QString& text);

    // Handlers.
    void btnOK_Click();
    bool btnSave_Click(); // false when the file could not be written (reported)
    void btnHelp_Click();
    void SwatchClick(int cls);
    void SliderChange(int component, int value);
    void LineColorClick(int body, bool secondSet);
    void txtFrom_Change();
    void txtTo_Change();

    // Controls named as in the design, for the windows and tests that use them.
    QTabWidget* tabOpt = nullptr;
    QLineEdit* txtHome = nullptr;
    QLineEdit* txtAyanam = nullptr;
    QLineEdit* txtChar = nullptr;
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QSlider* sldStep = nullptr;
    QSlider* sldRed = nullptr;
    QSlider* sldGreen = nullptr;
    QSlider* sldBlue = nullptr;
    QLabel* lblColId = nullptr;
    QRadioButton* optTropical = nullptr;
    QRadioButton* optNalini = nullptr;
    QRadioButton* optAquarius = nullptr;
    QRadioButton* optGauranga = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class platform::Forms;
    class PolarStatePause;
    Options();
    void BuildHousesPage();
    void BuildAyanamsaPage();
    void BuildChartPage();
    void BuildColorsPage();
    void BuildMapPage();
    void Recolour();
    QRadioButton* HouseOption(int code) const;
    bool KeepsChosen(bool keepChosen) const;
    void EndTypedPolarState();

    struct HouseOptionRow {
        int code;
        int afetikaMode;
        QRadioButton* button;
    };
    std::array<HouseOptionRow, kHouseOptions> houseOptions_ {};
    // The options as the settings hold them while the page shows the typed latitude's polar
    // state over them (ShowTypedPolarState).
    struct HouseView {
        std::array<bool, kHouseOptions> chosen {}, enabled {};
    };
    std::optional<HouseView> underPolarState_;
    int polarStatePauses_ = 0;
    bool forTyping_ = true;
    std::array<QRadioButton*, 6> chartOptions_ {};
    std::array<ColorSwatch*, kClassCount> swatches_ {};
    std::array<std::array<QLabel*, 3>, kClassCount> components_ {}; // [class][r, g, b]
    std::array<QPushButton*, kMapBodies> natalLineButtons_ {};
    std::array<QPushButton*, kMapBodies> secondLineButtons_ {};
    QLabel* imgPoint_ = nullptr;
};

// The settings window shown, raised and activated, on the given page, or on the page it was left
// at when none is given.
void ShowOptions(std::optional<OptionsPage> page = std::nullopt);

} // namespace shell
