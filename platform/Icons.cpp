#include "platform/Icons.h"

#include <QApplication>
#include <QHash>

namespace platform {

QIcon StandardIcon(QStyle::StandardPixmap which)
{
    static QHash<int, QIcon> made;
    auto at = made.constFind(which);
    if (at == made.constEnd())
        at = made.insert(which, QApplication::style()->standardIcon(which));
    return *at;
}

} // namespace platform
