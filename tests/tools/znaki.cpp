// Draws the twelve planet pictures of the printable report, "sun_s.bmp" … "chiron_s.bmp"
// (resources/graph/znaki), from the program's own glyph mapping: the glyph letter of each planet
// painted as its Unicode astrological symbol in Symbola (Debian fonts-symbola, public domain),
// black on white, 16 x 16 pixels. scripts/make-planet-pictures.sh runs it:
//     znaki OUT_FOLDER

#include "platform/Glyphs.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

struct Planet {
    const char* file;
    char16_t letter;
};
constexpr Planet kPlanets[] = { { "sun", u'A' }, { "moon", u'B' }, { "mercury", u'C' },
    { "venus", u'D' }, { "mars", u'E' }, { "jupiter", u'F' }, { "saturn", u'G' }, { "uran", u'H' },
    { "neptun", u'I' }, { "pluton", u'J' }, { "proserpina", u'K' }, { "chiron", u'L' } };

constexpr int kSize = 16;

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: znaki OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QFont font(platform::DisplayFamily(platform::kGlyphFont));
    font.setPixelSize(14);
    for (const Planet& p : kPlanets) {
        QImage image(kSize, kSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter,
            platform::GlyphText(QString(QChar(p.letter))));
        painter.end();
        const QString path = out.filePath(QString::fromLatin1(p.file) + QStringLiteral("_s.bmp"));
        if (!image.save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
