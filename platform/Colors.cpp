#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace platform {

namespace {

// Desktop scheme indices as the classic colour constants number them, with the palette role
// that plays the same part in a Qt style.
struct SchemeRole {
    unsigned index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr SchemeRole kSchemeRoles[] = {
    { 0, QPalette::Active, QPalette::Mid }, // scroll bar
    { 1, QPalette::Active, QPalette::Dark }, // desktop
    { 2, QPalette::Active, QPalette::Highlight }, // active title bar
    { 3, QPalette::Inactive, QPalette::Highlight }, // inactive title bar
    { 4, QPalette::Active, QPalette::Window }, // menu bar
    { 5, QPalette::Active, QPalette::Base }, // window background
    { 6, QPalette::Active, QPalette::Shadow }, // window frame
    { 7, QPalette::Active, QPalette::WindowText }, // menu text
    { 8, QPalette::Active, QPalette::Text }, // window text
    { 9, QPalette::Active, QPalette::HighlightedText }, // active title bar text
    { 10, QPalette::Active, QPalette::Window }, // active border
    { 11, QPalette::Inactive, QPalette::Window }, // inactive border
    { 12, QPalette::Active, QPalette::Dark }, // application workspace
    { 13, QPalette::Active, QPalette::Highlight }, // highlight
    { 14, QPalette::Active, QPalette::HighlightedText }, // highlighted text
    { 15, QPalette::Active, QPalette::Button }, // button face
    { 16, QPalette::Active, QPalette::Dark }, // button shadow
    { 17, QPalette::Disabled, QPalette::Text }, // grey text
    { 18, QPalette::Active, QPalette::ButtonText }, // button text
    { 19, QPalette::Inactive, QPalette::HighlightedText }, // inactive title bar text
    { 20, QPalette::Active, QPalette::Light }, // button highlight
    { 21, QPalette::Active, QPalette::Shadow }, // 3-D dark shadow
    { 22, QPalette::Active, QPalette::Midlight }, // 3-D light
    { 23, QPalette::Active, QPalette::ToolTipText }, // tool tip text
    { 24, QPalette::Active, QPalette::ToolTipBase }, // tool tip background
};

} // namespace

QColor ToQColor(Color c)
{
    if (!IsSystemColor(c))
        return QColor(RedOf(c), GreenOf(c), BlueOf(c));
    const unsigned index = c & ~kSystemColorFlag;
    for (const SchemeRole& s : kSchemeRoles) {
        if (s.index == index)
            return QGuiApplication::palette().color(s.group, s.role);
    }
    return QColor(0, 0, 0);
}

Color FromQColor(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

void PaintClientWhite(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette white = w->palette();
    white.setColor(QPalette::Window, Qt::white);
    w->setPalette(white);
}

} // namespace platform
