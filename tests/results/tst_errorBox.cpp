// The real error box for conversion errors of every kind of cell text, on a
// 1366 x 768 screen: it lies inside the screen, its OK button can be reached,
// and an ordinary text gives exactly the error's own message.
#include "core/number/textToNumber.h"
#include "tests/support/boxWatch.h"
#include "ui/application.h"
#include "ui/messageBoxes.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstring>
#include <string>

using namespace leverlab;
using leverlab::testing::BoxSeen;
using leverlab::testing::closeNextBox;

namespace {

// Whether the message stands in reading order on one line: the opening quote
// first, the quoted text after it, and the words after the closing quote left
// to right, whatever directions the quoted text holds.
bool inOrder(const QTextLine& line, const QString& message)
{
    const qsizetype after =
        message.size() - qsizetype(std::strlen("' is not a valid floating point value."));
    const qsizetype quoteAt = message.indexOf(QLatin1Char('\''));
    const qreal quote = line.cursorToX(int(quoteAt));
    for (qsizetype i = quoteAt + 1; i < after; ++i) {
        const qreal x = line.cursorToX(int(i));
        if (x < quote || x > line.cursorToX(int(after)))
            return false;
    }
    for (qsizetype i = after; i < message.size(); ++i) {
        if (line.cursorToX(int(i + 1)) <= line.cursorToX(int(i)))
            return false;
    }
    return true;
}

// The message in reading order both ways a label lays out plain text: as a
// text document, which finds the direction from the text (a selectable
// label), and painted in the widget's direction, left to right.
bool readsInOrder(const QString& message, const QFont& font)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(message);
    document.setTextWidth(1e7);
    document.documentLayout()->documentSize();
    const QTextBlock block = document.firstBlock();
    if (block.textDirection() != Qt::LeftToRight || !inOrder(block.layout()->lineAt(0), message))
        return false;

    QTextLayout painted(message, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    painted.setTextOption(option);
    painted.beginLayout();
    const QTextLine line = painted.createLine();
    painted.endLayout();
    return inOrder(line, message);
}

std::string repeated(std::string_view piece, std::size_t bytes)
{
    std::string out;
    while (out.size() < bytes)
        out += piece;
    return out;
}

} // namespace

class tst_errorBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fitsTheScreen_data();
    void fitsTheScreen();
};

void tst_errorBox::initTestCase()
{
    applyLook(*qApp);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
}

void tst_errorBox::fitsTheScreen_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("ordinary");
    QTest::newRow("ordinary") << QByteArray("1,2,3") << true;
    QTest::newRow("ordinary Cyrillic with spaces") << QByteArray("два и три") << true;
    QTest::newRow("1 MB of words and lines")
        << QByteArray::fromStdString(repeated("1234,5 678 \n", 1 << 20)) << false;
    QTest::newRow("very long single line")
        << QByteArray::fromStdString(std::string(200000, '9')) << false;
    QTest::newRow("wide characters")
        << QByteArray::fromStdString(repeated("\uFDFD\u4E00", 30000)) << false;
    QTest::newRow("NUL inside") << QByteArray("1\0"
                                              "2,5",
                                              5)
                                << false;
    QTest::newRow("right-to-left mark") << QByteArray("\u200F"
                                                      "1,5")
                                        << false;
    QTest::newRow("LRO and PDF") << QByteArray("\u202D"
                                               "1,5\u202C")
                                 << false;
    QTest::newRow("RLO left open") << QByteArray("\u202E"
                                                 "1,5")
                                   << false;
    QTest::newRow("Hebrew word") << QByteArray("\u05E9\u05DC\u05D5\u05DD 1") << false;
}

void tst_errorBox::fitsTheScreen()
{
    QFETCH(QByteArray, cell);
    QFETCH(bool, ordinary);

    const ConvertError error(cell.toStdString());
    const QString message = errorBoxMessage(error);
    if (ordinary)
        QCOMPARE(message, QString::fromUtf8(error.what()) + QLatin1Char('.'));
    else
        QVERIFY(message.endsWith(QLatin1String("' is not a valid floating point value.")));
    QVERIFY(!message.contains(QLatin1Char('\n')));

    // Read left to right as a whole, whatever directions the cell text holds.
    QVERIFY(!message.isRightToLeft());

    SystemMessageBoxes boxes;
    BoxSeen seen;
    closeNextBox(seen);
    boxes.showError(message);
    QVERIFY(seen.found);
    QCOMPARE(seen.text, message);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(seen.frame), qPrintable(QStringLiteral("box at %1,%2 %3 x %4")
                                                         .arg(seen.frame.x())
                                                         .arg(seen.frame.y())
                                                         .arg(seen.frame.width())
                                                         .arg(seen.frame.height())));
    // No word of the text is wider than the room the box gives it, so none is
    // cut off at the box's edge.
    const QFontMetrics metrics(seen.font);
    for (const QString& word : message.split(QLatin1Char(' '))) {
        QVERIFY2(metrics.horizontalAdvance(word) <= seen.textWidth,
                 qPrintable(QStringLiteral("a word %1 px wide in a text %2 px wide")
                                .arg(metrics.horizontalAdvance(word))
                                .arg(seen.textWidth)));
    }
    QVERIFY(readsInOrder(message, seen.font));
}

QTEST_MAIN(tst_errorBox)
#include "tst_errorBox.moc"
