// The title and procedure pages offscreen: their texts character for
// character, the text layout of the fixed-size labels, and the title page as
// drawn.
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "tests/support/windowSystem.h"
#include "ui/application.h"
#include "ui/languageChooser.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace leverlab;
using leverlab::testing::FakeSystem;
using leverlab::testing::installedFamily;

namespace {

const QStringList kProcedure = {
    u"Цель работы: убедиться в истинности правила моментов."_qs,
    u"Оборудование: рычаг на опоре, набор грузов."_qs,
    u"Размер деления на рычаге соответствует 0,1 м."_qs,
    u"Вес гири указан в Ньютонах."_qs,
    u"Ход работы:"_qs,
    u"1.Подвесить в левой и правой части рычага по одной гире."_qs,
    u"2.Если рычаг оказался не уравновешен, то изменить положение гирь или заменить гири."_qs,
    u"3.Записать результаты опыта в таблицу."_qs,
    u"4.Убедиться в равенстве моментов сил, действующих на левое и правое плечи рычага."_qs,
    u"5.Произвести не менее трех опытов."_qs,
    u"6.Выяснить условия при которых рычаг будет находиться в равновесии с использованием понятия момента силы."_qs,
    u"7.Произвести несколько опытов, располагая на каждом плече рычага произвольное число гирь."_qs,
    u"8.Убедиться в истинности правила моментов."_qs,
    u"9.Ответить на контрольные вопросы."_qs,
};

// Question 7 spelt out: Latin F, H and L, Cyrillic "м" (U+043C).
const QStringList kQuestions = {
    u"1. Что называют рычагом?"_qs,
    u"2. Что называют точкой опоры рычага?"_qs,
    u"3. Что называют плечом рычага?"_qs,
    u"4. Какую линию называют линией действия силы?"_qs,
    u"5. Сформулируйте правило равновесия рычага."_qs,
    u"6. Сформулируйте правило моментов сил."_qs,
    u"7. F1=5H;  F2=2H;  L1=0,6\u043C;  L2=1,5\u043C;"_qs,
    u"    Находится ли рычаг в равновесии?"_qs,
};

bool isInk(QColor c)
{
    return c.lightness() < 160;
}

// Rows [top, top + height) of the image hold a pixel of ink.
bool hasInk(const QImage& image, int top, int height)
{
    for (int y = top; y < std::min(top + height, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

class tst_pagesLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void labels_data();
    void labels();
    void sizedToTextWhenShown_data();
    void sizedToTextWhenShown();
    void wrapping_data();
    void wrapping();
    void linesAsDrawn_data();
    void linesAsDrawn();
    void layoutRules_data();
    void layoutRules();
    void inert();

    void titlePageOrder();
    void shapeFrame();
    void illustrationFramed();
    void titlePicture();

private:
    FakeSystem* m_system = nullptr;
    LabWindow* m_form = nullptr;
};

void tst_pagesLayout::initTestCase()
{
    applyLook(*qApp);
}

void tst_pagesLayout::init()
{
    m_system = new FakeSystem;
    m_form = new LabWindow(m_system->services());
    m_form->show();
}

void tst_pagesLayout::cleanup()
{
    delete m_form;
    delete m_system;
}

void tst_pagesLayout::texts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");

    QTest::addRow("titleHeading title") << "titleHeading" << QStringList{u"Лабораторная работа"_qs};
    QTest::addRow("stepsHeading heading") << "stepsHeading" << QStringList{u"Ход работы:"_qs};
    QTest::addRow("stepsText procedure") << "stepsText" << kProcedure;
    QTest::addRow("questionsHeading heading")
        << "questionsHeading" << QStringList{u"Контрольные вопросы:"_qs};
    QTest::addRow("questionsText questions") << "questionsText" << kQuestions;
}

// Lines are separated by CR LF, with none after the last.
void tst_pagesLayout::texts()
{
    QFETCH(QString, label);
    QFETCH(QStringList, lines);

    auto* l = m_form->findChild<TextLabel*>(label);
    QVERIFY(l);
    const QStringList got = l->text().split(QStringLiteral("\r\n"));
    QCOMPARE(got.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(got[i], lines[i]);
    QCOMPARE(l->text(), lines.join(QStringLiteral("\r\n")));
    QVERIFY(!l->text().contains(QLatin1Char('&')));
}

void tst_pagesLayout::labels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("fixedSize"); // empty: sized to its text
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("italic");

    const QColor text = toQColor(Colour::WindowText);
    const QColor blue(0, 0, 255);
    QTest::addRow("titleHeading") << "titleHeading"
                                  << "titlePage" << QPoint(8, 8) << QSize() << text << false;
    QTest::addRow("stepsHeading") << "stepsHeading"
                                  << "procedureGroup" << QPoint(16, 16) << QSize() << blue << true;
    QTest::addRow("stepsText") << "stepsText"
                               << "procedureGroup" << QPoint(8, 56) << QSize(1185, 417) << text
                               << false;
    QTest::addRow("questionsHeading")
        << "questionsHeading"
        << "procedureGroup" << QPoint(16, 472) << QSize() << blue << true;
    QTest::addRow("questionsText")
        << "questionsText"
        << "procedureGroup" << QPoint(8, 504) << QSize(953, 217) << text << false;
}

// Arial at 24 px; a label sized to its text takes its one line's width and
// the font's height.
void tst_pagesLayout::labels()
{
    QFETCH(QString, label);
    QFETCH(QString, parent);
    QFETCH(QPoint, pos);
    QFETCH(QSize, fixedSize);
    QFETCH(QColor, colour);
    QFETCH(bool, italic);

    auto* l = m_form->findChild<TextLabel*>(label);
    QVERIFY(l);
    QVERIFY(m_form->findChild<QWidget*>(parent)->isAncestorOf(l));
    QCOMPARE(l->pos(), pos);
    QCOMPARE(l->font().family(), QStringLiteral("Arial"));
    QCOMPARE(l->font().pixelSize(), 24);
    QCOMPARE(l->font().italic(), italic);
    QVERIFY(!l->font().bold());
    QCOMPARE(QFontInfo(l->font()).family(), installedFamily(QStringLiteral("Arial")));
    QCOMPARE(l->colour(), colour);

    const QFontMetrics fm(l->font());
    QCOMPARE(fm.height(), 27);
    // Its page is not open: a label sized to its text is measured when asked.
    l->fitToText();
    if (fixedSize.isEmpty())
        QCOMPARE(l->size(), QSize(fm.horizontalAdvance(l->text()), fm.height()));
    else
        QCOMPARE(l->size(), fixedSize);
    // "Лабораторная работа" is 243 px wide in the unhinted advances of
    // FreeType; Windows' text output rounds every glyph's advance to whole
    // pixels, which may take up to 3 px off the line.
    if (label == QLatin1String("titleHeading")) {
#ifdef Q_OS_WIN
        QVERIFY2(qAbs(l->width() - 243) <= 3, qPrintable(QString::number(l->width())));
        QCOMPARE(l->height(), 27);
#else
        QCOMPARE(l->size(), QSize(243, 27));
#endif
    }
}

void tst_pagesLayout::sizedToTextWhenShown_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<bool>(
        "changedWhileClosed"); // its page opened once, then its text and font changed

    QTest::addRow("stepsHeading") << "stepsHeading"
                                  << "procedurePageButton" << false;
    QTest::addRow("stepsHeading, changed while closed") << "stepsHeading"
                                                        << "procedurePageButton" << true;
    QTest::addRow("questionsHeading, changed while closed") << "questionsHeading"
                                                            << "procedurePageButton" << true;
    QTest::addRow("statusLabel") << "statusLabel"
                                 << "experimentPageButton" << false;
}

// A label sized to its text on a page not open has its size when the page
// opens, to the pupil and to a screen reader, after any change of its text or
// font while the page was closed.
void tst_pagesLayout::sizedToTextWhenShown()
{
    QFETCH(QString, label);
    QFETCH(QString, pageButton);
    QFETCH(bool, changedWhileClosed);

    auto* l = m_form->findChild<TextLabel*>(label);
    auto* open = m_form->findChild<QPushButton*>(pageButton);
    QVERIFY(l && open);
    if (changedWhileClosed) {
        QTest::mouseClick(open, Qt::LeftButton);
        QTest::mouseClick(named::titlePageButton(*m_form), Qt::LeftButton);
        QFont font = l->font();
        font.setPixelSize(30);
        l->setFont(font);
        l->setText(l->text() + QStringLiteral(" и ещё"));
    }
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(l->isVisible());
    const QFontMetrics fm(l->font());
    const QSize fitted(fm.horizontalAdvance(l->text()), fm.height());
    QCOMPARE(l->size(), fitted);
    QCOMPARE(QAccessible::queryAccessibleInterface(l)->rect(),
             QRect(l->mapToGlobal(QPoint(0, 0)), fitted));
    const QImage shot = m_form->grab(QRect(l->mapTo(m_form, QPoint(0, 0)), fitted)).toImage();
    QVERIFY(hasInk(shot, 0, fitted.height()));
}

void tst_pagesLayout::wrapping_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("expected");

