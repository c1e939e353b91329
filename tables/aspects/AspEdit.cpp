#include "tables/aspects/AspEdit.h"

#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/Colors.h"
#include "platform/CommonDialog.h"
#include "platform/Fields.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/TextFile.h"
#include "platform/WindowGeometry.h"
#include "shell/Door.h"
#include "shell/Messages.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tables {

namespace {

using platform::TwipsToPixels;

const char* const kDesignDescription = "Стандартный набор аспектов";
const char* const kFilter = "Файлы орбисов аспектов|*.orb";
constexpr int kHelpTopic = 75;
constexpr int kFileLines = 1 + AspEdit::kSlots;

// The glyph letter each orb field is labelled with: the letter the aspect tests give its
// angle (72 degrees ":", 40 degrees "9").
constexpr const char* kLabelLetters[AspEdit::kSlots]
    = { "0", "2", "4", "6", "8", ":", "7", "5", "3", "1", ";", "=", "?", "9", ">", "<", "@" };

struct FrameDef {
    const char* name;
    const char* caption;
    int left, top, width, height; // twips
    std::int32_t labelColor;
    int pairs[3][2]; // rows of slot pairs, -1 for none
};

constexpr std::int32_t Rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

constexpr FrameDef kFrames[] = {
    { "frRed", "&Красные", 150, 820, 1920, 1620, Rgb(255, 0, 0),
        { { 0, 1 }, { 2, 3 }, { 4, -1 } } },
    { "frBlack", "&Черные", 2220, 820, 1950, 1620, Rgb(0, 0, 0),
        { { 9, 8 }, { 7, 6 }, { -1, -1 } } },
    { "frGreen", "&Зеленые", 150, 2620, 1875, 1220, Rgb(0, 128, 0),
        { { 5, 10 }, { 11, 12 }, { -1, -1 } } },
    { "frBlue", "&Синие", 2250, 2620, 1920, 1200, Rgb(0, 0, 255),
        { { 13, 14 }, { 15, 16 }, { -1, -1 } } },
};

constexpr int kRowTop[3] = { 260, 680, 1080 };

} // namespace

void AspEdit::ShowEditor()
{
    ShowDialog();
}

AspEdit::AspEdit()
    : platform::Dialog(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("AspEdit"));
    setWindowTitle(QStringLiteral("Редактор аспектов"));
    // The main window is the first window loaded; the editor takes its icon.
    if (const QList<QWidget*> loaded = platform::Forms::Loaded(); !loaded.isEmpty())
        setWindowIcon(loaded.front()->windowIcon());
    platform::CentreOnFirstShow(this);
    setFixedSize(TwipsToPixels(4395), TwipsToPixels(4440));
    // Its controls are placed in twips for the design's form font.
    setFont(platform::ControlFont(QStringLiteral("MS Sans Serif"), 8.25));
    platform::PaintClientWhite(this);

    auto* lblDescr = new QLabel(QStringLiteral("&Описание набора аспектов"), this);
    lblDescr->move(TwipsToPixels(60), TwipsToPixels(80) - 2);
    lblDescr->adjustSize(); // the screen font is wider than the designed one
    txtDescr = new QLineEdit(QString::fromUtf8(kDesignDescription), this);
    txtDescr->setGeometry(
        TwipsToPixels(105), TwipsToPixels(360), TwipsToPixels(4065), TwipsToPixels(320));
    lblDescr->setBuddy(txtDescr);

    for (const FrameDef& def : kFrames) {
        auto* frame = new QGroupBox(QString::fromUtf8(def.caption), this);
        frame->setObjectName(QString::fromUtf8(def.name));
        frame->setGeometry(TwipsToPixels(def.left), TwipsToPixels(def.top),
            TwipsToPixels(def.width), TwipsToPixels(def.height));
        for (int row = 0; row < 3; ++row) {
            for (int side = 0; side < 2; ++side) {
                const int slot = def.pairs[row][side];
                if (slot < 0)
                    continue;
                auto* label = new QLabel(frame);
                label->setText(platform::GlyphText(QString::fromUtf8(kLabelLetters[slot])));
                label->setFont(platform::ControlFont(platform::kGlyphFont, 11.25));
                label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                         .arg(platform::ToQColor(def.labelColor).name()));
                label->setGeometry(TwipsToPixels(side == 0 ? 165 : 990),
                    TwipsToPixels(kRowTop[row]), TwipsToPixels(210), TwipsToPixels(300));
                label->setProperty("glyphLetter", QString::fromUtf8(kLabelLetters[slot]));
                lblAsp[slot] = label;
                auto* field = new QLineEdit(QString::fromUtf8(core::kDesignOrbs[slot]), frame);
                field->setObjectName(QStringLiteral("txtOrb%1").arg(slot));
                field->setGeometry(TwipsToPixels(side == 0 ? 345 : 1170),
                    TwipsToPixels(kRowTop[row]), TwipsToPixels(600), TwipsToPixels(300));
                txtOrb[slot] = field;
            }
        }
    }

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setGeometry(
        TwipsToPixels(165), TwipsToPixels(3960), TwipsToPixels(825), TwipsToPixels(420));
    btnOK->setDefault(true);
    btnSave = new QPushButton(QStringLiteral("Со&хранить"), this);
    btnSave->setGeometry(
        TwipsToPixels(1005), TwipsToPixels(3960), TwipsToPixels(1020), TwipsToPixels(420));
    btnOpen = new QPushButton(QStringLiteral("О&ткрыть"), this);
    btnOpen->setGeometry(
        TwipsToPixels(2070), TwipsToPixels(3960), TwipsToPixels(960), TwipsToPixels(420));
    btnHelp = new QPushButton(QStringLiteral("&?"), this);
    btnHelp->setGeometry(
        TwipsToPixels(3060), TwipsToPixels(3940), TwipsToPixels(690), TwipsToPixels(420));
    // The set is written one value a line.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        platform::MakeOneLineField(field);
    // Enter on a focused button presses that button; anywhere else it presses OK.
    for (QPushButton* button : { btnSave, btnOpen, btnHelp })
        button->setAutoDefault(true);
    dlgAsp.SetFilter(QString::fromUtf8(kFilter));
    dlgAsp.SetInitDir(QString::fromStdString(core::Chart().AppPath));

    // OK is both the default and the cancel button.
    SetDefaultButton(btnOK);
    SetCancelButton(btnOK);
    connect(btnOK, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnOK_Click(); }));
    connect(
        btnSave, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnSave_Click(); }));
    connect(
        btnOpen, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnOpen_Click(); }));
    connect(
        btnHelp, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnHelp_Click(); }));
}

