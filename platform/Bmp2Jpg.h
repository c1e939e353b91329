#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Quality of the program's JPEG pictures (0..100).
inline constexpr int kJpegQuality = 90;

// Turns a picture file (a BMP, or any format the program reads) into a JPEG file. The JPEG is
// written to a temporary file beside the target and renamed over it at the end, so a failed
// conversion leaves an existing file untouched. False with a Russian message in *error when the
// picture cannot be read or the file cannot be written.
bool Bmp2Jpg(const QString& bmpPath, const QString& jpgPath, QString* error = nullptr,
    int quality = kJpegQuality);

// Writes an image straight to a JPEG file, with the same guarantees.
bool EncodeJpeg(const QImage& image, const QString& jpgPath, QString* error = nullptr,
    int quality = kJpegQuality);

// What a picture file that cannot be read reports: "Не удалось прочитать рисунок «path»: reason",
// the path with the system's separators.
QString ReadPictureFailedText(const QString& path, const QString& reason);

// The most points a picture the program reads may have: some 8000 × 8000, far above any picture
// it makes or ships, and a picture that fits in memory several times over.
inline constexpr qint64 kMaxPicturePixels = qint64(64) * 1000 * 1000;

// Reads a picture file: a null image with the reason (when given) for a file that is no regular
// file (OpenRegularFile), one the decoder refuses, a BMP that holds less than its header
// promises, and a picture whose header claims more than kMaxPicturePixels points. Qt's BMP
// decoder takes a BMP cut short and leaves the rows it lacks as whatever the memory held, so the
// lengths are checked before it decodes; a picture in runs needs a few bytes for any size, so its
// size is checked before anything is made for it.
QImage ReadPictureFile(const QString& path, QString* reason = nullptr);

// A picture read already (ReadFileBytes), checked and refused as ReadPictureFile does.
QImage DecodePicture(const QByteArray& bytes, QString* reason = nullptr);

// Writes an image as it is in the format named ("BMP", "JPEG") through a temporary file beside
// the target, renamed over it at the end. False with a Russian message that names the file and
// gives the system's reason in *error when there is no image or the file cannot be written; an
// earlier file of that name is then left as it was. quality -1 is the format's default.
bool WriteImageFile(const QImage& image, const QString& path, const char* format,
    QString* error = nullptr, int quality = -1);

} // namespace platform
