#pragma once

// What the transit, solar-return, lunar-return and lunation dialogs share: the date, time and
// place fields with their lists, the buttons, the clock defaults, the field handlers of the
// return dialogs, and the second-moment pipeline their OK runs. Each dialog exists once, is made
// on first use and is destroyed by OK and Cancel, so every opening starts from its defaults.

#include "dialogs/ChartDialog.h"
#include "platform/Forms.h"
#include "shell/NewHoro.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

// The two kinds of dialog. The transit dialog: the name field "&Ситуация", the summer box moves
// the zone, "ОК" and "?", Enter asks for help. A return dialog (solar, lunar, lunation): the
// search "Момент" with lblSun, the zone, hour and minute handlers, "OK" and "Справка".
enum class MomentDialogKind { Transit, Return };

// What differs between the four dialogs.
struct MomentDialogDescription {
    const char* objectName;
    const char* caption;
    MomentDialogKind kind;
    int helpTopic;
    const char* titleSuffix;
    // The code under which the town database hands a town back to this dialog.
    const char* townReceiver;
};

class SecondMomentDialog : public ChartDialog, public shell::MomentFrames {
    Q_OBJECT

public:
    // The second-moment pipeline on this dialog's fields: the moment and place, the natal cusps
    // saved into AscNat .. XiiNat, the houses and the second body set of the moment with the
    // natal Sun (and Moon, Rahu) kept, then afterSecondSet, chart mode "2", the natal cusps shown,
    // the status panels (title & suffix; place and moment) and the kind-2 window. A failure is
    // reported, leaves the dialog open and the whole chart state as it was; returns whether it
    // went through. The dialog destroys itself on success.
    // The chart opened for is made current first, after the fields are checked; title is read
    // then.
    bool CalcSecondMoment(
        const std::function<QString()>& title, const std::function<void()>& afterSecondSet = {});
    // The title of a return: the name of the chart it is the return of.
    static QString NatalName();

    // "Момент": the dialog's moment search; a failure is reported and changes no field.
    bool btnTime_Click();
    // "Летнее " (transit): moves the zone by one hour each way.
    void chkSummer_Click();
    // "Редактировать базу данных": the town database, to hand a town back into these fields.
    void btnTownEdit_Click();
    virtual void lstLatDeg_Change() { }
    // Every time the dialog becomes the active window.
    virtual void Form_Activate() { }

    // Field handlers of the return dialogs: each runs on every change of its field, also when
    // the program writes it. A field beyond any number is left for OK; any other failure is
    // reported and leaves every field as it was. The zone handler moves the clock by the
    // difference between the zone in the field and the zone the clock shows.
    void lstGr_Change();
    void lstHour_Change();
    void lstMin_Change();

    // Writes a list's text and runs its field handler, also when the text does not change. A day
    // or hour written past the calendar by one of the program's own steps is a carry (carried).
    void WriteList(QComboBox* list, const QString& text, bool carried = false);

    // The place as the user typed it: each of the town, latitude, longitude and zone fields whose
    // text is the one the user typed into it or chose from its list (a zone the summer box moved
    // counts as typed, and so does a town the user picked from the town base, see TownChosen()),
    // and the summer box once the user clicked it. A text the program wrote since (a partner
    // handed over, the defaults of an opening) is none.
    struct TypedPlace {
        std::optional<QString> latDeg, latMin, lonDeg, lonMin, zone, town;
        std::optional<bool> summer;
    };
    TypedPlace Typed() const;
    // The town base's "<<<" has just written a town into the place fields: the user picked it
    // there as they would have typed it, so the town, latitude, longitude and zone count as typed.
    void TownChosen();
    // Writes a typed place as the user types it, each field's handler running (the zone moves a
    // return's clock, the latitude is the transit's), and counts it typed here too; the summer box
    // is set without its click, the zone it moved coming with the zone.
    void WriteTyped(const TypedPlace& place);

    // The date, time and place fields are the frames' controls (MomentFrames); txtName is the
    // transit dialog's only, Fields() reads the others' name as empty.
    QLabel* lblSun = nullptr; // return and lunation dialogs
    QPushButton* btnTime = nullptr; // "Момент"

protected:
    explicit SecondMomentDialog(const MomentDialogDescription& description);

    // The clock's local date and time, "dd-mm-yyyy hh:mm", cut into the five fields.
    void SetFieldsFromClock();
    // Writes the found moment (from the chart state's CalYear .. CalMin) into the five fields as
    // number texts, running their handlers, and moves the clock into the zone of the zone field.
    void WriteFoundMoment();
    // Reads a field as a number; the overflow of a text beyond any number passes to the caller.
    static double Value(const QString& text);

    // The house system of the chart OK builds from these fields, chosen as its first step (the
    // settings' own when the dialog has no rule of its own). A failed OK puts the settings back.
    virtual void ChooseHouses(const shell::ChartFields&) { }
    // The search behind "Момент"; raises on failure.
    virtual void Search() { }
    // Whether the fields the search reads can make a moment; reports the first that cannot.
    virtual bool CheckSearch() { return true; }
    // CheckSearch of a search from the moment in the date and time fields.
    bool CheckChosenMoment();
    // Greenwich, zone 0 (run through the zone handler), 51°31' N, 0°00'.
    void SetGreenwich();
    // Julian day of the dialog's date and time and of the current chart's, both in the chart
    // state's zone.
    double ChosenJD() const;
    static double NatalJD();

    void changeEvent(QEvent* event) override;

    const MomentDialogDescription& Description() const { return description_; }

private:
    void Build();
    // Runs a field handler so that no failure leaves it for the event loop.
    void GuardHandler(const std::function<void()>& handler);

    const MomentDialogDescription description_;
    bool handlersOn_ = false;
    // The text each place field last took from the user, by field (see Typed()).
    QHash<const QObject*, QString> typedTexts_;
    bool summerClicked_ = false;
    // The zone the clock fields show their moment in, hours east: the zone the zone handler last
    // moved them to, 0 for the universal time a search writes.
    double clockZone_ = 0;
};

// Each dialog's single instance, as its class Self reaches it.
template <class Self>
class MomentDialog : public SecondMomentDialog, public platform::SingleInstance<Self> {
public:
    using platform::SingleInstance<Self>::Instance;
    // Loads it if needed, shows it, makes it the active window and runs its activation.
    static void ShowDialog()
    {
        Self& dialog = Instance();
        platform::Forms::Show(&dialog);
        dialog.Form_Activate();
    }

protected:
    using SecondMomentDialog::SecondMomentDialog;
};

} // namespace dialogs
