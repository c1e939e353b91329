/*
 * Checks the platform's field helpers through real Qt widgets. OneLine and one-line fields turn
 * line breaks into spaces and drop them at the ends. List fields keep typed text and let Enter
 * reach the window. FollowItemStates ties a submenu's enabled state to its visible, enabled items,
 * and the Qt translations give standard dialogs Russian text. Keys are sent straight to a widget
 * as events, so no event loop or focus is needed, and each test builds its own widgets on the
 * stack.
 */
#include "platform/Fields.h"
#include "platform/QtTranslations.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A window that counts the Enter presses that reach it.
struct Window : QWidget {
    // Counts only Return and Enter. Every other key goes on to QWidget's handler, so ordinary key
    // handling is kept.
    int enters = 0;
    void keyPressEvent(QKeyEvent* event) override
    {
        // The main Return key and the keypad Enter are distinct Qt keys, so both are counted.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ++enters;
        else
            QWidget::keyPressEvent(event);
    }
};

// Sends a press and then a release with sendEvent, so the widget handles both before Press
// returns. text is the character that the widget would insert.
void Press(QWidget* target, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void Type(QWidget* target, const QString& text)
{
    // Only '-' and digits get their own key codes here. For example, "-1" sends Key_Minus and then
    // Key_0 + 1, which is Key_1, each carrying its character as text.
    for (const QChar c : text)
        Press(target, c == u'-' ? Qt::Key_Minus : Qt::Key(Qt::Key_0 + c.digitValue()), c);
}

} // namespace

TEST(FieldsTest, LineBreaksLeaveValues)
{
    // A break inside a value becomes one space, even a run such as \r\n\r\n. Breaks at either end
    // vanish, while ordinary spaces are kept, as " 5 " shows.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "Иванов\n", "Иванов" },
        { "\r\nИванов\r\n", "Иванов" },
        { "Иван\r\n\r\nПетров", "Иван Петров" },
        { "a\rb\nc", "a b c" },
        { " 5 ", " 5 " },
        { "\n", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneLine(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

    QLineEdit field;
    // After MakeOneLineField, both setText and insert are expected to follow the same
    // break-to-space rule as OneLine.
    MakeOneLineField(&field);
    field.setText(QStringLiteral("Иванов\n"));
    EXPECT_EQ(field.text(), "Иванов");
    // end(false) moves the cursor to the end without selecting, so the insert appends instead of
    // replacing the text.
    field.end(false);
    field.insert(QStringLiteral("\r\nПетров\n")); // as a paste does
    EXPECT_EQ(field.text(), "Иванов Петров");
}

TEST(FieldsTest, ListFieldHoldsWhatWasTypedAndPassesEnterToTheWindow)
{
    Window window;
    // The combo is a child of window, so a key the combo does not consume propagates up to
    // Window::keyPressEvent.
    auto* list = new QComboBox(&window);
    MakeListField(list);
    // Adds 25 items, -12 through 12. The count is checked again at the end to show that nothing
    // typed was added.
    for (int i = -12; i <= 12; ++i)
        list->addItem(NumberText(i));
    list->setEditText(QStringLiteral("3"));

    // Enter on a selected text neither picks an item nor changes the text.
    list->lineEdit()->selectAll();
    Press(list, Qt::Key_Return);
    EXPECT_EQ(list->currentText(), "3");
    EXPECT_EQ(window.enters, 1);

    // Typing is not completed from the list, and what was typed is not added to it.
    list->lineEdit()->clear();
    // Prefix completion could turn "-1" into "-11" or "-12". The check expects the text to stay
    // exactly "-1".
    Type(list, QStringLiteral("-1"));
    EXPECT_EQ(list->currentText(), "-1");
    Press(list, Qt::Key_Enter);
    EXPECT_EQ(list->currentText(), "-1");
    EXPECT_EQ(window.enters, 2);
    EXPECT_EQ(list->count(), 25);

    // setEditText also goes through the one-line rule, so the trailing \r\n is dropped.
    list->setEditText(QStringLiteral("4\r\n"));
    EXPECT_EQ(list->currentText(), "4");
}

TEST(FieldsTest, SubmenuIsEnabledWhileOneOfItsItemsIs)
{
    QMenuBar bar;
    QMenu* top = bar.addMenu(QStringLiteral("&Таблицы"));
    QMenu* sub = top->addMenu(QStringLiteral("&Афетика"));
    QAction* a = sub->addAction(QStringLiteral("&Стандартная"));
    QAction* b = sub->addAction(QStringLiteral("&Медицинская"));
    a->setEnabled(false);
    b->setEnabled(false);
    QMenu* inner = sub->addMenu(QStringLiteral("Вложенное"));
    QAction* c = inner->addAction(QStringLiteral("Пункт"));
    c->setEnabled(false);
    // Applied once, after the menus exist. Later changes to the items, their visibility and even
    // added items are expected to update the submenus without another call.
    FollowItemStates(&bar);

    // Every item directly under sub and the nested menu's only item are disabled, so sub and inner
    // both start disabled.
    EXPECT_FALSE(sub->menuAction()->isEnabled());
    EXPECT_FALSE(inner->menuAction()->isEnabled());
    EXPECT_TRUE(top->menuAction()->isEnabled()) << "the bar's own menus stay open";
    b->setEnabled(true);
    EXPECT_TRUE(sub->menuAction()->isEnabled());
    b->setVisible(false);
    EXPECT_FALSE(sub->menuAction()->isEnabled()) << "a hidden item offers nothing";
    c->setEnabled(true); // through the nested submenu
    EXPECT_TRUE(inner->menuAction()->isEnabled());
    EXPECT_TRUE(sub->menuAction()->isEnabled());
    // b is hidden, so hiding inner removes the last enabled path under sub.
    inner->menuAction()->setVisible(false);
    EXPECT_FALSE(sub->menuAction()->isEnabled());
    sub->addAction(QStringLiteral("&По Брахмагупте")); // items added later count too
    EXPECT_TRUE(sub->menuAction()->isEnabled());
}

TEST(FieldsTest, StandardDialogsSpeakRussian)
{
    // ASSERT stops the test if the translations are missing. The second call checks that
    // installing them again still succeeds.
    ASSERT_TRUE(InstallQtTranslations()) << "Qt's Russian translations are not installed";
    EXPECT_TRUE(InstallQtTranslations());

    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save
        | QDialogButtonBox::Open | QDialogButtonBox::Yes | QDialogButtonBox::No);
    for (QAbstractButton* button : box.buttons()) {
        const QString text = button->text();
        if (button == box.button(QDialogButtonBox::Ok))
            continue; // "OK" in Russian too
        // Any Cyrillic letter counts as translated, so only Cancel's wording is checked exactly.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))))
            << text.toStdString();
    }
    // remove('&') strips the mnemonic marker, because the translation chooses where it goes.
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), "Отмена");

    QFileDialog files;
    // The Qt-drawn dialog is used, so that its labels exist as QLabel children for findChildren to
    // read.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : files.findChildren<QLabel*>())
        labels << label->text();
    // The English label texts must be absent. If the check fails, join('|') shows every label that
    // was found.
    EXPECT_FALSE(labels.contains(QStringLiteral("Look in:"))) << labels.join('|').toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("File &name:")));
}
