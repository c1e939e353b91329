#include "shell/MomentFrames.h"

#include "platform/Fields.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

QComboBox* EditableList(QWidget* parent, int from, int to)
{
    auto* list = new QComboBox(parent);
    platform::MakeListField(list);
    for (int i = from; i <= to; ++i)
        list->addItem(platform::NumberText(i));
    return list;
}

MomentFrames AddMomentFrames(QWidget* dialog, QBoxLayout* layout)
{
    MomentFrames f;
    auto* dateFrame = new QGroupBox(QStringLiteral("&Дата"), dialog);
    auto* dateGrid = new QGridLayout(dateFrame);
    f.lstDay = EditableList(dateFrame, 1, 31);
    f.lstMonth = EditableList(dateFrame, 1, 12);
    f.lstYear = new QLineEdit(dateFrame);
    dateGrid->addWidget(new QLabel(QStringLiteral("День"), dateFrame), 0, 0);
    dateGrid->addWidget(new QLabel(QStringLiteral("Месяц"), dateFrame), 0, 1);
    dateGrid->addWidget(new QLabel(QStringLiteral("Год"), dateFrame), 0, 2);
    dateGrid->addWidget(f.lstDay, 1, 0);
    dateGrid->addWidget(f.lstMonth, 1, 1);
    dateGrid->addWidget(f.lstYear, 1, 2);
    layout->addWidget(dateFrame);

    auto* timeFrame = new QGroupBox(QStringLiteral("&Время"), dialog);
    auto* timeGrid = new QGridLayout(timeFrame);
    f.lstHour = EditableList(timeFrame, 0, 23);
    f.lstMin = EditableList(timeFrame, 1, 59);
    f.chkSummer = new QCheckBox(QStringLiteral("Летнее "), timeFrame);
    timeGrid->addWidget(new QLabel(QStringLiteral("ЧЧ"), timeFrame), 0, 0);
    timeGrid->addWidget(new QLabel(QStringLiteral("ММ"), timeFrame), 0, 1);
    timeGrid->addWidget(f.lstHour, 1, 0);
    timeGrid->addWidget(f.lstMin, 1, 1);
    timeGrid->addWidget(f.chkSummer, 1, 2);
    layout->addWidget(timeFrame);

    auto* placeFrame = new QGroupBox(QStringLiteral("&Место"), dialog);
    auto* placeGrid = new QGridLayout(placeFrame);
    f.txtTown = new QLineEdit(placeFrame);
    f.lstLatDeg = new QLineEdit(placeFrame);
    f.lstLatMin = new QLineEdit(placeFrame);
    f.lstLonDeg = new QLineEdit(placeFrame);
    f.lstLonMin = new QLineEdit(placeFrame);
    f.lstGr = EditableList(placeFrame, -12, 12);
    f.btnTownEdit = new QPushButton(QStringLiteral("Редактировать базу данных"), placeFrame);
    placeGrid->addWidget(new QLabel(QStringLiteral("Город"), placeFrame), 0, 0);
    placeGrid->addWidget(f.txtTown, 0, 1, 1, 4);
    struct Row {
        const char* caption;
        QLineEdit* degrees;
        QLineEdit* minutes;
    };
    const Row rows[]
        = { { "Широта", f.lstLatDeg, f.lstLatMin }, { "Долгота", f.lstLonDeg, f.lstLonMin } };
    int r = 1;
    for (const Row& row : rows) {
        placeGrid->addWidget(new QLabel(QString::fromUtf8(row.caption), placeFrame), r, 0);
        placeGrid->addWidget(new QLabel(QStringLiteral("Град"), placeFrame), r, 1);
        placeGrid->addWidget(row.degrees, r, 2);
        placeGrid->addWidget(new QLabel(QStringLiteral("Мин"), placeFrame), r, 3);
        placeGrid->addWidget(row.minutes, r, 4);
        ++r;
    }
    placeGrid->addWidget(new QLabel(QStringLiteral("Часовой пояс"), placeFrame), 3, 0, 1, 2);
    placeGrid->addWidget(f.lstGr, 3, 2);
    auto* databaseLabel = new QLabel(QStringLiteral("&База данных"), placeFrame);
    databaseLabel->setBuddy(f.btnTownEdit);
    placeGrid->addWidget(databaseLabel, 4, 0, 1, 2);
    placeGrid->addWidget(f.btnTownEdit, 4, 2, 1, 3);
    layout->addWidget(placeFrame);
    return f;
}

} // namespace shell
