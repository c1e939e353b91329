#include "TextFit.h"

#include "charts/common/NatalHub.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "platform/WindowGeometry.h"
#include "shell/CommandIds.h"
#include "shell/NewHoro.h"
#include "tables/common/TableWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tools {

namespace {

// Inside a line edit the text keeps this many pixels from each side of the contents (Qt's own
// fixed margin, besides the text margins a field may set).
constexpr int kLineEditMargin = 2;

struct Cut {
    QString name;
    QString index;
    int needs = 0;
    int has = 0;
    QString text;
};

QString NameOf(QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString IndexOf(QWidget* w)
{
    const QVariant index = w->property("index");
    return index.isValid() ? index.toString() : QString();
}

// A control inside another control (the editor of a combo box, the viewport of a list) is part
// of that control.
bool InsideAControl(QWidget* w, QWidget* form)
{
    for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p)
            || qobject_cast<QLineEdit*>(p))
            return true;
    return false;
}

QString Plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

int Advance(const QFont& font, const QString& text)
{
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

// A field's text must show whole up to its two decimals; a table's painted field shows its
// number whole (whole).
std::optional<Cut> FieldCut(QLineEdit* field, bool whole = false)
{
    const QString text = field->displayText();
    if (text.isEmpty())
        return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth
        = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = field->textMargins();
    const int has
        = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width()
        - margins.left() - margins.right() - 2 * kLineEditMargin;
    const int needs
        = QFontMetrics(field->font()).horizontalAdvance(whole ? text : NeededPart(text));
    if (needs <= has)
        return std::nullopt;
    return Cut { NameOf(field), IndexOf(field), needs, has, text };
}

std::optional<Cut> LabelCut(QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return std::nullopt;
    const QRect room = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    if (label->wordWrap()) {
        // Wrapped: the lines must fit the height, and no word may stick out sideways.
        const QRect needs = QFontMetrics(label->font())
                                .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                    Qt::TextWordWrap | Qt::TextShowMnemonic, Plain(label->text()));
        if (needs.height() > room.height())
            return Cut { NameOf(label), IndexOf(label), needs.height(), room.height(),
                Plain(label->text()) + QStringLiteral(" (lines)") };
        if (needs.width() > room.width())
            return Cut { NameOf(label), IndexOf(label), needs.width(), room.width(),
                Plain(label->text()) };
        return std::nullopt;
    }
    const int needs = label->sizeHint().width();
    if (needs <= label->width())
        return std::nullopt;
    return Cut { NameOf(label), IndexOf(label), needs, label->width(), Plain(label->text()) };
}

std::optional<Cut> PushButtonCut(QPushButton* button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const int has
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    int needs = Advance(button->font(), button->text());
    if (!button->icon().isNull())
        needs += button->iconSize().width() + 4;
    if (needs <= has)
        return std::nullopt;
    return Cut { NameOf(button), IndexOf(button), needs, has, button->text() };
}

std::optional<Cut> BoxCut(QAbstractButton* box)
{
    // A check or option box needs room for its mark and its text, as its size hint says.
    if (box->text().isEmpty() || box->sizeHint().width() <= box->width())
        return std::nullopt;
    return Cut { NameOf(box), IndexOf(box), box->sizeHint().width(), box->width(), box->text() };
}

