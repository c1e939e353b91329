/*
 * Builds the two ports the composition installs: the core's reads of the settings, and a window
 * chart's view of the record, the main window's panels and the settings. Each lambda reaches its
 * store through the store's single instance at the moment it is called. The ports therefore hold
 * no state of their own and read the values of that moment.
 */
#include "shell/ShellStores.h"

#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"

namespace shell {

core::StoresPort SettingsStores()
{
    return {
        .houseSystemCode = [] { return Options::Instance().HouseCodeText().toStdString(); },
        .ayanamsa
        = [] { return static_cast<core::AyanamsaChoice>(Options::Instance().AyanamsaOption()); },
        .aspectClassColor =
            [](core::AspectClass cls) {
                // The core's aspect class is passed on as its integer value, so the settings'
                // class colours are looked up by that number.
                return Options::Instance().ClassColor(static_cast<int>(cls));
            },
        .orbText = {}, // the orb store's, not the settings'
    };
}

ChartRecordPort ChartRecordOfTheShell()
{
    return {
        .isMainWindow
        = [](const QWidget* window) { return dynamic_cast<const Main*>(window) != nullptr; },
        .record =
            [] {
                const NewHoro& record = NewHoro::Instance();
                return TypedFields { record.Fields(), record.Carried() };
            },
        .recordLoaded = [] { return NewHoro::Loaded(); },
        .writeRecord
        = [](const ChartFields& fields,
              const Carries& carries) { NewHoro::Instance().SetFields(fields, carries); },
        .typing = [] { return NewHoro::OnScreen(); },
        .panels =
            [] {
                const Main& main = MainWindow();
                // Panel 1 holds the chart's title and panel 2 its place and moment, in the order
                // ChartPanels keeps them.
                return ChartPanels { main.ChartMode(), main.Panel(1), main.Panel(2) };
            },
        .showPanels =
            [](const ChartPanels& panels) {
                Main& main = MainWindow();
                main.SetChartMode(panels.chartMode);
                main.SetPanel(1, panels.title);
                main.SetPanel(2, panels.place);
            },
        .buildNatal =
            [] {
                // A table opened now heads itself with the status bar, which another chart opened
                // since has rewritten, and shows the natal chart computed here.
                NewHoro& record = NewHoro::Instance();
                const ChartFields fields = record.Fields();
                Main& main = MainWindow();
                // The panels are headed with the record's name, place and moment before the polar
                // rule and the recomputation run, so they stand even when RecalcNatal raises.
                main.SetPanel(1, NatalTitle(fields.name));
                main.SetPanel(2, PlaceAndMomentText(fields));
                // The polar rule judges the latitude first, so the natal chart is computed with
                // the settings that judgement leaves.
                record.PolarRule();
                record.RecalcNatal();
            },
        .judgedLatitude = [] { return Options::Instance().judgedLatitude; },
        .computingSettings =
            [] {
                // Before the settings window is loaded the text is empty, and StateHolds compares
                // a natal chart's stored text against this one.
                if (!Options::Loaded())
                    return QString();
                const Options& options = Options::Instance();
                // The three codes are joined by "|" into one text, so a change to any of them,
                // such as a new house system code, makes the text differ.
                return options.HouseCodeText() + QLatin1Char('|') + options.AyanamsaCodeText()
                    + QLatin1Char('|') + options.ChartCodeText();
            },
    };
}

} // namespace shell
