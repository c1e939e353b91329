#pragma once

// Controls the dignity windows place beside their cells: picture buttons of a tool strip,
// option buttons and frames, all in twips of their parent.

#include "platform/PictureBox.h"

#include <QString>
#include <QStyle>

class QGroupBox;
class QRadioButton;
class QToolButton;
class QWidget;

namespace tables {

QToolButton* AddPictureButton(QWidget* parent, const char* name, const char* tip,
    QStyle::StandardPixmap icon, const platform::TwipsRect& place);
QGroupBox* AddFrame(
    QWidget* parent, const char* name, const QString& caption, const platform::TwipsRect& place);
QRadioButton* AddOption(
    QWidget* parent, const char* name, const char* caption, const platform::TwipsRect& place);

} // namespace tables
