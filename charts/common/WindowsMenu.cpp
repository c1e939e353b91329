#include "charts/common/WindowsMenu.h"

#include "platform/Forms.h"
#include "platform/Mdi.h"

#include <QMenu>
#include <QMenuBar>

namespace charts {

namespace {

const char* const kMenuName = "mnuWindowS";

} // namespace

std::vector<platform::MenuEntry> WindowsMenuRows(bool tilingsSwapped)
{
    using platform::Forms;
    auto stacked = [] { platform::TileHorz(Forms::MdiArea()); };
    auto sideBySide = [] { platform::TileVert(Forms::MdiArea()); };
    return {
        { 0, kMenuName, "&Окна" },
        { 1, "mnuWindowCascade", "&Каскад", [] { platform::Cascade(Forms::MdiArea()); } },
        { 1, "mnuWindowTileHorizontal", "Мозаика &Горизонтальная",
            tilingsSwapped ? std::function<void()>(sideBySide) : stacked },
        { 1, "mnuWindowTileVertical", "Мозаика &Вертикальная",
            tilingsSwapped ? std::function<void()>(stacked) : sideBySide },
        { 1, "", platform::kSeparator },
        { 1, "mnuWindowMinAll", "&Свернуть все", [] { Forms::MinimizeAll(); } },
        { 1, "mnuWindowArrangeIcon", "В&ыровнять иконки",
            [] { platform::ArrangeIcons(Forms::MdiArea()); } },
    };
}

void AttachWindowsList(QMenuBar* bar)
{
    if (QMenu* menu = platform::SubMenu(bar, QString::fromLatin1(kMenuName)))
        platform::AttachWindowList(menu);
}

} // namespace charts
