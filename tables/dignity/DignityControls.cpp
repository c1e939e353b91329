#include "tables/dignity/DignityControls.h"

#include "platform/Glyphs.h"
#include "platform/Icons.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

namespace tables {

namespace {

constexpr double kCaptionPoints = 8.25; // Arial

} // namespace

QToolButton* AddPictureButton(QWidget* parent, const char* name, const char* tip,
    QStyle::StandardPixmap icon, const platform::TwipsRect& place)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setIcon(platform::StandardIcon(icon));
    button->setAutoRaise(true);
    button->setGeometry(platform::TwipsToPixels(place));
    return button;
}

QGroupBox* AddFrame(
    QWidget* parent, const char* name, const QString& caption, const platform::TwipsRect& place)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFont(platform::DisplayFont(QStringLiteral("Arial"), kCaptionPoints));
    frame->setGeometry(platform::TwipsToPixels(place));
    return frame;
}

QRadioButton* AddOption(
    QWidget* parent, const char* name, const char* caption, const platform::TwipsRect& place)
{
    auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(platform::DisplayFont(QStringLiteral("MS Sans Serif"), kCaptionPoints));
    option->setGeometry(platform::TwipsToPixels(place));
    return option;
}

} // namespace tables
