#pragma once

// BMP files made byte by byte, for the readers that must refuse one cut short: Qt writes its rows
// bottom-up only, and a picture stored top-down has a negative height.

#include <QByteArray>
#include <QColor>
#include <QSize>

#include <functional>

namespace bitmaps {

inline void PutLittle(QByteArray& bytes, quint32 value, int size)
{
    for (int k = 0; k < size; ++k)
        bytes.append(static_cast<char>(value >> (8 * k) & 0xFF));
}

// A 24-bit BMP with a 40-byte header; pixel(x, y) counts y from the top row.
inline QByteArray Bitmap24(
    QSize size, bool topDown, const std::function<QColor(int x, int y)>& pixel)
{
    const int row = (size.width() * 24 + 31) / 32 * 4;
    const int data = row * size.height();
    QByteArray bytes("BM");
    PutLittle(bytes, 54 + data, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 54, 4);
    PutLittle(bytes, 40, 4);
    PutLittle(bytes, size.width(), 4);
    PutLittle(bytes, static_cast<quint32>(topDown ? -size.height() : size.height()), 4);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, 24, 2);
    PutLittle(bytes, 0, 4); // uncompressed
    PutLittle(bytes, data, 4);
    for (int k = 0; k < 4; ++k)
        PutLittle(bytes, 0, 4);
    for (int stored = 0; stored < size.height(); ++stored) {
        const int y = topDown ? stored : size.height() - 1 - stored;
        QByteArray line;
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = pixel(x, y);
            line.append(static_cast<char>(c.blue()));
            line.append(static_cast<char>(c.green()));
            line.append(static_cast<char>(c.red()));
        }
        line.append(QByteArray(row - line.size(), '\0'));
        bytes.append(line);
    }
    return bytes;
}

// An 8-bit BMP stored in runs, of two colours (white, red): the header claims size and an image
// of dataSize bytes, and the runs are data as given. Runs need not cover every pixel, so a few
// bytes may claim any size.
inline QByteArray Runs8(QSize size, quint32 dataSize, const QByteArray& data)
{
    QByteArray bytes("BM");
    const quint32 start = 14 + 40 + 2 * 4;
    PutLittle(bytes, start + static_cast<quint32>(data.size()), 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, start, 4);
    PutLittle(bytes, 40, 4);
    PutLittle(bytes, static_cast<quint32>(size.width()), 4);
    PutLittle(bytes, static_cast<quint32>(size.height()), 4);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, 8, 2);
    PutLittle(bytes, 1, 4); // runs of 8-bit indexes
    PutLittle(bytes, dataSize, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 2, 4); // two colours
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 0x00FFFFFF, 4); // white
    PutLittle(bytes, 0x00FF0000, 4); // red
    return bytes + data;
}

// The file's first half, header and all: the rows it keeps are whole.
inline QByteArray CutToHalf(const QByteArray& bytes)
{
    return bytes.left(bytes.size() / 2);
}

} // namespace bitmaps
