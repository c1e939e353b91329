#pragma once

// Behaviour shared by the entry fields of every window.

#include <QString>

class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace platform {

// A one-line field: whatever is typed, pasted or set keeps no line break (see OneLine in
// TextFile.h).
void MakeOneLineField(QLineEdit* field);

// An editable list as a plain field with a list to pick from: the text is exactly what the user
// typed or picked. No inline completion, nothing typed is added to the list, and Enter neither
// picks an item nor changes the text: it goes on to the window (its default button).
// The field keeps no line break either.
void MakeListField(QComboBox* list);

// The menu's own item (its entry in the parent menu) is enabled exactly while at least one of
// its items is: a submenu with nothing to choose cannot be opened. Follows later changes of the
// items, and items added or removed later.
void FollowItemStates(QMenu* menu);
// FollowItemStates for every submenu below the menus of the bar (the bar's own menus stay open).
void FollowItemStates(QMenuBar* bar);

} // namespace platform
