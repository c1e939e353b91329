#include "platform/HtmlWriter.h"

namespace platform {

QString HtmlEscape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

HtmlWriter& HtmlWriter::Add(const QString& text)
{
    text_ += text;
    return *this;
}

HtmlWriter& HtmlWriter::Line(const QString& text)
{
    text_ += text;
    return Break();
}

HtmlWriter& HtmlWriter::Break()
{
    text_ += QLatin1String(kCrLf);
    return *this;
}

QByteArray HtmlWriter::Bytes(bool* lossy) const
{
    return EncodeText(text_, CodePage::Cp1251, lossy);
}

TextWriteResult HtmlWriter::Save(const QString& path) const
{
    return WriteTextContent(path, text_, CodePage::Cp1251);
}

} // namespace platform
