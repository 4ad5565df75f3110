/*
 * Draws a small calculator over the window and turns typed keys and button clicks into presses of
 * the core calculator, whose state is the only record of the sum. The display translates the
 * keyboard into CalculatorKey signals and the buttons carry their own key; both end in
 * CalculatorPanel::press(), which changes the calculator, copies its two lines back to the display
 * and returns the focus there. The display holds only what it was last told to paint. Text that
 * depends on the language is set in retranslate(), which the constructor runs last and every
 * language change runs again.
 */
#include "ui/calculatorPanel.h"
#include "platform/pageInput.h"

#include "ui/accessibility.h"
#include "ui/language.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace leverlab {

namespace {

constexpr int kMargin = 6;       // [px] around the display and the keys, and between keys
constexpr int kTitleHeight = 28; // [px]
constexpr int kDisplayHeight = 64;
constexpr int kKeyWidth = 52;
constexpr int kKeyHeight = 40;
// 28 + 6 + 64 + 6 = 104, so the gap above the first row of keys is already counted here.
constexpr int kKeysTop = kTitleHeight + kMargin + kDisplayHeight + kMargin;
constexpr int kNumberSize = 28; // [px], the fonts of the display
constexpr int kMessageSize = 16;
constexpr int kExpressionSize = 16;

QString calculatorTitle()
{
    return QCoreApplication::translate("Calculator", "Калькулятор");
}

// The calculator's own messages (core/calculator), translated as they are shown.
[[maybe_unused]] constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("Calculator", "На ноль делить нельзя"),
    QT_TRANSLATE_NOOP("Calculator", "Слишком большое число")};

// A number of the calculator (which writes the comma) in the decimal separator
// of the language the program speaks now.
QString inSeparator(QString number)
{
    // The calculator goes on writing commas whatever the language; only this copy for showing
    // changes, so "2 × 0,3" becomes "2 × 0.3" where the separator is a point.
    if (decimalSeparator() != U',')
        number.replace(QLatin1Char(','), QChar(decimalSeparator()));
    return number;
}

// The panel's size is stated in the header and the grid here, so a change to one without the other
// stops the build. Across: 4 * 52 + 5 * 6 = 238. Down: 104 + 5 * 40 + 5 * 6 = 334, the five
// margins being four gaps between rows and one below the last.
static_assert(CalculatorPanel::kWidth == 4 * kKeyWidth + 5 * kMargin);
static_assert(CalculatorPanel::kHeight == kKeysTop + 5 * kKeyHeight + 5 * kMargin);

// The keys in the grid of four columns and five rows.
struct KeySpec
{
    CalculatorKey key;
    const char* name;
    const char* text;
    const char* accessibleName; // nullptr: the text
    const char* accessibleDescription;
    int row;
    int column;
    // Spans in grid cells. Most keys take one cell and leave both out; "=" covers rows 3 and 4 of
    // the last column, "0" the first two columns of the last row.
    int rows = 1;
    int columns = 1;
};

