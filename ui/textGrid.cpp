#include "ui/textGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace leverlab {

namespace {

// The key code of a one-character text, for a key event that types it.
int keyFor(const QString& text)
{
    if (text.size() != 1)
        return Qt::Key_unknown;
    const char16_t c = text.front().unicode();
    if (c == u'\b')
        return Qt::Key_Backspace;
    if (c >= u' ' && c < 0x7f)
        return QChar(c).toUpper().unicode();
    return Qt::Key_unknown;
}

} // namespace

bool typesCharacter(const QKeyEvent& e)
{
    if (e.text().isEmpty())
        return false;
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (e.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        return true;
    }
}

// Draws a cell's text 2 px in from its left and top edges, clipped to the
// cell, over the selection colour when selected; edits a cell in a frameless
// line whose text stands where the cell's text stood. The editor's text goes
// into the cell with every change, and typed characters are filtered before
// the editor sees them.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(TextGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        p->save();
        p->setClipRect(option.rect);
        if (selected)
            p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        p->setFont(option.font);
        p->setPen(
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm(option.font);
        p->drawText(option.rect.left() + TextGrid::kTextInset,
                    option.rect.top() + TextGrid::kTextInset + fm.ascent(),
                    index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect.adjusted(1, 1, -1, -1);
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor =
                option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            m_grid->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, m_grid);
        }
        p->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setFont(option.font);
        editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The line keeps 2 px to its left and 1 px above its text; one more
        // pixel above puts the text where the cell draws it.
        editor->setTextMargins(0, TextGrid::kTextInset - 1, 0, 0);
        connect(editor, &QLineEdit::textChanged, this,
                [this, editor] { Q_EMIT const_cast<CellDelegate*>(this)->commitData(editor); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Each commit comes back here as a change of the cell; leave the line
        // (its cursor and selection) alone when it already shows the text.
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text) {
            // Not yet the view's editor when it is first filled: no commit back.
            const QSignalBlocker quiet(line);
            line->setText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && !m_grid->m_forwarding) {
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                // Tab and Shift+Tab leave the table, as from the grid itself:
                // the editor passes them on to the tab order rather than to the
                // next cell, and closes with its text once the focus has left.
                if (movesFocus(*key))
                    return false;
                // The arrows go on to the next cell where the cursor can go no
                // further, as Up and Down do from anywhere in the text.
                if (leavesAtEdge(*editor, *key)) {
                    Q_EMIT const_cast<CellDelegate*>(this)->commitData(editor);
                    Q_EMIT const_cast<CellDelegate*>(this)->closeEditor(editor);
                    QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers());
                    QCoreApplication::sendEvent(m_grid, &moved);
                    return true;
                }
                if (const auto text = m_grid->typedText(*key); text && *text != key->text()) {
                    if (!text->isEmpty()) {
                        QKeyEvent replaced(QEvent::KeyPress, keyFor(*text), key->modifiers(),
                                           *text);
                        QCoreApplication::sendEvent(editor, &replaced);
                    }
                    return true;
                }
                // Enter would end the editing in the base filter; it types a
                // character here and is discarded above.
            } else if (event->type() == QEvent::InputMethod) {
                auto* im = static_cast<QInputMethodEvent*>(event);
                const QString text = m_grid->filterTyped(im->commitString());
                if (text != im->commitString()) {
                    QInputMethodEvent replaced(im->preeditString(), im->attributes());
                    replaced.setCommitString(text, im->replacementStart(), im->replacementLength());
                    QCoreApplication::sendEvent(editor, &replaced);
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // Tab or Shift+Tab as the window takes them, to move the focus.
    static bool movesFocus(const QKeyEvent& key)
    {
        return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
               !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }

    // Left at the start of the text or Right at its end, nothing selected.
    static bool leavesAtEdge(const QLineEdit& editor, const QKeyEvent& key)
    {
        if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || editor.hasSelectedText())
            return false;
        if (key.key() == Qt::Key_Left)
            return editor.cursorPosition() == 0;
        if (key.key() == Qt::Key_Right)
            return editor.cursorPosition() == editor.text().size();
        return false;
    }

    TextGrid* m_grid;
};

