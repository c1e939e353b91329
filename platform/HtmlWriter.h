#pragma once

// The HTML pages the program writes (the ephemeris tables, the map table): text in code page
// 1251 with CR LF line ends, tags and layout exactly as the caller gives them, no character-set
// declaration. The writer only joins, escapes, encodes and saves; each export keeps its own
// format.

#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>

namespace platform {

inline constexpr char kCrLf[] = "\r\n";

// The text with &, <, > and " written as the entities &amp; &lt; &gt; &quot;, so that a title or
// a name typed by the user shows as typed instead of being read as markup.
QString HtmlEscape(const QString& text);

class HtmlWriter {
public:
    // The text as it stands, without a line end.
    HtmlWriter& Add(const QString& text);
    // The text followed by CR LF.
    HtmlWriter& Line(const QString& text);
    // CR LF alone.
    HtmlWriter& Break();

    const QString& Text() const { return text_; }
    // The text in code page 1251; a character it cannot hold becomes "?" (see EncodeText).
    QByteArray Bytes(bool* lossy = nullptr) const;
    // Replaces the file atomically: a failed write leaves the old file as it was.
    TextWriteResult Save(const QString& path) const;

private:
    QString text_;
};

} // namespace platform
