#pragma once

class QString;

namespace shell {

// The help command every window uses: the main window's help dialog, help file
// "velmar30.hlp" of the application folder, help by context number.
void ShowHelpTopic(int topic);

// The help's contents page (topic 10), which the main window's and the chart windows'
// "&Содержание" open.
void ShowHelpContents();

// Shows the page "help/<page>" of the application folder in the HTML help viewer.
void ShowHtmlHelp(const QString& page);

} // namespace shell
