#pragma once
// The lab's own calculator, opened inside the window where no calculator
// program can be started: a small panel over the window's other controls with
// a title bar, a close box, a display of two lines and the keys (digits, the
// decimal comma, the four operations, =, clear and erase). It is a child of
// the window, drawn at the window's scale, and works with the mouse, a finger
// and the keyboard; its arithmetic is the widget-free Calculator.
//
// The display is the calculator's one stop of the tab order, right after the
// control that opens it, and takes the typed keys: digits, + - * /, Enter or =,
// the comma or the point, Backspace (erase), Delete (clear), Escape (close).
// Its keys take clicks and no focus, so that a click leaves the typing in the
// calculator. What the display shows is the display's accessible name, so
// that a screen reader speaks every change.

#include "core/calculator/calculator.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace leverlab {

// The two lines of the calculator's display; the focus frame while it takes
// the keys.
class CalculatorDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit CalculatorDisplay(QWidget* parent);

    // The expression line, and the number shown or, when `message`, the
    // message of a failed operation.
    void setLines(const QString& expression, const QString& shown, bool message);
    const QString& expression() const { return m_expression; }
    const QString& shown() const { return m_shown; }

Q_SIGNALS:
    void keyPressed(CalculatorKey key);
    void closeRequested();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString m_expression;
    QString m_shown;
    bool m_message = false;
};

class CalculatorPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 238;  // [px]
    static constexpr int kHeight = 334; // [px]

    // Hidden until opened, in `window`; `opener` is the control that opens
    // it: the calculator follows it in the tab order and gives it the focus
    // back when it closes.
    CalculatorPanel(QWidget* window, QWidget* opener);
    ~CalculatorPanel() override;

    // Shows the panel above the window's other controls, or brings it there
    // when it is open, with the focus on its display. What it showed when it
    // was closed it shows again. It closes with close(), its close box or
    // Escape.
    void open();

    CalculatorDisplay* display() const { return m_display; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* keyButton(CalculatorKey key) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The texts and the names of the keys in the language the program speaks now.
    void retranslate();
    void press(CalculatorKey key);
    void showCalculator();

    QWidget* m_opener;
    Calculator m_calculator;
    CalculatorDisplay* m_display = nullptr;
    QPushButton* m_closeButton = nullptr;
    std::array<QPushButton*, static_cast<std::size_t>(CalculatorKey::Erase) + 1> m_keys{};
};

} // namespace leverlab
