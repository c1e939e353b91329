#include "tables/dignity/MagStar.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "shell/CommandIds.h"
#include "shell/Door.h"
#include "shell/Main.h"
#include "tables/dignity/AfeticsTables.h"
#include "tables/dignity/DegreeSymbols.h"
#include "tables/dignity/DignityControls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <cstddef>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Звезда магов",
    .clientWidthTwips = 9480,
    .clientHeightTwips = 6585,
    .outerWidthTwips = 9600,
    .outerHeightTwips = 7000,
    .icon = IconSource::MainWindow,
};

const char* const kNumberTip = "Номер градуса";
const char* const kRulerTip = "Управитель градуса";
const char* const kNotFoundTitle = "Ошибка поиска файла";

// Column c and row r (the sign) of the grid, twips.
constexpr int kGridLeft = 495, kButtonWidth = 300;
constexpr int kHeaderTop = 700, kHeaderHeight = 340;
constexpr int kGridTop = 1080, kButtonHeight = 360;

struct SignButton {
    const char* name;
    const char* caption;
    int top;
};
const SignButton kSigns[12] = {
    { "btnOven", "q", 1080 },
    { "btnTelez", "r", 1440 },
    { "btnBlizn", "s", 1800 },
    { "btnRak", "t", 2160 },
    { "btnLev", "u", 2520 },
    { "btnDeva", "v", 2880 },
    { "btnVesy", "w", 3240 },
    { "btnScorp", "x", 3600 },
    { "btnStrel", "y", 3960 },
    { "btnKoze", "z", 4320 },
    { "btnVodo", "[", 4680 },
    { "btnRyby", "\\", 5020 },
};

QPushButton* AddButton(QWidget* parent, const QString& name, int index,
    const platform::TwipsRect& place, const QString& letters, const QFont& font, bool glyph)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("index", index);
    button->setFont(font);
    button->setText(glyph ? platform::GlyphText(letters) : letters);
    button->setGeometry(platform::TwipsToPixels(place));
    return button;
}

} // namespace

MagStar::MagStar()
    : TableWindow(kDesign)
{
    setObjectName(QString::fromLatin1(shell::cmd::kMagStar));
    setWindowTitle(QString::fromUtf8(kDesign.caption));
    picCopy = AddPictureButton(
        Client(), "picCopy", "", QStyle::SP_FileDialogContentsView, { 2880, 120, 300, 300 });
    picCut
        = AddPictureButton(Client(), "picCut", "", QStyle::SP_TrashIcon, { 3180, 120, 300, 300 });
    picExit = AddPictureButton(
        Client(), "picExit", "", QStyle::SP_DialogCloseButton, { 3480, 120, 285, 285 });
    txtDegree = new QPlainTextEdit(Client());
    txtDegree->setObjectName(QStringLiteral("txtDegree"));
    txtDegree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDegree->setGeometry(platform::TwipsToPixels(platform::TwipsRect { 240, 5520, 9225, 980 }));
    BuildGrid();
    connect(
        picCopy, &QToolButton::clicked, this, shell::Guarded(this, [this] { picCopy_Click(); }));
    connect(picCut, &QToolButton::clicked, this, shell::Guarded(this, [this] { picCut_Click(); }));
    // Closing works on no chart of the window.
    connect(picExit, &QToolButton::clicked, this,
        shell::Guarded(
            picExit, this, [this] { picExit_Click(); }, shell::kNoChart));
    platform::SetUpChildWindow(this, nullptr, platform::ChildBorder::Fixed);
    setWindowIcon(shell::MainWindow().windowIcon());
}

MagStar::~MagStar() = default;

MagStar& MagStar::Instance()
{
    return platform::Forms::DefaultInstance<MagStar>();
}

void MagStar::BuildGrid()
{
    const QFont plain = platform::ControlFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont glyph = platform::ControlFont(platform::kGlyphFont, 10, true);
    const QFont sign = platform::ControlFont(platform::kGlyphFont, 9.75, true);
    for (int c = 0; c < 30; ++c) {
        QPushButton* header = AddButton(Client(), QStringLiteral("btnNumGrad"), c,
            { kGridLeft + kButtonWidth * c, kHeaderTop, kButtonWidth, kHeaderHeight },
            QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0')), plain, false);
        header->setToolTip(QString::fromUtf8(kNumberTip));
        btnNumGrad_.push_back(header);
    }
    for (int d = 0; d < 360; ++d) {
        const QString letter = QChar(kMagiCycle[static_cast<std::size_t>(d % 14)]);
        QPushButton* button = AddButton(Client(), QStringLiteral("btnGr"), d,
            { kGridLeft + kButtonWidth * (d % 30), kGridTop + kButtonHeight * (d / 30),
                kButtonWidth, kButtonHeight },
            letter, glyph, true);
        button->setToolTip(QString::fromUtf8(kRulerTip));
        connect(button, &QPushButton::clicked, this,
            shell::Guarded(this, [this, d] { btnGr_Click(d); }));
        btnGr_.push_back(button);
        letters_.push_back(letter);
    }
    for (const SignButton& s : kSigns)
        AddButton(Client(), QString::fromLatin1(s.name), 0, { 240, s.top, 255, 380 },
            QString::fromLatin1(s.caption), sign, true);
}

QString MagStar::DegreeCaption(int degree) const
{
    return letters_[static_cast<std::size_t>(degree)];
}

QString MagStar::HeaderCaption(int column) const
{
    return btnNumGrad_[static_cast<std::size_t>(column)]->text();
}

void MagStar::btnGr_Click(int degree)
{
    const QString path = DegreeSymbolPath();
    const std::optional<QString> text = ReadDegreeSymbol(path, degree);
    if (!text) {
        platform::MsgBox(QStringLiteral("Файл '") + path + QStringLiteral("' не найден!"),
            platform::MsgButtons::OK, platform::MsgIcon::Critical,
            QString::fromUtf8(kNotFoundTitle), this);
        return;
    }
    txtDegree->setPlainText(*text);
}

void MagStar::picCopy_Click()
{
    QGuiApplication::clipboard()->setText(txtDegree->toPlainText());
}

void MagStar::picCut_Click()
{
    picCopy_Click();
    txtDegree->clear();
}

void MagStar::picExit_Click()
{
    platform::Forms::Unload(this);
}

} // namespace tables
