#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QTextBrowser;

namespace platform {

// The table that turns a help context number into a page. It is read from the help file, a UTF-8
// text with one entry a line, "number=page": the page path is relative to the help file's folder
// (for example "10=help/index.htm"). Blank lines and lines starting with "#" are skipped.
class HelpContextMap {
public:
    // False with a Russian message in *error when the file cannot be read.
    bool Load(const QString& helpFile, QString* error = nullptr);
    void Set(int context, const QString& page) { pages_[context] = page; }
    // The page path of a context, resolved against the help file's folder; nothing when unmapped.
    std::optional<QString> PagePath(int context) const;

private:
    QString folder_;
    QMap<int, QString> pages_;
};

// The most bytes the help takes from one of its files: the context table, a page, a picture.
inline constexpr qint64 kMaxHelpFileBytes = 8 * 1024 * 1024;

class HelpBrowser;

// The HTML help viewer: one window, created on first use and reused, whose browser control shows
// a local page. Its caption is the page's title. Pages, the pictures in them and the pages their
// links lead to are read as every file of the program is (ReadFileBytes, kMaxHelpFileBytes):
// one that is no regular file or is over the bound is refused at once with its reason in the
// help's own box, and a refused page leaves the viewer as it was.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    static HelpViewer& Instance();

    // Shows the page at path and returns true; a missing or refused page is reported by a message
    // box (exclamation icon, title kHelpTitle) and the viewer is left as it was.
    bool ShowPage(const QString& path);

    QTextBrowser* brwWebBrowser = nullptr;

private:
    HelpViewer();

    HelpBrowser* browser_ = nullptr;
};

// Title of the help viewer's message boxes.
inline constexpr const char* kHelpTitle = "Справка";

// Opens the page that helpFile maps context to; a missing help file, context or page gives a
// Russian message box and false.
bool ShowHelpContext(const QString& helpFile, int context);

// Every context ShowHelpContext was asked for, in order, since the start or the last clear: what
// the help controls of the windows open, for tests to check against the shipped pages.
const std::vector<int>& HelpContextLog();
void ClearHelpContextLog();

} // namespace platform
