#include "shell/MomentFrames.h"

#include "platform/Dialog.h"
#include "platform/Fields.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace shell {

ChartFields ChartFieldControls::Fields() const
{
    return { txtName ? txtName->text() : QString(), lstYear->text(), lstMonth->currentText(),
        lstDay->currentText(), lstHour->currentText(), lstMin->currentText(), lstLatDeg->text(),
        lstLatMin->text(), lstLonDeg->text(), lstLonMin->text(), lstGr->currentText(),
        txtTown->text() };
}

core::MomentFields ChartFieldControls::Moment() const
{
    return MomentOf(Fields());
}

std::optional<QString> ChartFieldControls::SummerZoneText() const
{
    const double zone = platform::TextValue(lstGr->currentText());
    if (chkSummer->checkState() == Qt::Checked)
        return platform::NumberText(zone + 1);
    if (chkSummer->checkState() == Qt::Unchecked)
        return platform::NumberText(zone - 1);
    return std::nullopt;
}

core::MomentFields MomentOf(const ChartFields& f)
{
    auto text = [](const QString& field) { return field.toStdString(); };
    return { text(f.year), text(f.month), text(f.day), text(f.hour), text(f.minute), text(f.latDeg),
        text(f.latMin), text(f.lonDeg), text(f.lonMin), text(f.zone) };
}

QComboBox* EditableList(QWidget* parent, int from, int to)
{
    auto* list = new QComboBox(parent);
    platform::MakeListField(list);
    for (int i = from; i <= to; ++i)
        list->addItem(platform::NumberText(i));
    return list;
}

QLineEdit* AddNameRow(QWidget* dialog, QBoxLayout* layout, const QString& caption)
{
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(caption, dialog);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QStringLiteral("txtName"));
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field);
    layout->addLayout(row);
    return field;
}

namespace {

QComboBox* NumberList(QWidget* parent, ListItems items, int from, int to)
{
    return items == ListItems::Numbers ? EditableList(parent, from, to)
                                       : EditableList(parent, 1, 0);
}

} // namespace

void AddDateFrame(QWidget* dialog, QBoxLayout* layout, ListItems items, QComboBox*& lstDay,
    QComboBox*& lstMonth, QLineEdit*& lstYear)
{
    auto* frame = new QGroupBox(QStringLiteral("&Дата"), dialog);
    auto* grid = new QGridLayout(frame);
    lstDay = NumberList(frame, items, 1, 31);
    lstMonth = NumberList(frame, items, 1, 12);
    lstYear = new QLineEdit(frame);
    grid->addWidget(new QLabel(QStringLiteral("День"), frame), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Месяц"), frame), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Год"), frame), 0, 2);
    grid->addWidget(lstDay, 1, 0);
    grid->addWidget(lstMonth, 1, 1);
    grid->addWidget(lstYear, 1, 2);
    layout->addWidget(frame);
}

void AddTimeFrame(QWidget* dialog, QBoxLayout* layout, ListItems items, QComboBox*& lstHour,
    QComboBox*& lstMin, QCheckBox*& chkSummer)
{
    auto* frame = new QGroupBox(QStringLiteral("&Время"), dialog);
    auto* grid = new QGridLayout(frame);
    lstHour = NumberList(frame, items, 0, 23);
    lstMin = NumberList(frame, items, 1, 59);
    chkSummer = new QCheckBox(QStringLiteral("Летнее "), frame);
    grid->addWidget(new QLabel(QStringLiteral("ЧЧ"), frame), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("ММ"), frame), 0, 1);
    grid->addWidget(lstHour, 1, 0);
    grid->addWidget(lstMin, 1, 1);
    grid->addWidget(chkSummer, 1, 2);
    layout->addWidget(frame);
}

void AddMomentFrames(QWidget* dialog, QBoxLayout* layout, MomentFrames& f)
{
    AddDateFrame(dialog, layout, ListItems::Numbers, f.lstDay, f.lstMonth, f.lstYear);
    AddTimeFrame(dialog, layout, ListItems::Numbers, f.lstHour, f.lstMin, f.chkSummer);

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
}

void AddOkCancelHelp(platform::Dialog* dialog, QHBoxLayout* row, QPushButton*& btnOK,
    QPushButton*& btnCancel, QPushButton*& btnHelp, const QString& okCaption,
    const QString& helpCaption, bool helpIsDefault)
{
    btnOK = new QPushButton(okCaption, dialog);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), dialog);
    btnHelp = new QPushButton(helpCaption, dialog);
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    row->addWidget(btnHelp);
    btnOK->setAutoDefault(false);
    dialog->SetCancelButton(btnCancel);
    if (helpIsDefault)
        dialog->SetDefaultButton(btnHelp);
}

namespace {

std::map<QString, TownReceiver>& TownReceivers()
{
    static std::map<QString, TownReceiver> receivers;
    return receivers;
}

} // namespace

void RegisterTownReceiver(const QString& code, TownReceiver receiver)
{
    TownReceivers()[code] = std::move(receiver);
}

const TownReceiver* TownReceiverOf(const QString& code)
{
    const auto found = TownReceivers().find(code);
    return found == TownReceivers().end() ? nullptr : &found->second;
}

} // namespace shell
