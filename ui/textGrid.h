#pragma once
// The results table: a fixed grid of text cells, every cell editable and every
// cell always in view. Each character typed into it, into a cell's editor or
// into the grid while no editor is open, goes through the key-press handler
// first; text pasted into an editor does not. The table is one stop of the tab
// order: Tab and Shift+Tab leave it from a cell's editor too, which closes with
// its text; the arrows move between the cells, from an editor where its cursor
// can go no further.

#include <QTableWidget>

#include <functional>
#include <optional>

namespace leverlab {

class TextGrid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 3;
    static constexpr int kColumnWidth = 100; // [px], grid line not included
    static constexpr int kRowHeight = 28;    // [px], grid line not included
    static constexpr int kGridLine = 1;      // [px]
    static constexpr int kTextInset = 2;     // [px] from the cell's left and top edges

    // Receives each typed character and may replace it; 0 discards it.
    using KeyPressHandler = std::function<void(char32_t& key)>;

    explicit TextGrid(QWidget* parent = nullptr);

    // The text of cell [col, row], as on screen (also while it is being edited).
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // Whether a cell's editor is open.
    bool isEditing() const { return state() == EditingState; }

    void setOnKeyPress(KeyPressHandler handler) { m_onKeyPress = std::move(handler); }

    // The text a key press types once the key-press handler has seen each of
    // its characters (empty: all discarded), or nothing for a key press that
    // types no character.
    std::optional<QString> typedText(const QKeyEvent& e) const;
    // Each character of a typed text through the key-press handler.
    QString filterTyped(const QString& typed) const;

    // A hidden grid (on a collapsed page) has no cell on the screen, so that
    // screen readers find none of its cells shown or able to take the focus.
    QRect visualRect(const QModelIndex& index) const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void updateGeometries() override;
    bool event(QEvent* e) override;

private:
    friend class CellDelegate;
    void setCellsSelectable(bool on);
    // Opens the current cell's editor and types the text into it.
    void editWithText(const QString& text, Qt::KeyboardModifiers modifiers);

    KeyPressHandler m_onKeyPress;
    bool m_forwarding = false; // a filtered character is on its way to a new editor
};

// Whether a key press types a character, as opposed to a shortcut (with Ctrl,
// Alt or Meta) or a key that moves or edits without typing one (arrows, Tab,
// Escape, Delete, Home, End, function keys).
bool typesCharacter(const QKeyEvent& e);

} // namespace leverlab