std::optional<Cut> GroupCut(QGroupBox* group)
{
    if (group->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    // The caption's place as the style lays it out in the frame, against its place in a frame
    // wide enough for any caption: the style clamps a long caption to the frame.
    const auto captionWidth = [group, &option](int frameWidth) {
        option.rect = QRect(0, 0, frameWidth, group->height());
        QRect caption = group->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (group->isCheckable())
            caption |= group->style()->subControlRect(
                QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
        return std::min(caption.right() + 1, frameWidth) - std::max(0, caption.left());
    };
    const int needs = captionWidth(1 << 16);
    const int has = captionWidth(group->width());
    if (needs <= has)
        return std::nullopt;
    return Cut { NameOf(group), IndexOf(group), needs, has, group->title() };
}

std::optional<Cut> ListCut(QComboBox* list)
{
    if (list->isEditable() || list->currentText().isEmpty())
        return std::nullopt; // an editable list's text is its field's
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.currentText = list->currentText();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    const int has
        = list->style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
              .width();
    const int needs = QFontMetrics(list->font()).horizontalAdvance(list->currentText());
    if (needs <= has)
        return std::nullopt;
    return Cut { NameOf(list), IndexOf(list), needs, has, list->currentText() };
}

std::optional<Cut> TabsCut(QTabBar* tabs)
{
    // Tabs that do not fit side by side are shortened or scrolled.
    const bool across = tabs->shape() == QTabBar::RoundedNorth
        || tabs->shape() == QTabBar::RoundedSouth || tabs->shape() == QTabBar::TriangularNorth
        || tabs->shape() == QTabBar::TriangularSouth;
    const int needs = across ? tabs->sizeHint().width() : tabs->sizeHint().height();
    const int has = across ? tabs->width() : tabs->height();
    if (needs <= has)
        return std::nullopt;
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    QWidget* owner = qobject_cast<QTabWidget*>(tabs->parentWidget()) ? tabs->parentWidget() : tabs;
    return Cut { NameOf(owner), IndexOf(owner), needs, has, texts.join(QLatin1Char('|')) };
}

void TableCuts(QTableView* table, QList<Cut>& cuts)
{
    const QAbstractItemModel* model = table->model();
    if (!model)
        return;
    // The item text keeps the focus-frame margin and one pixel from each side of its cell.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const int has = table->columnWidth(c) - margin;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const int needs = QFontMetrics(font.isValid() ? font.value<QFont>() : table->font())
                                  .horizontalAdvance(NeededPart(text));
            if (needs > has)
                cuts.append(
                    { NameOf(table), QStringLiteral("%1,%2").arg(r).arg(c), needs, has, text });
        }
    }
}

// The column headings of a grid or a list in columns: each section's text, in the heading's
// font, with the style's margins at both sides (and the sort mark where one shows).
void HeaderCuts(QHeaderView* header, QList<Cut>& cuts)
{
    const QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return;
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark = header->isSortIndicatorShown()
        ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin / 2
        : 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const QString text = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int needs = QFontMetrics(header->font()).horizontalAdvance(text) + margin
            + (header->sortIndicatorSection() == c ? mark : 0);
        const int has = header->sectionSize(c);
        if (needs > has) {
            QWidget* owner = header->parentWidget() ? header->parentWidget() : header;
            cuts.append({ NameOf(owner), QStringLiteral("heading %1").arg(c), needs, has, text });
        }
    }
}

// A list in columns (the files of a file dialog): the texts of its rows, column by column; the
// first column also holds the item's picture.
void TreeCuts(QTreeView* tree, QList<Cut>& cuts)
{
    const QAbstractItemModel* model = tree->model();
    if (!model)
        return;
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QModelIndex root = tree->rootIndex();
    for (int c = 0; c < model->columnCount(root); ++c) {
        if (tree->isColumnHidden(c))
            continue;
        int has = tree->columnWidth(c) - margin;
        if (c == 0)
            has -= tree->iconSize().isValid()
                ? tree->iconSize().width() + 4
                : tree->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
        for (int r = 0; r < model->rowCount(root); ++r) {
            const QModelIndex index = model->index(r, c, root);
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const int needs = QFontMetrics(font.isValid() ? font.value<QFont>() : tree->font())
                                  .horizontalAdvance(text);
            if (needs > has)
                cuts.append(
                    { NameOf(tree), QStringLiteral("%1,%2").arg(r).arg(c), needs, has, text });
        }
    }
}

// Texts printed into a picture: their letters lie inside the surface they were drawn on, and no
// strip or panel shown over the picture covers them.
void PictureCuts(platform::PictureBox* picture, QList<Cut>& cuts)
{
    for (const platform::DrawOp& op : picture->Recording()) {
        if (op.kind != platform::DrawOp::Kind::Print || op.inkPixels.isEmpty())
            continue;
        // A strip or panel that floats over the picture hides what lies under it.
        for (QWidget* over : picture->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect covered = over->geometry().intersected(op.inkPixels);
            if (over->isVisibleTo(picture) && !covered.isEmpty())
                cuts.append({ NameOf(picture),
                    QStringLiteral("text at %1,%2 under %3")
                        .arg(op.inkPixels.left())
                        .arg(op.inkPixels.top())
                        .arg(NameOf(over)),
                    op.inkPixels.width(), op.inkPixels.width() - covered.width(), op.text });
        }
        const QRect surface(QPoint(0, 0), op.surfacePixels);
        if (surface.contains(op.inkPixels))
            continue;
        const QRect inside = surface.intersected(op.inkPixels);
        const bool across = op.inkPixels.left() < 0 || op.inkPixels.right() > surface.right();
        cuts.append({ NameOf(picture),
            QStringLiteral("text at %1,%2").arg(op.inkPixels.left()).arg(op.inkPixels.top()),
            across ? op.inkPixels.width() : op.inkPixels.height(),
            across ? inside.width() : inside.height(), op.text });
    }
}

} // namespace

