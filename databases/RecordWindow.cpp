#include "databases/RecordWindow.h"

#include "databases/DatabaseWindows.h"
#include "databases/RecordGrid.h"
#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/Text.h"
#include "databases/DatabaseWindows.h"
#include "shell/Failure.h"
#include "shell/Main.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace databases {

RecordWindow::RecordWindow(QWidget* parent, Qt::WindowFlags flags, const RecordWindowLayout& l)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(l.objectName));
    setWindowTitle(QString::fromUtf8(l.caption));
    setWindowIcon(shell::MainWindow().windowIcon());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    toolbar = new QToolBar(this);
    layout->addWidget(toolbar);

    rows = new RecordRows(l.captions, l.firstShown, this);
    grid = new RecordGrid(rows, this);
    if (std::all_of(
            l.captions.begin(), l.captions.end(), [](const QString& c) { return c.isEmpty(); }))
        grid->horizontalHeader()->hide();
    layout->addWidget(grid, 1);

    auto hidden = [this](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
        return label;
    };
    lblCount = hidden(l.countName, QString::fromLatin1(l.initialCount));
    lblCurrent = hidden(l.currentName, QString::fromLatin1(l.initialCurrent));
    lblModif = hidden("lblModif", MarkText(false));

    connect(rows, &RecordRows::Edited, this, shell::Guarded(this, [this] { SetModified(true); }));
    connect(rows, &RecordRows::Reshaped, this, shell::Guarded(this, [this] { SetModified(true); }));
    connect(grid, &RecordGrid::FieldEntered, this,
        [this](int row, int field) { shell::RunGuarded(this, [&] { FieldClicked(row, field); }); });
}

bool RecordWindow::Modified() const
{
    return IsMarked(lblModif->text());
}

void RecordWindow::SetModified(bool modified)
{
    lblModif->setText(MarkText(modified));
}

void RecordWindow::SetCount()
{
    lblCount->setText(platform::NumberText(rows->Last()));
}

int RecordWindow::CurrentRow() const
{
    return RowNumber(lblCurrent->text(), rows->Last());
}

void RecordWindow::SetCurrentRow(int row)
{
    lblCurrent->setText(QString::number(row));
}

void RecordWindow::FieldClicked(int row, int)
{
    SetCurrentRow(row);
}

void RecordWindow::MoveCurrent(int step)
{
    const int row = CurrentRow();
    rows->Swap(row, row + step);
}

void RecordWindow::EndWindow()
{
    ending_ = true;
    platform::Forms::Unload(this);
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
    if (ending_) {
        event->accept();
        return;
    }
    event->ignore();
    FrameClose();
}

void RecordWindow::AdoptMenuItems(std::initializer_list<std::pair<QAction**, const char*>> items)
{
    for (const auto& [member, name] : items)
        *member = platform::MenuItem(menus, QString::fromLatin1(name));
}

} // namespace databases