// The names and descriptions stand here untranslated, only marked for the translation tools;
// retranslate() looks them up in the current language. An entry's place in the table does not
// matter for its position, which comes from its row and column.
constexpr KeySpec kKeys[] = {
    {CalculatorKey::Clear, "calculatorClear", "C", QT_TRANSLATE_NOOP("Calculator", "Очистить"),
     QT_TRANSLATE_NOOP("Calculator", "Клавиша Delete"), 0, 0},
    {CalculatorKey::Erase, "calculatorErase", "←",
     QT_TRANSLATE_NOOP("Calculator", "Стереть последний знак"),
     QT_TRANSLATE_NOOP("Calculator", "Клавиша Backspace"), 0, 1},
    {CalculatorKey::Divide, "calculatorDivide", "÷", QT_TRANSLATE_NOOP("Calculator", "Разделить"),
     QT_TRANSLATE_NOOP("Calculator", "Клавиша /"), 0, 2},
    {CalculatorKey::Multiply, "calculatorMultiply", "×",
     QT_TRANSLATE_NOOP("Calculator", "Умножить"), QT_TRANSLATE_NOOP("Calculator", "Клавиша *"), 0,
     3},
    {CalculatorKey::Digit7, "calculatorDigit7", "7", nullptr, nullptr, 1, 0},
    {CalculatorKey::Digit8, "calculatorDigit8", "8", nullptr, nullptr, 1, 1},
    {CalculatorKey::Digit9, "calculatorDigit9", "9", nullptr, nullptr, 1, 2},
    {CalculatorKey::Subtract, "calculatorSubtract", "−", QT_TRANSLATE_NOOP("Calculator", "Минус"),
     QT_TRANSLATE_NOOP("Calculator", "Клавиша -"), 1, 3},
    {CalculatorKey::Digit4, "calculatorDigit4", "4", nullptr, nullptr, 2, 0},
    {CalculatorKey::Digit5, "calculatorDigit5", "5", nullptr, nullptr, 2, 1},
    {CalculatorKey::Digit6, "calculatorDigit6", "6", nullptr, nullptr, 2, 2},
    {CalculatorKey::Add, "calculatorAdd", "+", QT_TRANSLATE_NOOP("Calculator", "Плюс"),
     QT_TRANSLATE_NOOP("Calculator", "Клавиша +"), 2, 3},
    {CalculatorKey::Digit1, "calculatorDigit1", "1", nullptr, nullptr, 3, 0},
    {CalculatorKey::Digit2, "calculatorDigit2", "2", nullptr, nullptr, 3, 1},
    {CalculatorKey::Digit3, "calculatorDigit3", "3", nullptr, nullptr, 3, 2},
    {CalculatorKey::Equals, "calculatorEquals", "=", QT_TRANSLATE_NOOP("Calculator", "Равно"),
     QT_TRANSLATE_NOOP("Calculator", "Клавиша Enter или ="), 3, 3, 2},
    {CalculatorKey::Digit0, "calculatorDigit0", "0", nullptr, nullptr, 4, 0, 1, 2},
    {CalculatorKey::Comma, "calculatorComma", ",", QT_TRANSLATE_NOOP("Calculator", "Запятая"),
     QT_TRANSLATE_NOOP("Calculator", "Клавиша запятой или точки"), 4, 2},
};

QFont arial(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    // Sized in pixels rather than points, to match the fixed pixel geometry of the display and
    // keys.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QColor frameColour()
{
    return QColor(colours::kGray);
}

} // namespace