    QStringList procedure = kProcedure;
    const QString step6 = procedure[10];
    const qsizetype cut = step6.indexOf(u" момента силы."_qs);
    procedure[10] = step6.left(cut);
    procedure.insert(11, u"момента силы."_qs);
    QTest::addRow("procedure text: step 6 wraps after \"понятия\"") << "stepsText" << procedure;
    QTest::addRow("questions: none wraps") << "questionsText" << kQuestions;
}

void tst_pagesLayout::wrapping()
{
    QFETCH(QString, label);
    QFETCH(QStringList, expected);

    auto* l = m_form->findChild<TextLabel*>(label);
    const QStringList lines = l->lines();
    QCOMPARE(lines, expected);
    const QFontMetrics fm(l->font());
    for (const QString& line : lines)
        QVERIFY2(fm.horizontalAdvance(line) <= l->width(), qPrintable(line));
    // Nothing is cut off at the bottom.
    QVERIFY(lines.size() * fm.height() <= l->height());
}

void tst_pagesLayout::linesAsDrawn_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lines");
    QTest::addRow("procedure text, 15 lines") << "stepsText" << 15;
    QTest::addRow("questions, 8 lines") << "questionsText" << 8;
}

// Every line is drawn in its own band of 27 px from the top, and the bands
// below the last line stay empty.
void tst_pagesLayout::linesAsDrawn()
{
    QFETCH(QString, label);
    QFETCH(int, lines);

    QTest::mouseClick(named::procedurePageButton(*m_form), Qt::LeftButton);
    auto* l = m_form->findChild<TextLabel*>(label);
    const QImage shot = m_form->grab(QRect(l->mapTo(m_form, QPoint(0, 0)), l->size())).toImage();
    for (int i = 0; i < lines; ++i)
        QVERIFY2(hasInk(shot, 27 * i, 27), qPrintable(QString::number(i + 1)));
    QVERIFY(!hasInk(shot, 27 * lines, shot.height()));

    if (label == QLatin1String("questionsText")) {
        // The four blanks at the start of the last question are drawn.
        const int blanks = QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("    "));
        const QImage last = shot.copy(0, 27 * 7, shot.width(), 27);
        QVERIFY(!hasInk(last.copy(0, 0, blanks, 27), 0, 27));
        QVERIFY(hasInk(last.copy(blanks, 0, 20, 27), 0, 27));
    }
}