QString AspEdit::OrbText(int slot) const
{
    return txtOrb.at(static_cast<std::size_t>(slot))->text();
}

void AspEdit::SetOrbText(int slot, const QString& text)
{
    txtOrb.at(static_cast<std::size_t>(slot))->setText(text);
}

QString AspEdit::Description() const
{
    return txtDescr->text();
}

bool AspEdit::btnOpen_Click()
{
    if (!dlgAsp.ShowOpen() || dlgAsp.FileName().isEmpty())
        return false;
    return OpenFile(dlgAsp.FileName());
}

bool AspEdit::OpenFile(const QString& path)
{
    const platform::TextReadResult file = platform::ReadTextFile(path, platform::CodePage::Cp1251);
    if (!file.ok || static_cast<int>(file.lines.size()) < kFileLines) {
        // A short or unreadable file changes nothing.
        shell::ReportRefusedFile(path, file.error, this);
        return false;
    }
    txtDescr->setText(file.lines[0]);
    for (int k = 0; k < kSlots; ++k)
        txtOrb[static_cast<std::size_t>(k)]->setText(file.lines[static_cast<std::size_t>(k + 1)]);
    return true;
}

bool AspEdit::btnSave_Click()
{
    if (!dlgAsp.ShowSave() || dlgAsp.FileName().isEmpty())
        return false;
    return SaveFile(dlgAsp.FileName());
}

bool AspEdit::SaveFile(const QString& path)
{
    QStringList lines;
    lines << txtDescr->text();
    for (const QLineEdit* field : txtOrb)
        lines << field->text();
    const platform::TextWriteResult result = platform::WriteTextFile(path, lines);
    if (!result.ok) {
        shell::ReportWriteFailure(shell::WriteFailedText(path, result.error), this);
        return false;
    }
    if (result.lossy)
        shell::WarnLossyWrite(path, this);
    return true;
}

void AspEdit::btnOK_Click()
{
    hide();
}

void AspEdit::btnHelp_Click()
{
    const QString app = QString::fromStdString(core::Chart().AppPath);
    platform::CommonDialog help;
    help.SetInitDir(app);
    help.SetHelpFile(QDir(app).filePath(QStringLiteral("velmar30.hlp")));
    help.SetHelpCommand(platform::CommonDialog::kHelpContext);
    help.SetHelpContext(kHelpTopic);
    help.ShowHelp();
}

void AspEdit::closeEvent(QCloseEvent* event)
{
    // Closing the frame keeps the orbs, like OK: the user's edits are the live store.
    event->ignore();
    hide();
}

std::string StoredOrbText(int slot)
{
    return AspEdit::Instance().OrbText(slot).toStdString();
}

} // namespace tables
