#include "platform/Text.h"

#include "core/Formats.h"
#include "core/NumberText.h"

#include <QLocale>

namespace platform {

double TextValue(const QString& text)
{
    return core::TextValue(text.toStdString());
}

std::optional<double> StrictNumber(const QString& text)
{
    return core::StrictNumber(text.toStdString());
}

QString NumberText(double value)
{
    return QString::fromStdString(core::NumberText(value));
}

QString DecimalSeparator()
{
    return QLocale().decimalPoint();
}

QString FormatFixed(double value, int minIntegerDigits, int decimals)
{
    // The core writes "."; the locale's separator may be longer than one character.
    QString text
        = QString::fromStdString(core::FormatFixed(value, minIntegerDigits, decimals, '.'));
    if (decimals > 0)
        text.replace(text.size() - decimals - 1, 1, DecimalSeparator());
    return text;
}

QString FormatFixed2(double value)
{
    return FormatFixed(value, 1, 2);
}

QString Format00(double value)
{
    return FormatFixed(value, 2, 0);
}

QString Format0_0(double value)
{
    return FormatFixed(value, 1, 1);
}

} // namespace platform