void tst_pagesLayout::layoutRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthInWords"); // label width: that many "word " fit
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("CR LF and LF break lines") << "a\r\nb\nc" << 10 << QStringList{"a", "b", "c"};
    QTest::addRow("empty lines stay") << "a\r\n\r\nb" << 10 << QStringList{"a", "", "b"};
    QTest::addRow("break before the first word that no longer fits")
        << "word word word word" << 2 << QStringList{"word word", "word word"};
    QTest::addRow("leading blanks stay") << "    word" << 10 << QStringList{"    word"};
    QTest::addRow("inner blanks stay") << "word  word" << 10 << QStringList{"word  word"};
    QTest::addRow("a word wider than the label stands alone")
        << "wordwordwordword word" << 2 << QStringList{"wordwordwordword", "word"};
}

void tst_pagesLayout::layoutRules()
{
    QFETCH(QString, text);
    QFETCH(int, widthInWords);
    QFETCH(QStringList, expected);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(QStringLiteral("word ").repeated(widthInWords));
    QCOMPARE(layoutLines(text, font, width, true), expected);
}

// Nothing on the two pages takes the focus or reacts to the mouse, apart
// from the chooser of the language on the title page.
void tst_pagesLayout::inert()
{
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    for (QPushButton* pageButton :
         {named::titlePageButton(*m_form), named::procedurePageButton(*m_form)}) {
        QTest::mouseClick(pageButton, Qt::LeftButton);
        PagePanel* page = pageButton == named::titlePageButton(*m_form)
                              ? named::titlePage(*m_form)
                              : named::procedurePage(*m_form);
        const QImage before = m_form->grab().toImage();
        const auto controls = page->client()->findChildren<QWidget*>();
        QVERIFY(!controls.isEmpty());
        for (QWidget* w : controls) {
            // The chooser and its parts (its list is a window of its own).
            bool inChooser = false;
            for (QObject* o = w; o && !inChooser; o = o->parent())
                inChooser = o == named::languageChooser(*m_form);
            if (inChooser)
                continue;
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
            QCOMPARE(QApplication::focusWidget(), pageButton);
        }
        QCOMPARE(m_form->grab().toImage(), before);
    }
}

