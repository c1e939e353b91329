#include "platform/Bmp2Jpg.h"

#include "platform/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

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

} // namespace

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
    QImageReader reader(bmpPath);
    const QImage image = reader.read();
    if (image.isNull()) {
        SetError(error, ReadPictureFailedText(bmpPath, reader.errorString()));
        return false;
    }
    return EncodeJpeg(image, jpgPath, error, quality);
}

} // namespace platform