QString OpeningArgument(const QString& form)
{
    if (form == QLatin1String(shell::cmd::kFrmHelio))
        return charts::NatalHub::HelioTableCaption(shell::NewHoro::Instance().txtName->text());
    return QString();
}

QString NeededPart(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^([ -]?[0-9]*\\.[0-9]{2})[0-9]+$"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1) : text;
}

namespace {

void CheckVisible(QWidget* form, QList<Cut>& cuts)
{
    auto add = [&cuts](std::optional<Cut> cut) {
        if (cut)
            cuts.append(*cut);
    };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || InsideAControl(w, form))
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(w))
            add(FieldCut(field));
        else if (auto* label = qobject_cast<QLabel*>(w))
            add(LabelCut(label));
        else if (auto* button = qobject_cast<QPushButton*>(w))
            add(PushButtonCut(button));
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            add(BoxCut(static_cast<QAbstractButton*>(w)));
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(GroupCut(group));
        else if (auto* list = qobject_cast<QComboBox*>(w)) {
            add(ListCut(list));
            if (list->isEditable() && list->lineEdit()) {
                std::optional<Cut> cut = FieldCut(list->lineEdit());
                if (cut) {
                    cut->name = NameOf(list);
                    cut->index = IndexOf(list);
                }
                add(cut);
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w))
            add(TabsCut(tabs));
        else if (auto* table = qobject_cast<QTableView*>(w)) {
            TableCuts(table, cuts);
            if (!table->horizontalHeader()->isHidden())
                HeaderCuts(table->horizontalHeader(), cuts);
        } else if (auto* tree = qobject_cast<QTreeView*>(w)) {
            TreeCuts(tree, cuts);
            if (!tree->header()->isHidden())
                HeaderCuts(tree->header(), cuts);
        } else if (auto* picture = qobject_cast<platform::PictureBox*>(w))
            PictureCuts(picture, cuts);
    }
}

// Where a cell's painted text stands in the client area: the box of its letters, as the table
// paints a label (left-aligned and centred in its height, or centred across it at its top) or a
// field (left-aligned between its margins).
struct PaintedBox {
    QString name;
    QRect ink;
    QString text;
};