void tst_pagesLayout::titlePageOrder()
{
    QCOMPARE(named::titleHeading(*m_form)->parentWidget(), named::titlePage(*m_form)->client());
    QCOMPARE(named::titleGroup(*m_form)->parentWidget(), named::titlePage(*m_form)->client());
    QCOMPARE(named::titleGroup(*m_form)->geometry(), QRect(8, 48, 977, 385));
    QVERIFY(named::titleGroup(*m_form)->title().isEmpty());
    const QList<QWidget*> expected{named::illustrationFrame(*m_form), named::titlePicture(*m_form),
                                   named::illustration(*m_form)};
    QCOMPARE(named::titleGroup(*m_form)->findChildren<QWidget*>(), expected);
    QCOMPARE(named::illustrationFrame(*m_form)->geometry(), QRect(80, 8, 247, 160));
    QCOMPARE(named::titlePicture(*m_form)->geometry(), QRect(352, 18, 355, 80));
    QCOMPARE(named::illustration(*m_form)->geometry(), QRect(85, 13, 237, 150));
    QCOMPARE(named::titlePicture(*m_form)->picture().size(), QSize(355, 80));
    QCOMPARE(named::illustration(*m_form)->picture().size(), QSize(237, 150));
    QVERIFY(named::titlePicture(*m_form)->transparent());
    QVERIFY(!named::illustration(*m_form)->transparent());
}

// The title page as drawn over the window's white after "Заставка", in
// coordinates of the panel.
static QImage titlePage(LabWindow& f)
{
    QTest::mouseClick(named::procedurePageButton(f), Qt::LeftButton);
    QTest::mouseClick(named::titlePageButton(f), Qt::LeftButton);
    return f.grab(named::titlePage(f)->geometry()).toImage();
}

static QRect inPanel(LabWindow& f, QWidget* w)
{
    return QRect(w->mapTo(named::titlePage(f), QPoint(0, 0)), w->size());
}

void tst_pagesLayout::shapeFrame()
{
    const QImage page = titlePage(*m_form);
    const QRect shape = inPanel(*m_form, named::illustrationFrame(*m_form));
    const QColor caption = toQColor(Colour::ActiveCaption);
    QVERIFY(caption != Qt::white);
    for (int x = shape.left(); x <= shape.right(); ++x) {
        QCOMPARE(page.pixelColor(x, shape.top()), caption);
        QCOMPARE(page.pixelColor(x, shape.bottom()), caption);
    }
    for (int y = shape.top(); y <= shape.bottom(); ++y) {
        QCOMPARE(page.pixelColor(shape.left(), y), caption);
        QCOMPARE(page.pixelColor(shape.right(), y), caption);
    }
    // A one-pixel line: the next pixels in are white on every side.
    const QRect inside = shape.adjusted(1, 1, -1, -1);
    QCOMPARE(page.pixelColor(inside.left(), inside.center().y()), QColor(Qt::white));
    QCOMPARE(page.pixelColor(inside.right(), inside.center().y()), QColor(Qt::white));
    QCOMPARE(page.pixelColor(inside.center().x(), inside.top()), QColor(Qt::white));
    QCOMPARE(page.pixelColor(inside.center().x(), inside.bottom()), QColor(Qt::white));
}

// illustration stands opaque inside the frame, 5 px in from it on every side.
void tst_pagesLayout::illustrationFramed()
{
    const QImage page = titlePage(*m_form);
    const QRect shape = inPanel(*m_form, named::illustrationFrame(*m_form));
    const QRect picture = inPanel(*m_form, named::illustration(*m_form));
    // 5 px in from the shape's edge: its line, then white up to the picture.
    QCOMPARE(picture, shape.adjusted(5, 5, -5, -5));
    const QRect inside = shape.adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!picture.contains(x, y))
                QVERIFY2(page.pixelColor(x, y) == Qt::white,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    // Drawn as it is, black included.
    const QImage expected =
        named::illustration(*m_form)->picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(page.copy(picture).convertToFormat(QImage::Format_RGB32), expected);
}

// The title picture's letters stand over the white page; everything around
// them leaves the page showing.
void tst_pagesLayout::titlePicture()
{
    const QImage page = titlePage(*m_form);
    const QRect box = inPanel(*m_form, named::titlePicture(*m_form));
    const QImage picture =
        named::titlePicture(*m_form)->picture().convertToFormat(QImage::Format_ARGB32);
    int letters = 0;
    int bluish = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QColor drawn = page.pixelColor(box.left() + x, box.top() + y);
            const QRgb source = picture.pixel(x, y);
            const bool leftOut = qAlpha(source) == 0 || (source & 0x00FFFFFFu) == 0;
            if (leftOut) {
                QVERIFY2(drawn == Qt::white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                continue;
            }
            ++letters;
            if (drawn != Qt::white && drawn.blue() > drawn.red() + 40 &&
                drawn.blue() > drawn.green())
                ++bluish;
        }
    }
    // Two lines of heavy letters cover a good part of the box, and they are blue.
    QVERIFY2(letters > box.width() * box.height() / 6, qPrintable(QString::number(letters)));
    QVERIFY2(bluish > letters * 3 / 4,
             qPrintable(QStringLiteral("%1 of %2").arg(bluish).arg(letters)));
}

QTEST_MAIN(tst_pagesLayout)
#include "tst_pagesLayout.moc"
