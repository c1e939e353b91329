#include "platform/Text.h"

#include "core/Formats.h"
#include "core/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

// The number readers see UTF-8. A field's number is a few ASCII letters, which go over without
// the QByteArray a general conversion builds (a short std::string keeps them in itself).
std::string Utf8Of(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return text.toStdString();
        out.push_back(static_cast<char>(c.unicode()));
    }
    return out;
}

} // namespace

double TextValue(const QString& text)
{
    return core::TextValue(Utf8Of(text));
}

std::optional<double> LeadingNumber(const QString& text)
{
    return core::LeadingNumber(Utf8Of(text));
}

std::optional<double> StrictNumber(const QString& text)
{
    return core::StrictNumber(Utf8Of(text));
}

QString NumberText(double value)
{
    return QString::fromStdString(core::NumberText(value));
}

QString DecimalText(double value)
{
    if (!std::isfinite(value))
        return NumberText(value); // reports the fault as every number text does
    const double magnitude = std::fabs(value);
    const int integerDigits
        = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const int decimals = std::clamp(15 - integerDigits, 0, 15);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

QString DisplayNumberText(double value)
{
    return DecimalText(value).replace(QLatin1Char('.'), DecimalSeparator());
}

QString PlainNumberText(double value)
{
    QString text = DecimalText(value);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + text;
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

namespace {

// The core writes '.' (and ',' between digit groups); the locale's separators replace them here,
// since either may be longer than one character.
QString LocalSeparators(const std::string& text)
{
    const QLocale locale;
    QString shown;
    for (char c : text) {
        if (c == '.')
            shown += locale.decimalPoint();
        else if (c == ',')
            shown += locale.groupSeparator();
        else
            shown += QLatin1Char(c);
    }
    return shown;
}

} // namespace

QString FormatUpTo3(double value)
{
    return LocalSeparators(core::FormatUpTo(value, 3));
}

QString Format0_000(double value)
{
    return FormatFixed(value, 1, 3);
}

QString FormatFixedNamed(double value)
{
    return FormatFixed(value, 1, 2);
}

QString FormatStandard(double value)
{
    return LocalSeparators(core::FormatStandard(value));
}

} // namespace platform