QRect InkOf(const tables::TableWindow& table, const tables::TableWindow::Cell& cell,
    const QFont& font, const QString& painted)
{
    const QFontMetrics metrics(font);
    const int room = table.TextRoom(cell);
    const int advance = metrics.horizontalAdvance(painted);
    const QRect& place = cell.pixels;
    int left = place.left() + (place.width() - room) / 2; // a field's margins are alike
    int top = place.top() + (place.height() - metrics.height() + 1) / 2;
    if (cell.kind == tables::CellKind::Label) {
        const int frame = cell.style.border ? 1 : 0;
        left = cell.style.centred ? place.left() + frame + (place.width() - 2 * frame - advance) / 2
                                  : place.right() + 1 - frame - room;
        if (cell.style.centred)
            top = place.top() + frame
                + (cell.style.border ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    }
    const QRect letters = metrics.boundingRect(painted);
    return letters.translated(left, top + metrics.ascent());
}

// The numbers of a row of figures written into one cell ("207.086 -.458339"), with the blanks
// between them: each blank run must be at least as wide as a figure, or the numbers read as one.
void FigureGapCuts(const tables::TableWindow::Cell& cell, const QFont& font, const QString& painted,
    QList<Cut>& cuts)
{
    static const QRegularExpression row(
        QStringLiteral("^ *-?[0-9]*\\.?[0-9]+( +-?[0-9]*\\.?[0-9]+)+ *$"));
    if (!row.match(painted).hasMatch())
        return;
    // A pixel less than a figure passes: the face a text shows in may be a narrower one.
    const QFontMetrics metrics(font);
    const int figure = metrics.horizontalAdvance(QLatin1Char('0'));
    static const QRegularExpression blanks(QStringLiteral("(?<=[0-9]) +(?=[-.0-9])"));
    for (auto it = blanks.globalMatch(painted); it.hasNext();) {
        const QRegularExpressionMatch gap = it.next();
        const int from = metrics.horizontalAdvance(painted.left(gap.capturedStart()));
        const int to = metrics.horizontalAdvance(painted.left(gap.capturedEnd()));
        if (to - from < figure - 1)
            cuts.append({ cell.array, QString::number(cell.index), figure, to - from,
                painted + QStringLiteral(" (gap between numbers)") });
    }
}

// Texts that share a row of the client area (their letters overlap in height by at least half
// the lower one) must not touch: the letters of one ending where the next one's begin read as
// one text. Nor may a text run past the client area's right edge, where the window cuts it.
void RowCuts(const QList<PaintedBox>& boxes, int clientWidth, QList<Cut>& cuts)
{
    for (const PaintedBox& box : boxes) {
        if (box.ink.right() >= clientWidth)
            cuts.append({ box.name, QStringLiteral("past the edge"), box.ink.right() + 1,
                clientWidth, box.text });
    }
    for (qsizetype a = 0; a < boxes.size(); ++a) {
        for (qsizetype b = 0; b < boxes.size(); ++b) {
            const QRect& first = boxes[a].ink;
            const QRect& next = boxes[b].ink;
            if (a == b || first.left() > next.left() || (first.left() == next.left() && a > b))
                continue;
            const int shared
                = std::min(first.bottom(), next.bottom()) - std::max(first.top(), next.top()) + 1;
            if (shared * 2 < std::min(first.height(), next.height()))
                continue;
            // Touching: no blank pixel between the last letter of one and the first of the next.
            if (first.right() + 1 >= next.left())
                cuts.append({ boxes[a].name, QStringLiteral("runs into %1").arg(boxes[b].name),
                    first.right() + 2 - first.left(), next.left() - first.left(),
                    boxes[a].text + QStringLiteral(" | ") + boxes[b].text });
        }
    }
}

// What a number painted shorter than its text reads as, where that is not its value cut after
// its second decimal or later: a cut may drop decimals only. " 6.700235E-05" painted "6.7002" (its
// exponent lost) reads as 6.7, " 1234.56" painted " 12" as 12; " .000067" and " 1234.56" are
// the value. None for a text that is no number or is painted whole.
std::optional<QString> OtherNumber(const QString& text, const QString& painted)
{
    const std::optional<double> value = platform::StrictNumber(text);
    if (!value || painted == text)
        return std::nullopt;
    static const QRegularExpression cut(QStringLiteral("^([ -]?)[0-9]*\\.([0-9]{2,})$"));
    const QRegularExpressionMatch m = cut.match(painted);
    const std::optional<double> shown = platform::StrictNumber(painted);
    if (!m.hasMatch() || !shown)
        return painted;
    // Cut, not rounded: the value lies beyond what shows by less than one unit of the last
    // decimal shown, on the side away from zero.
    const double unit = std::pow(10.0, -static_cast<double>(m.captured(2).size()));
    const double beyond = std::fabs(*value) - std::fabs(*shown);
    const bool sameSign = (m.captured(1) == QLatin1String("-")) == (*value < 0) || *shown == 0;
    if (sameSign && beyond > -1e-12 * std::fabs(*value) && beyond < unit * (1 + 1e-9))
        return std::nullopt;
    return painted;
}

// A table's cells are painted, not widgets: each is measured by what the table paints in it, in
// the face it paints it in, against the room the text has inside the cell. A number may end
// after two decimals where its room ends, on a whole character, and must still read as its value
// (one written with an exponent is cut from its plain decimals, never inside its exponent).
void TableCellCuts(QWidget* form, QList<Cut>& cuts)
{
    auto* table = qobject_cast<tables::TableWindow*>(form);
    if (!table)
        table = form->findChild<tables::TableWindow*>();
    if (!table)
        return;
    QList<PaintedBox> boxes;
    for (std::size_t k = 0; k < table->Cells().size(); ++k) {
        const tables::TableWindow::Cell& cell = table->Cells()[k];
        if (!cell.visible || cell.text.isEmpty())
            continue;
        const QString index = QString::number(cell.index);
        const QFont font = table->FontOf(cell);
        const QString text = platform::DisplayText(cell.style.fontName, cell.text);
        if (cell.style.wordWrap) {
            const QRect needs = QFontMetrics(font).boundingRect(
                QRect(0, 0, table->TextRoom(cell), 1 << 20), Qt::TextWordWrap, text);
            if (needs.height() > cell.pixels.height())
                cuts.append({ cell.array, index, needs.height(), cell.pixels.height(),
                    text + QStringLiteral(" (lines)") });
            continue;
        }
        const QString painted = table->PaintedText(cell);
        const int needs = QFontMetrics(font).horizontalAdvance(painted);
        const int has = table->TextRoom(cell);
        // A row of figures shows its blanks wider than it holds them.
        static const QRegularExpression blanks(QStringLiteral(" +"));
        const auto oneBlank = [](QString s) { return s.replace(blanks, QStringLiteral(" ")); };
        const std::optional<QString> other = OtherNumber(text, painted);
        const bool exponent = platform::StrictNumber(text) && text.contains(QLatin1Char('E'));
        if (other)
            cuts.append({ cell.array, index, needs, has,
                text + QStringLiteral(" (painted as another number: %1)").arg(*other) });
        else if (needs > has
            || (!exponent && !oneBlank(painted).startsWith(oneBlank(NeededPart(text)))))
            cuts.append({ cell.array, index,
                std::max(needs, QFontMetrics(font).horizontalAdvance(NeededPart(text))), has,
                text });
        FigureGapCuts(cell, font, painted, cuts);
        if (!painted.trimmed().isEmpty())
            boxes.append({ QStringLiteral("%1(%2)").arg(cell.array, index),
                InkOf(*table, cell, font, painted), painted });
    }
    RowCuts(boxes, table->Client()->width(), cuts);
}

} // namespace

