#include "platform/Bmp2Jpg.h"

#include "platform/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace platform {

namespace {

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The layout of a BMP: a file header of 14 bytes, then an information header that starts with its
// own length. The decoder knows four lengths of the newer form; any other it reads as the oldest
// form of 12 bytes, with 16-bit sizes and colours of 3 bytes.
constexpr qint64 kBmpFileHeader = 14;
constexpr quint32 kBmpOldHeader = 12;
constexpr quint32 kBmpInfoHeader = 40;
constexpr std::array<quint32, 4> kBmpNewHeaders { 40, 64, 108, 124 };
constexpr quint32 kBmpUncompressed = 0;
constexpr quint32 kBmpRle8 = 1;
constexpr quint32 kBmpRle4 = 2;
constexpr quint32 kBmpBitFields = 3;
constexpr qint64 kBmpMasks = 12; // three colour masks after a 40-byte header with bit fields

quint32 Little(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + k));
    return value;
}

struct BmpCheck {
    QString shortfall; // why the header and the file's size disagree; empty when they agree
    QSize runs; // the size of a picture stored in runs, which need not cover every pixel
};

// A size a header claims against kMaxPicturePixels; the reason when it is over, else empty.
QString OverSize(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || width <= kMaxPicturePixels / height)
        return {};
    return QString::fromUtf8("размер рисунка %1 × %2 точек больше допустимого")
        .arg(width)
        .arg(height);
}

// A BMP's lengths against its file's size. A header the decoder refuses by itself (too short, of
// depths or a compression it does not know) passes, for the decoder to give its own reason.
BmpCheck CheckBmp(QIODevice& file)
{
    const QByteArray head = file.peek(kBmpFileHeader + kBmpInfoHeader);
    if (!head.startsWith("BM") || head.size() < kBmpFileHeader + kBmpOldHeader)
        return {};
    const qint64 dataStart = Little(head, 10, 4);
    const quint32 infoSize = Little(head, 14, 4);
    const bool newer
        = std::find(kBmpNewHeaders.begin(), kBmpNewHeaders.end(), infoSize) != kBmpNewHeaders.end();
    if (newer && head.size() < kBmpFileHeader + kBmpInfoHeader)
        return {};
    // A negative height is a picture stored from the top row down.
    const qint64 width = newer ? static_cast<qint32>(Little(head, 18, 4))
                               : static_cast<qint16>(Little(head, 18, 2));
    const qint64 height
        = std::abs(newer ? static_cast<qint64>(static_cast<qint32>(Little(head, 22, 4)))
                         : static_cast<qint64>(static_cast<qint16>(Little(head, 20, 2))));
    if (QString over = OverSize(std::abs(width), height); !over.isEmpty())
        return { over, {} };
    const qint64 bits = Little(head, newer ? 28 : 24, 2);
    const quint32 compression = newer ? Little(head, 30, 4) : kBmpUncompressed;
    qint64 colours = newer ? Little(head, 46, 4) : 0;
    if (bits <= 8 && colours == 0)
        colours = qint64(1) << bits;
    // The rows start where the header says, but never inside the headers and colours, where the
    // decoder does not look for them either.
    const qint64 masks = infoSize == kBmpInfoHeader && compression == kBmpBitFields ? kBmpMasks : 0;
    const qint64 colourSize = infoSize == kBmpOldHeader ? 3 : 4;
    const qint64 headers
        = kBmpFileHeader + infoSize + masks + (bits <= 8 ? colours * colourSize : 0);
    const qint64 available = file.size() - std::max(dataStart, headers);
    const QString shortfall
        = QString::fromUtf8("в файле BMP меньше данных, чем указано в его заголовке");
    if (compression == kBmpUncompressed || compression == kBmpBitFields) {
        // Each row is padded to whole four-byte words; compared by division, which cannot overflow
        // whatever the header claims.
        const qint64 row = (width * bits + 31) / 32 * 4;
        if (available < 0 || (height > 0 && row > available / height))
            return { shortfall, {} };
        return {};
    }
    if (compression == kBmpRle8 || compression == kBmpRle4) {
        // Runs carry no count of rows: the header's image size is the only measure.
        const qint64 data = Little(head, 34, 4);
        if (available < 0 || data == 0 || available < data)
            return { shortfall, {} };
        return { {}, QSize(static_cast<int>(width), static_cast<int>(height)) };
    }
    return {};
}

// The picture a device holds, checked as ReadPictureFile tells.
QImage ReadPicture(QIODevice& file, QString* reason)
{
    const BmpCheck bmp = CheckBmp(file);
    if (!bmp.shortfall.isEmpty()) {
        SetError(reason, bmp.shortfall);
        return {};
    }
    // Runs may end before the last row or jump over pixels, which the decoder leaves as it finds
    // them: it decodes into a picture of the same size and form given to it, cleared here.
    QImage image;
    if (bmp.runs.width() > 0 && bmp.runs.height() > 0) {
        image = QImage(bmp.runs, QImage::Format_Indexed8);
        image.fill(0);
    }
    QImageReader reader(&file);
    if (const QSize claimed = reader.size(); claimed.isValid()) {
        if (QString over = OverSize(claimed.width(), claimed.height()); !over.isEmpty()) {
            SetError(reason, over);
            return {};
        }
    }
    if (!reader.read(&image)) {
        SetError(reason, reader.errorString());
        return {};
    }
    return image;
}

} // namespace

QImage ReadPictureFile(const QString& path, QString* reason)
{
    QFile file;
    QString why;
    if (!OpenRegularFile(file, path, &why)) {
        SetError(reason, why);
        return {};
    }
    return ReadPicture(file, reason);
}

QImage DecodePicture(const QByteArray& bytes, QString* reason)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPicture(buffer, reason);
}

QString ReadPictureFailedText(const QString& path, const QString& reason)
{
    return QString::fromUtf8("Не удалось прочитать рисунок «%1»: %2").arg(Native(path), reason);
}

bool WriteImageFile(
    const QImage& image, const QString& path, const char* format, QString* error, int quality)
{
    if (image.isNull()) {
        SetError(error, QString::fromUtf8("Нет рисунка для записи в файл «%1».").arg(Native(path)));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, CreateFailedText(path, file.errorString()));
        return false;
    }
    // The picture is encoded in memory and written in one piece, so that a disk that fills up
    // part-way is told apart from an encoder that gives up, and says why (WriteSaveFile).
    QByteArray bytes;
    QBuffer encoded(&bytes);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        SetError(error, WriteFailedText(path, writer.errorString()));
        return false;
    }
    QString reason;
    if (!WriteSaveFile(file, bytes, &reason)) {
        SetError(error, WriteFailedText(path, reason));
        return false;
    }
    return true;
}

bool EncodeJpeg(const QImage& image, const QString& jpgPath, QString* error, int quality)
{
    // JPEG has no transparency: a transparent part shows as the white of a window.
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    return WriteImageFile(opaque, jpgPath, "jpeg", error, quality);
}

bool Bmp2Jpg(const QString& bmpPath, const QString& jpgPath, QString* error, int quality)
{
    QString reason;
    const QImage image = ReadPictureFile(bmpPath, &reason);
    if (image.isNull()) {
        SetError(error, ReadPictureFailedText(bmpPath, reason));
        return false;
    }
    return EncodeJpeg(image, jpgPath, error, quality);
}

} // namespace platform
