#include "platform/TextWidths.h"

#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace platform {

namespace {

// The letters a number text is written with.
constexpr char kLetters[] = " 0123456789.-+Ee";
constexpr int kLetterCount = sizeof(kLetters) - 1;

int LetterOf(QChar c)
{
    // A table from the letter's code to its place in kLetters.
    static const std::array<signed char, 128> places = [] {
        std::array<signed char, 128> table {};
        table.fill(-1);
        for (int k = 0; k < kLetterCount; ++k)
            table[static_cast<std::size_t>(kLetters[k])] = static_cast<signed char>(k);
        return table;
    }();
    return c.unicode() < places.size() ? places[c.unicode()] : -1;
}

// One face's advances: advance[a][b] is how far letter a moves the pen when letter b follows it
// (its kerning against b included), advance[a][kLetterCount] when it ends the text; worked out
// when first needed.
class FaceAdvances {
public:
    explicit FaceAdvances(const QFont& face)
        : face_(face)
        , metrics_(face)
    {
        for (auto& row : advance_)
            row.fill(std::numeric_limits<double>::quiet_NaN());
    }

    const QFont& Face() const { return face_; }

    // A text of other letters, shaped whole the first time.
    double Whole(const QString& text)
    {
        // The tables' other texts (glyphs, headings, marks) are few and recur; a store grown
        // past them by texts that do not recur starts again.
        constexpr qsizetype kKept = 4096;
        // NaN marks a text not measured yet, as in the letters' table.
        const double known = whole_.value(text, std::numeric_limits<double>::quiet_NaN());
        if (!std::isnan(known))
            return known;
        if (whole_.size() >= kKept)
            whole_.clear();
        const double width = metrics_.horizontalAdvance(text);
        whole_.insert(text, width);
        return width;
    }

    double Advance(int letter, int next)
    {
        double& advance = advance_[letter][next];
        if (std::isnan(advance)) {
            const QChar c = QLatin1Char(kLetters[letter]);
            advance = next == kLetterCount
                ? metrics_.horizontalAdvance(c)
                : metrics_.horizontalAdvance(QString(c) + QLatin1Char(kLetters[next]))
                    - Advance(next, kLetterCount);
        }
        return advance;
    }

private:
    QFont face_;
    QFontMetricsF metrics_;
    std::array<std::array<double, kLetterCount + 1>, kLetterCount> advance_;
    QHash<QString, double> whole_;
};

FaceAdvances& AdvancesOf(const QFont& face)
{
    // The faces of the tables are few: a dozen sizes of a few families.
    static std::vector<std::unique_ptr<FaceAdvances>> faces;
    for (const auto& known : faces) {
        if (known->Face() == face)
            return *known;
    }
    faces.push_back(std::make_unique<FaceAdvances>(face));
    return *faces.back();
}

} // namespace

double TextWidth(const QFont& face, const QString& text)
{
    if (text.isEmpty())
        return 0;
    FaceAdvances& advances = AdvancesOf(face);
    for (const QChar c : text) {
        if (LetterOf(c) < 0)
            return advances.Whole(text);
    }
    double width = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const int next = k + 1 < text.size() ? LetterOf(text[k + 1]) : kLetterCount;
        width += advances.Advance(LetterOf(text[k]), next);
    }
    return width;
}

int TextPixels(const QFont& face, const QString& text)
{
    return static_cast<int>(std::floor(TextWidth(face, text) + 0.5));
}

} // namespace platform