std::optional<QString> CaptionCut(QWidget* window)
{
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return std::nullopt;
    int needs = 0;
    int has = 0;
    if (auto* child = qobject_cast<QMdiSubWindow*>(window)) {
        // The frame of an MDI child: its title bar as the style draws it, with the window's
        // icon and buttons.
        QStyleOptionTitleBar option;
        option.initFrom(child);
        option.text = title;
        option.icon = child->windowIcon();
        option.titleBarFlags = child->windowFlags();
        option.titleBarState = child->windowState();
        option.subControls = QStyle::SC_All;
        option.rect = QRect(0, 0, child->width(),
            child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, child));
        // The style writes the caption in the title bar's face made bold, and elides it where it
        // comes within 14 pixels of the label's width.
        constexpr int kElisionMargin = 14;
        has = child->style()
                  ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, child)
                  .width()
            - kElisionMargin;
        QFont face = QApplication::font("QMdiSubWindowTitleBar");
        face.setBold(true);
        needs = std::max(QFontMetrics(face).horizontalAdvance(title),
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title));
    } else {
        // A window of its own: the window manager's title bar.
        has = platform::FrameRect(window).width();
        needs = platform::CaptionWidth(window);
    }
    if (needs <= has)
        return std::nullopt;
    return QStringLiteral("caption needs %1 px, has %2 px: %3").arg(needs).arg(has).arg(title);
}

QStringList CutTexts(QWidget* form)
{
    form->ensurePolished();
    QList<Cut> cuts;
    CheckVisible(form, cuts);
    TableCellCuts(form, cuts);
    // What the user brings up later counts too: a panel of frames kept hidden until asked for,
    // and the pages of a tabbed control behind the one in front.
    for (QGroupBox* panel : form->findChildren<QGroupBox*>()) {
        if (!panel->isHidden() || panel->findChildren<QGroupBox*>().isEmpty())
            continue;
        panel->show();
        QList<Cut> inPanel;
        CheckVisible(panel, inPanel);
        if (std::optional<Cut> cut = GroupCut(panel))
            inPanel.append(*cut);
        panel->hide();
        cuts += inPanel;
    }
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(form))
            continue;
        const int front = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == front)
                continue;
            tabs->setCurrentIndex(i);
            CheckVisible(tabs->widget(i), cuts);
        }
        tabs->setCurrentIndex(front);
    }
    QStringList lines;
    for (const Cut& cut : cuts) {
        const QString index
            = cut.index.isNull() ? QString() : QLatin1Char('(') + cut.index + QLatin1Char(')');
        lines << QStringLiteral("%1%2 needs %3 px, has %4 px: %5")
                     .arg(cut.name, index)
                     .arg(cut.needs)
                     .arg(cut.has)
                     .arg(cut.text);
    }
    return lines;
}

} // namespace tools
