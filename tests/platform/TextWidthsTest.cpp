#include "platform/TextWidths.h"

#include "platform/Glyphs.h"
#include "platform/Text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Number texts as the tables write them and as they are cut, and strings of the same letters in
// any order: measured from pairs of letters, each as wide as Qt shapes it whole, in every face a
// table cell takes (the control faces of the design's faces over the sizes fitting steps through,
// bold or not).
TEST(TextWidthsTest, ANumberIsAsWideAsItIsShapedWhole)
{
    std::mt19937 random(47);
    std::uniform_real_distribution<double> value(-400, 400);
    std::uniform_int_distribution<int> length(1, 22);
    std::uniform_int_distribution<int> letter(0, 15);
    const QString letters = QStringLiteral(" 0123456789.-+Ee");
    std::vector<QString> texts = { QStringLiteral(" 11.1111"), QStringLiteral("-.0000251"),
        QStringLiteral(" 6.700235E-05"), QStringLiteral(" 1E+15"), QStringLiteral(" ") };
    for (int k = 0; k < 150; ++k) {
        const double v = value(random) * std::pow(10.0, -(k % 9));
        texts.push_back(platform::NumberText(v));
        texts.push_back(platform::PlainNumberText(v).left(length(random)));
        QString any;
        for (int n = length(random); n > 0; --n)
            any += letters[letter(random)];
        texts.push_back(any);
    }
    for (const char* name :
        { "MS Sans Serif", "Arial", "Times New Roman", "Courier New", "Quorvane" }) {
        for (bool bold : { false, true }) {
            for (double points = 5.5; points <= 12.25; points += 0.25) {
                const QFont face = platform::ControlFont(QString::fromLatin1(name), points, bold);
                const QFontMetricsF exact(face);
                const QFontMetrics pixels(face);
                for (const QString& text : texts) {
                    ASSERT_EQ(platform::TextWidth(face, text), exact.horizontalAdvance(text))
                        << name << " " << points << (bold ? " bold" : "") << ": \""
                        << text.toStdString() << '"';
                    ASSERT_EQ(platform::TextPixels(face, text), pixels.horizontalAdvance(text))
                        << name << " " << points << (bold ? " bold" : "") << ": \""
                        << text.toStdString() << '"';
                }
            }
        }
    }
}

TEST(TextWidthsTest, AnyOtherTextIsShapedWhole)
{
    const QFont face = platform::ControlFont(QStringLiteral("Arial"), 8.25, false);
    for (const QString& text :
        { QStringLiteral("Численные значения"), QStringLiteral("AV 12"), QStringLiteral("") }) {
        EXPECT_EQ(platform::TextWidth(face, text), QFontMetricsF(face).horizontalAdvance(text))
            << text.toStdString();
    }
}

} // namespace
