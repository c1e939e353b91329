/*
 * Builds and shows the modal About window: a dark-blue fixed-size dialog holding the parent's
 * icon, a yellow title and description, and an underlined author line between two horizontal
 * rules, with OK at the bottom right. Styled gives each label its font, passed through
 * platform::ScreenFont, and its colour as a style sheet. The author line is an AuthorLabel that
 * knows its dialog, so a click on it hides the window and opens the author's help topic. The
 * dialog lives on the stack of ShowAbout, and every widget made with it as parent goes with it
 * when exec returns.
 */
#include "shell/About.h"

#include "platform/Colors.h"
#include "platform/Glyphs.h"
#include "shell/Door.h"
#include "shell/Help.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

// Help topic opened by a click on the author line.
constexpr int kAuthorTopic = 80;

// Colours as the About window is designed: dark blue ground, yellow titles.
constexpr std::int32_t kBackground = 0x800000; // blue 128
constexpr std::int32_t kTitleColor = 0x00FFFF; // yellow
constexpr std::int32_t kAuthorColor = 0x80FFFF;

// A label that, when pressed with any mouse button, hides owner and then opens kAuthorTopic; owner
// has to be set before the label can be clicked.
class AuthorLabel : public QLabel {
public:
    using QLabel::QLabel;
    QDialog* owner = nullptr;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        owner->hide();
        ShowHelpTopic(kAuthorTopic);
    }
};

// Returns the same label so the call can sit inside addWidget; size is in points and may be
// fractional, as 14.25 or 8.25.
QLabel* Styled(
    QLabel* label, const char* family, double size, bool bold, bool underline, std::int32_t color)
{
    QFont f(QString::fromUtf8(family));
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setUnderline(underline);
    label->setFont(platform::ScreenFont(f));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(platform::ToQColor(color).name()));
    return label;
}

} // namespace

void ShowAbout(QWidget* parent)
{
    QDialog dialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint
            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("frmAbout"));
    dialog.setWindowTitle(QStringLiteral("О программе"));
    if (parent)
        dialog.setWindowIcon(parent->windowIcon());
    dialog.setAutoFillBackground(true);
    QPalette p = dialog.palette();
    p.setColor(QPalette::Window, platform::ToQColor(kBackground));
    dialog.setPalette(p);

    auto* layout = new QVBoxLayout(&dialog);
    auto* top = new QHBoxLayout();
    auto* picIcon = new QLabel(&dialog);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(dialog.windowIcon().pixmap(32, 32));
    top->addWidget(picIcon);
    auto* texts = new QVBoxLayout();
    auto* lblTitle = new QLabel(QStringLiteral("Велмар 3.0 для Windows"), &dialog);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    texts->addWidget(Styled(lblTitle, "Arial", 14.25, true, false, kTitleColor));
    auto* lblDescription
        = new QLabel(QStringLiteral("Набор инструментов для астролога-профессионала"), &dialog);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    texts->addWidget(Styled(lblDescription, "Courier New", 12, true, false, kTitleColor));
    top->addLayout(texts);
    layout->addLayout(top);
    auto* line1 = new QFrame(&dialog);
    line1->setFrameShape(QFrame::HLine);
    layout->addWidget(line1);
    auto* author = new AuthorLabel(QStringLiteral("Автор ..."), &dialog);
    author->setObjectName(QStringLiteral("lblAutor"));
    author->owner = &dialog;
    author->setCursor(Qt::PointingHandCursor);
    layout->addWidget(Styled(author, "Arial", 8.25, false, true, kAuthorColor));
    auto* line2 = new QFrame(&dialog);
    line2->setFrameShape(QFrame::HLine);
    layout->addWidget(line2);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), &dialog);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    QObject::connect(
        cmdOK, &QPushButton::clicked, &dialog, Guarded(&dialog, [&dialog] { dialog.accept(); }));
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // A fixed frame: the window takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Blocks until OK accepts, the frame's close button closes the dialog, or the author line
    // hides it.
    dialog.exec();
}

} // namespace shell
