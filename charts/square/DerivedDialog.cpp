#include "charts/square/DerivedDialog.h"

#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "shell/Main.h"

#include <QPalette>

namespace charts {

void SetUpDerivedDialog(platform::Dialog& dialog, const char* name, const char* caption,
    int clientWidthTwips, int clientHeightTwips)
{
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setWindowTitle(QString::fromUtf8(caption));
    dialog.setWindowIcon(shell::MainWindow().windowIcon());
    platform::PaintClientWhite(&dialog);
    dialog.SetUnloadOnClose();
    dialog.setFixedSize(
        platform::TwipsToPixels(clientWidthTwips), platform::TwipsToPixels(clientHeightTwips));
}

} // namespace charts