CalculatorDisplay::CalculatorDisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("calculatorDisplay"));
    setAccessibleDescription(QCoreApplication::translate("Calculator", "Табло калькулятора"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Typed into: a browser page gives it the on-screen keyboard.
    setProperty(kTakesTextProperty, true);
}

// Called after each press, even one that changes nothing, so equal lines return early and cost no
// repaint. The strings arrive already translated and with the right separator.
void CalculatorDisplay::setLines(const QString& expression, const QString& shown, bool message)
{
    if (expression == m_expression && shown == m_shown && message == m_message)
        return;
    m_expression = expression;
    m_shown = shown;
    m_message = message;
    update();
}

void CalculatorDisplay::paintEvent(QPaintEvent*)
{
    // A frame of one grey line, of two in the selection colour while it takes
    // the keys.
    QPainter p(this);
    const int frame = hasFocus() ? 2 : 1;
    // The frame is what the white fill leaves uncovered. Filling the whole rectangle first also
    // keeps the promise of WA_OpaquePaintEvent, under which Qt clears nothing beforehand.
    p.fillRect(rect(), hasFocus() ? toQColor(Colour::ActiveCaption) : frameColour());
    p.fillRect(rect().adjusted(frame, frame, -frame, -frame), Qt::white);

    // Both lines share this rectangle, the expression at its top and the number at its bottom. Of
    // the height of 64 it leaves 56 for fonts of 16 and 28 pixels.
    const QRect text = rect().adjusted(kMargin + 2, 4, -kMargin - 2, -4);
    p.setFont(arial(kExpressionSize));
    p.setPen(QColor(colours::kDarkGray));
    p.drawText(text, Qt::AlignRight | Qt::AlignTop, m_expression);

    // A message in a smaller font than a number, so that either fits.
    p.setFont(arial(m_message ? kMessageSize : kNumberSize));
    p.setPen(m_message ? toQColor(Colour::Red) : QColor(colours::kBlack));
    p.drawText(text, Qt::AlignRight | Qt::AlignBottom, m_shown);
}

void CalculatorDisplay::keyPressEvent(QKeyEvent* e)
{
    // A key with Ctrl, Alt or Meta belongs to someone else.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        // The base class ignores the event, which lets it travel on to the parent widgets. Shift
        // is not among the modifiers tested, since characters such as "+" or "*" may need it.
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT keyPressed(CalculatorKey::Equals);
        return;
    case Qt::Key_Backspace:
        Q_EMIT keyPressed(CalculatorKey::Erase);
        return;
    case Qt::Key_Delete:
        Q_EMIT keyPressed(CalculatorKey::Clear);
        return;
    case Qt::Key_Escape:
        Q_EMIT closeRequested();
        return;
    default:
        break;
    }
    // Matched by the character typed, not the key code, so the keyboard layout and the number pad
    // make no difference. Enter, Backspace, Delete and Escape are dealt with above because they
    // are commands, not printable characters.
    const QString text = e->text();
    if (text.size() == 1) {
        if (const auto key = calculatorKeyFor(text.at(0).unicode())) {
            Q_EMIT keyPressed(*key);
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void CalculatorDisplay::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void CalculatorDisplay::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

CalculatorPanel::CalculatorPanel(QWidget* window, QWidget* opener)
    : QWidget(window), m_opener(opener)
{
    installAccessibility();
    setObjectName(QStringLiteral("calculatorPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWidth, kHeight);
    // Hidden explicitly, since a child widget would otherwise appear together with its window;
    // open() shows it.
    hide();

    m_display = new CalculatorDisplay(this);
    m_display->setGeometry(kMargin, kTitleHeight + kMargin, kWidth - 2 * kMargin, kDisplayHeight);
    connect(m_display, &CalculatorDisplay::keyPressed, this, &CalculatorPanel::press);
    connect(m_display, &CalculatorDisplay::closeRequested, this, &QWidget::close);
    // Tab goes from the opener straight to the display, the one part of the panel given a place in
    // the focus order.
    QWidget::setTabOrder(m_opener, m_display);

    for (const KeySpec& k : kKeys) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(k.name));
        button->setFont(arial(24));
        // A clicked key must not take the focus, or typing would stop reaching the display.
        button->setFocusPolicy(Qt::NoFocus);
        // Each cell steps by its size plus one margin, and a span takes in the gaps it crosses.
        // "=" at row 3, column 3 starts at x = 6 + 3 * 58 = 180, y = 104 + 3 * 46 = 242 and is 2 *
        // 40 + 6 = 86 high, ending at 328, one margin above the bottom edge.
        button->setGeometry(kMargin + k.column * (kKeyWidth + kMargin),
                            kKeysTop + k.row * (kKeyHeight + kMargin),
                            k.columns * kKeyWidth + (k.columns - 1) * kMargin,
                            k.rows * kKeyHeight + (k.rows - 1) * kMargin);
        connect(button, &QPushButton::clicked, this, [this, key = k.key] { press(key); });
        m_keys[static_cast<std::size_t>(k.key)] = button;
    }

    m_closeButton = new QPushButton(QStringLiteral("×"), this);
    m_closeButton->setObjectName(QStringLiteral("calculatorCloseButton"));
    m_closeButton->setFont(arial(22));
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setFlat(true);
    QPalette onTitle = m_closeButton->palette();
    onTitle.setColor(QPalette::ButtonText, Qt::white);
    m_closeButton->setPalette(onTitle);
    m_closeButton->setGeometry(kWidth - 3 - 26, 3, 26, kTitleHeight - 6);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Must come after all the buttons and the display exist, as it writes to each of them; it also
    // fills the display for the first time.
    retranslate();
}

void CalculatorPanel::retranslate()
{
    setAccessibleName(calculatorTitle());
    for (const KeySpec& k : kKeys) {
        QPushButton* button = keyButton(k.key);
        button->setText(k.key == CalculatorKey::Comma ? QString(QChar(decimalSeparator()))
                                                      : QString::fromUtf8(k.text));
        if (k.accessibleName)
            button->setAccessibleName(QCoreApplication::translate("Calculator", k.accessibleName));
        if (k.accessibleDescription)
            button->setAccessibleDescription(
                QCoreApplication::translate("Calculator", k.accessibleDescription));
    }
    m_closeButton->setAccessibleName(
        QCoreApplication::translate("Calculator", "Закрыть калькулятор"));
    m_closeButton->setAccessibleDescription(
        QCoreApplication::translate("Calculator", "Клавиша Escape"));
    m_display->setAccessibleDescription(
        QCoreApplication::translate("Calculator", "Табло калькулятора"));
    // The lines are built again from the calculator, so a sum in progress survives the change and
    // only its separator or message is replaced.
    showCalculator();
    update();
}

void CalculatorPanel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

CalculatorPanel::~CalculatorPanel() = default;

QPushButton* CalculatorPanel::keyButton(CalculatorKey key) const
{
    return m_keys[static_cast<std::size_t>(key)];
}

// Also serves a panel that is already open, bringing it to the front. The calculator is not reset,
// so the last sum is still there after closing and reopening.
void CalculatorPanel::open()
{
    show();
    raise();
    m_display->setFocus(Qt::OtherFocusReason);
}

void CalculatorPanel::closeEvent(QCloseEvent* e)
{
    // Closed while it takes the keys, the keys go back to its opener rather
    // than to whatever follows the display in the tab order.
    if (isAncestorOf(QApplication::focusWidget()))
        m_opener->setFocus(Qt::OtherFocusReason);
    QWidget::closeEvent(e);
}

void CalculatorPanel::mousePressEvent(QMouseEvent* e)
{
    // A click anywhere on the panel leaves the keys to the calculator.
    m_display->setFocus(Qt::MouseFocusReason);
    // Accepted, so that the click does not pass on to the window underneath.
    e->accept();
}

void CalculatorPanel::press(CalculatorKey key)
{
    m_calculator.press(key);
    showCalculator();
    // A key can be clicked while the focus is elsewhere in the window; from then on typing goes to
    // the calculator.
    m_display->setFocus(Qt::OtherFocusReason);
}

void CalculatorPanel::showCalculator()
{
    const QString expression = inSeparator(QString::fromStdString(m_calculator.expression()));
    // A failure's text serves as the lookup key for its translation, so it must match the entry in
    // kMessages exactly. It skips inSeparator(), as a comma in a sentence is not a decimal
    // separator.
    const QString shown =
        m_calculator.failed()
            ? QCoreApplication::translate("Calculator", m_calculator.shown().c_str())
            : inSeparator(QString::fromStdString(m_calculator.shown()));
    m_display->setLines(expression, shown, m_calculator.failed());
    // What a screen reader says: both lines ("2 × 0,3 = 0,6"), but only the
    // operation while it waits for its second number ("2 ×").
    QString spoken = shown;
    if (m_calculator.awaitingOperand())
        spoken = expression;
    else if (!expression.isEmpty())
        spoken = expression + QLatin1Char(' ') + shown;
    updateAccessibleName(m_display, spoken);
}

void CalculatorPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(colours::kFace));
    const QRect title(0, 0, width(), kTitleHeight);
    p.fillRect(title, toQColor(Colour::ActiveCaption));
    p.setFont(arial(16, true));
    p.setPen(Qt::white);
    p.drawText(title.adjusted(kMargin + 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               calculatorTitle());
    p.setPen(frameColour());
    // A one pixel outline reaches one pixel beyond the rectangle's width and height, hence the -1
    // that keeps the right and bottom edges inside the panel.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace leverlab