TextGrid::TextGrid(QWidget* parent) : QTableWidget(parent)
{
    // The rows and columns are made once the headers are hidden: a shown
    // header would be measured, in a bold font nothing draws.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A section holds its cell and the grid line to its right or below.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);

    // A one-pixel frame in the text colour around the cells (drawn by
    // event(), see there); the cells lie on the window's white, which shows
    // through: a fill of their own would, on a screen scaled below 1, cover
    // the frame's line where the two meet in one device pixel.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);

    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing starts by typing, F2 or a double click. Not by a click on the
    // current cell: that would wait out the double-click time, and keys typed
    // meanwhile would be lost.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setItemDelegate(new CellDelegate(this));

    setColumnCount(kColumns);
    setRowCount(kRows);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            setItem(row, col, new QTableWidgetItem);
    setCurrentCell(0, 0);
    // Not shown yet: no cell takes the focus until the grid is shown, which a
    // grid on a page collapsed from the start never is.
    setCellsSelectable(false);
}

QString TextGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TextGrid::setCell(int col, int row, const QString& text)
{
    item(row, col)->setText(text);
}

QString TextGrid::filterTyped(const QString& typed) const
{
    QString out;
    for (char32_t c : typed.toUcs4()) {
        if (m_onKeyPress)
            m_onKeyPress(c);
        if (c != 0)
            out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

std::optional<QString> TextGrid::typedText(const QKeyEvent& e) const
{
    if (!typesCharacter(e))
        return std::nullopt;
    return filterTyped(e.text());
}

void TextGrid::editWithText(const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent typed(QEvent::KeyPress, keyFor(text), modifiers, text);
    m_forwarding = true;
    edit(currentIndex(), AnyKeyPressed, &typed);
    m_forwarding = false;
}

void TextGrid::keyPressEvent(QKeyEvent* e)
{
    if (const auto text = typedText(*e)) {
        // Typing on a cell opens its editor with the character, which takes
        // the place of the cell's text, as in a spreadsheet; a discarded
        // character (Enter among them) neither opens nor closes anything.
        e->accept();
        if (!text->isEmpty())
            editWithText(*text, e->modifiers());
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void TextGrid::inputMethodEvent(QInputMethodEvent* e)
{
    if (!e->commitString().isEmpty() && e->preeditString().isEmpty()) {
        e->accept();
        const QString text = filterTyped(e->commitString());
        if (!text.isEmpty())
            editWithText(text, Qt::NoModifier);
        return;
    }
    QTableWidget::inputMethodEvent(e);
}

QRect TextGrid::visualRect(const QModelIndex& index) const
{
    return isVisible() ? QTableWidget::visualRect(index) : QRect();
}

void TextGrid::setCellsSelectable(bool on)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (QTableWidgetItem* it = item(row, col))
                it->setFlags(on ? it->flags() | Qt::ItemIsSelectable
                                : it->flags() & ~Qt::ItemIsSelectable);
        }
    }
}

bool TextGrid::event(QEvent* e)
{
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
        setCellsSelectable(e->type() == QEvent::Show);
    if (e->type() == QEvent::Paint) {
        // The frame, which is all the grid itself draws (the cells are the
        // viewport's). In device pixels from the grid's corners rounded as the
        // repaint rounds its clip, one logical pixel thick (at least one
        // device pixel), so that at any scale it lies at the grid's drawn edge.
        QPainter p(this);
        const QTransform toDevice = p.deviceTransform();
        const QPoint topLeft = toDevice.map(QPointF(0, 0)).toPoint();
        const QPoint end = toDevice.map(QPointF(width(), height())).toPoint();
        const int line = std::max(1, qRound(toDevice.m11()));
        p.setTransform(toDevice.inverted(), true);
        const QColor colour = palette().color(QPalette::WindowText);
        const QRect edge(topLeft, end - QPoint(1, 1));
        p.fillRect(QRect(edge.left(), edge.top(), edge.width(), line), colour);
        p.fillRect(QRect(edge.left(), edge.bottom() - line + 1, edge.width(), line), colour);
        p.fillRect(QRect(edge.left(), edge.top(), line, edge.height()), colour);
        p.fillRect(QRect(edge.right() - line + 1, edge.top(), line, edge.height()), colour);
        return true;
    }
    return QTableWidget::event(e);
}

void TextGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // Every cell is always in view: nothing scrolls, not even the one pixel
    // by which the last row's grid line passes the bottom edge.
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
}

} // namespace leverlab
