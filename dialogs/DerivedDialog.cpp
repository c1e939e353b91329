/*
 * Sets up the harmonic and thematic dialogs and builds their status titles. HarmonicTitle and
 * ThematicTitle share kHarmonicOpen, so a title that HarmonicTitle wrote is one that
 * ThematicTitle's pattern recognises.
 */
#include "dialogs/DerivedDialog.h"

#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>

namespace dialogs {

namespace {
const char* const kHarmonicOpen = " (Гармоника ";
} // namespace

void SetUpDerivedDialog(platform::Dialog& dialog, const char* name, const char* caption,
    int clientWidthTwips, int clientHeightTwips)
{
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setWindowTitle(QString::fromUtf8(caption));
    dialog.setWindowIcon(shell::MainWindow().windowIcon());
    platform::PaintClientWhite(&dialog);
    dialog.SetUnloadOnClose();
    // The size is fixed from the design twips, so the dialog cannot be resized.
    dialog.setFixedSize(
        platform::TwipsToPixels(clientWidthTwips), platform::TwipsToPixels(clientHeightTwips));
}

DerivedButtons AddDerivedButtons(platform::Dialog& dialog, const platform::TwipsRect& ok,
    const platform::TwipsRect& cancel, const platform::TwipsRect& help)
{
    const auto button
        = [&dialog](const QString& caption, const char* name, const platform::TwipsRect& place) {
              auto* made = new QPushButton(caption, &dialog);
              made->setObjectName(QString::fromLatin1(name));
              made->setGeometry(platform::TwipsToPixels(place));
              return made;
          };
    // Braced initializers run in order, so the buttons are made OK, "Отмена", "?", which is their
    // tab order.
    const DerivedButtons buttons { button(QStringLiteral("OK"), "btnOk", ok),
        button(QStringLiteral("Отмена"), "btnCancel", cancel),
        button(QStringLiteral("?"), "btnHelp", help) };
    dialog.SetDefaultButton(buttons.ok);
    return buttons;
}

QString HarmonicTitle(const QString& name, int n)
{
    return name + QString::fromUtf8(kHarmonicOpen) + QString::number(n) + QLatin1Char(')');
}

QString ThematicTitle(const QString& title)
{
    // The greedy (.*) takes everything before the last " (Гармоника N)" at the end. For example,
    // "A (Гармоника 2) (Гармоника 9)" gives "A (Гармоника 2)". DotMatchesEverything lets a name
    // with line breaks still match. The expression is static, so it is compiled once.
    static const QRegularExpression harmonic(QStringLiteral("^(.*)")
            + QRegularExpression::escape(QString::fromUtf8(kHarmonicOpen))
            + QStringLiteral("\\d+\\)$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch match = harmonic.match(title); match.hasMatch())
        return shell::NatalTitle(match.captured(1));
    // An empty title falls back to the current record's name.
    if (title.isEmpty())
        return shell::NatalTitle(shell::NewHoro::Instance().Fields().name);
    // Any other title is returned unchanged.
    return title;
}

} // namespace dialogs
