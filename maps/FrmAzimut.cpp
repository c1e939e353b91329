/*
 * Implements a fixed-size white picture window. Its Form_Load sets a -100..100 user scale and the
 * Dellith font, then prints the current chart name at (5, 5). ShowFrmAzimut loads a fresh instance
 * and opens it with Form_Load.
 */
#include "maps/FrmAzimut.h"

#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "shell/NewHoro.h"

#include <QLineEdit>

namespace maps {

namespace {

const char* const kCaption = "Form1";
const char* const kFont = "Dellith";
constexpr double kNameX = 5, kNameY = 5;

} // namespace

FrmAzimut::FrmAzimut()
{
    setObjectName(QStringLiteral("frmAzimut"));
    setWindowTitle(QString::fromUtf8(kCaption));
    platform::PictureBox& pic = *Surface();
    pic.SetBackColor(platform::kWhite);
    // The picture is fixed to the client area converted from twips to pixels.
    FixPictureSize(platform::TwipsToPixels(kClientWidth), platform::TwipsToPixels(kClientHeight));
    SetUpFrame(nullptr, platform::ChildBorder::Fixed);
}

void FrmAzimut::Form_Load()
{
    platform::PictureBox& pic = StartDrawing();
    // The top-left corner is (-100, 100) and the bottom-right (100, -100), so y grows upward and
    // (0, 0) is the centre.
    pic.Scale(-100, 100, 100, -100);
    pic.SetFontName(QString::fromLatin1(kFont));
    pic.SetCurrentX(kNameX);
    pic.SetCurrentY(kNameY);
    pic.Print(shell::NewHoro::Instance().txtName->text());
}

FrmAzimut* ShowFrmAzimut()
{
    return platform::Forms::Open(platform::Forms::Load<FrmAzimut>(), &FrmAzimut::Form_Load);
}

} // namespace maps
