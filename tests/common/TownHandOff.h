#pragma once

// The user's way to hand the first town of the town base back to the dialog that opened it: a
// click into the town's name, as the grid receives it, then "<<<".

#include "databases/RecordGrid.h"
#include "databases/TownEdit.h"
#include "databases/TownFile.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

inline void ClickFirstTown(databases::TownEdit& town)
{
    QWidget* cells = town.frTown->viewport();
    const QPoint at
        = town.frTown->visualRect(town.frTown->model()->index(0, databases::kTownName)).center();
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent click(type, at, cells->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cells, &click);
    }
}
