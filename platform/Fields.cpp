#include "platform/Fields.h"

#include "platform/TextFile.h"

#include <QActionEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QValidator>

#include <algorithm>

namespace platform {

namespace {

bool IsBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Rewrites the field's text as it changes; QLineEdit takes the rewritten text, so typing,
// pasting, dropping and setText all pass through it.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        if (std::none_of(input.cbegin(), input.cend(), IsBreak))
            return Acceptable;
        // The cursor stays after the same character it followed.
        const QString before = OneLine(input.left(pos));
        input = OneLine(input);
        pos = int(std::min<qsizetype>(before.size(), input.size()));
        return Acceptable;
    }
};

// Enter and Return pass by the list to the window, as they would pass by a plain field.
class ListKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Ignored and filtered: the list never sees the key, its parents do.
        key->ignore();
        return true;
    }
};

const QString kMenuStatesName = QStringLiteral("velmarFollowItemStates");

class MenuStates : public QObject {
public:
    explicit MenuStates(QMenu* menu)
        : QObject(menu)
        , menu_(menu)
    {
        setObjectName(kMenuStatesName);
        menu->installEventFilter(this);
        Update();
    }

    void Update()
    {
        bool any = false;
        for (const QAction* item : menu_->actions()) {
            if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                any = true;
                break;
            }
        }
        menu_->menuAction()->setEnabled(any);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
        case QEvent::ActionChanged:
            Update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu* menu_;
};

} // namespace

void MakeOneLineField(QLineEdit* field)
{
    if (!field || dynamic_cast<const OneLineValidator*>(field->validator()))
        return;
    field->setValidator(new OneLineValidator(field));
    // A text set before the validator came is made one line too.
    if (std::any_of(field->text().cbegin(), field->text().cend(), IsBreak))
        field->setText(OneLine(field->text()));
}

void MakeListField(QComboBox* list)
{
    if (!list)
        return;
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setDuplicatesEnabled(true);
    auto* keys = new ListKeys(list);
    list->installEventFilter(keys);
    if (QLineEdit* edit = list->lineEdit()) {
        edit->installEventFilter(keys);
        MakeOneLineField(edit);
    }
}

void FollowItemStates(QMenu* menu)
{
    if (menu && !menu->findChild<QObject*>(kMenuStatesName, Qt::FindDirectChildrenOnly))
        new MenuStates(menu);
}

namespace {

void FollowSubmenus(QMenu* menu)
{
    for (QAction* item : menu->actions()) {
        if (QMenu* submenu = item->menu()) {
            FollowSubmenus(submenu);
            FollowItemStates(submenu);
        }
    }
}

} // namespace

void FollowItemStates(QMenuBar* bar)
{
    if (!bar)
        return;
    for (QAction* item : bar->actions()) {
        if (QMenu* menu = item->menu())
            FollowSubmenus(menu);
    }
}

} // namespace platform
