// The lab in each of its languages: which language it starts in, the chooser
// that switches the running lab, the texts the program builds at run time,
// and the numbers typed with the point or the comma.
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "ui/application.h"
#include "ui/calculatorPanel.h"
#include "ui/language.h"
#include "ui/languageChooser.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace leverlab;

namespace {

// What each language says where the program builds the text itself.
struct Said
{
    const char* code;
    const char* experimentButton;
    const char* balanced;
    const char* notBalanced;
    const char* holeL3With2N; // the hole's name for a screen reader
    const char* holeP2Empty;
    const char* forceHeading; // the table's heading of F1
    const char* correct;
    const char* scene;         // the scene's words: 2 N at L3, tilted left
    const char* calculatorDot; // 0,3 x 4 = as the calculator shows it
};

const Said kSaid[] = {
    {"ru", "Эксперимент", "Рычаг находится в равновесии", "Рычаг не уравновешен",
     "Отверстие L3, висит гиря 2 Н", "Отверстие P2, пусто", "F1, H", "Верно!",
     "Рычаг опущен влево. Висят: в отверстии L3 гиря 2 Н.", "1,2"},
    {"en", "Experiment", "The lever is in equilibrium", "The lever is not balanced",
     "Hole L3, a 2 N weight hangs there", "Hole R2, empty", "F1, N", "Correct!",
     "The lever is down on the left. Hanging: at hole L3 a weight of 2 N.", "1.2"},
    {"uk", "Експеримент", "Важіль перебуває в рівновазі", "Важіль не зрівноважений",
     "Отвір L3, висить тягарець 2 Н", "Отвір P2, порожній", "F1, Н", "Вірно!",
     "Важіль опущений ліворуч. Висять: в отворі L3 тягарець 2 Н.", "1,2"},
    {"kk", "Тәжірибе", "Иінтірек тепе-теңдікте", "Иінтірек теңгерілмеген",
     "L3 тесігі, 2 Н жүк ілулі", "P2 тесігі, бос", "F1, Н", "Дұрыс!",
     "Иінтірек солға төмен түскен. Ілулі: L3 тесігінде 2 Н жүк.", "1,2"},
};

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The strokes that type the text into the widget with the keyboard focus.
void typeText(const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.unicode()),
                            QString(c), Qt::NoModifier);
}

void chooseInChooser(LanguageChooser* chooser, const QString& code)
{
    const int index = chooser->findData(code);
    QVERIFY(index >= 0);
    chooser->setCurrentIndex(index);
    Q_EMIT chooser->activated(index);
}

} // namespace

class tst_languages : public QObject
{
    Q_OBJECT
public:
    // The application's error box, which a handler's error reaches.
    explicit tst_languages(testing::RecordingMessageBoxes& errorBox) : m_errorBox(errorBox) {}

private Q_SLOTS:
    void init() { setLanguage(QStringLiteral("ru")); }
    void cleanup()
    {
        m_form.reset();
        setLanguage(QStringLiteral("ru"));
    }

    void languagesPresent();
    void systemLanguage_data();
    void systemLanguage();
    void startsInItsLanguage_data();
    void startsInItsLanguage();
    void chooserSwitchesTheRunningLab();
    void pointAndComma_data();
    void pointAndComma();
    void checkErrorInTheLanguage_data();
    void checkErrorInTheLanguage();

private:
    LabWindow& openWindow()
    {
        m_form = std::make_unique<LabWindow>(m_system.services());
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            qFatal("the window is not exposed");
        return *m_form;
    }
    void typeIntoCell(int col, int row, const QString& text)
    {
        TextGrid* grid = named::resultsGrid(*m_form);
        const QRect r = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        typeText(text);
    }
    void hang(int newtons, Hole h)
    {
        m_form->experiment().lever().pickUp(newtons);
        m_form->experiment().lever().hang(h);
    }

    testing::RecordingMessageBoxes& m_errorBox;
    testing::FakeSystem m_system;
    std::unique_ptr<LabWindow> m_form;
};

void tst_languages::languagesPresent()
{
    QCOMPARE(availableLanguages(), (QStringList{"ru", "en", "kk", "uk"}));
    QCOMPARE(ownLanguageName(QStringLiteral("ru")), u("Русский"));
    QCOMPARE(ownLanguageName(QStringLiteral("en")), u("English"));
    QCOMPARE(ownLanguageName(QStringLiteral("uk")), u("Українська"));
    QCOMPARE(ownLanguageName(QStringLiteral("kk")), u("Қазақша"));
    // A code the lab does not have gives Russian.
    QVERIFY(setLanguage(QStringLiteral("en")));
    QVERIFY(!setLanguage(QStringLiteral("xx")));
    QCOMPARE(currentLanguage(), u("ru"));
}

void tst_languages::systemLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::newRow("Ukrainian in Ukraine") << QLocale(QLocale::Ukrainian).uiLanguages() << "uk";
    QTest::newRow("Kazakh in Kazakhstan") << QLocale(QLocale::Kazakh).uiLanguages() << "kk";
    QTest::newRow("English in Britain")
        << QLocale(QLocale::English, QLocale::UnitedKingdom).uiLanguages() << "en";
    QTest::newRow("Russian") << QLocale(QLocale::Russian).uiLanguages() << "ru";
    QTest::newRow("German: none the lab has") << QStringList{"de-DE", "de"} << "ru";
    QTest::newRow("German, then Kazakh") << QStringList{"de-DE", "kk_KZ"} << "kk";
    QTest::newRow("nothing said") << QStringList{} << "ru";
    QTest::newRow("a browser's tag in capitals") << QStringList{"EN-us"} << "en";
}

void tst_languages::systemLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(languageFor(preferred), language);
}

void tst_languages::startsInItsLanguage_data()
{
    QTest::addColumn<int>("said");
    for (int i = 0; i < int(std::size(kSaid)); ++i)
        QTest::newRow(kSaid[i].code) << i;
}

// Started in the language, every text the program builds at run time says it.
void tst_languages::startsInItsLanguage()
{
    QFETCH(int, said);
    const Said& s = kSaid[said];
    QVERIFY(setLanguage(QString::fromLatin1(s.code)));
    LabWindow& f = openWindow();
    QCOMPARE(named::experimentPageButton(f)->text(), u(s.experimentButton));
    QCOMPARE(named::languageChooser(f)->currentData().toString(), QString::fromLatin1(s.code));
    QCOMPARE(named::statusLabel(f)->text(), u(s.balanced));
    QCOMPARE(named::resultsGrid(f)->cell(1, 0), u(s.forceHeading));
    f.showPage(LabWindow::Page::Experiment);
    hang(2, Hole::L3);
    QCOMPARE(named::statusLabel(f)->text(), u(s.notBalanced));
    QCOMPARE(named::holeTarget(f, Hole::L3)->accessibleName(), u(s.holeL3With2N));
    QCOMPARE(named::holeTarget(f, Hole::P2)->accessibleName(), u(s.holeP2Empty));
    QCOMPARE(named::sceneSurface(f)->accessibleDescription(), u(s.scene));

    // The lab's own calculator writes the language's separator.
    m_system.calculator.found = false;
    f.launchCalculator();
    CalculatorPanel* panel = named::calculatorPanel(f);
    QVERIFY(panel);
    for (CalculatorKey k : {CalculatorKey::Digit0, CalculatorKey::Comma, CalculatorKey::Digit3,
                            CalculatorKey::Multiply, CalculatorKey::Digit4, CalculatorKey::Equals})
        panel->keyButton(k)->click();
    QCOMPARE(panel->display()->shown(), u(s.calculatorDot));
    QCOMPARE(panel->keyButton(CalculatorKey::Comma)->text(), u(s.calculatorDot).mid(1, 1));
    m_system.calculator.found = true;
}

// The chooser switches every page, the names screen readers read and the
// verdicts at once; the lever, the typed text and the verdicts stay, and
// back in Russian the window is as it was, to the pixel.
void tst_languages::chooserSwitchesTheRunningLab()
{
    LabWindow& f = openWindow();
    f.showPage(LabWindow::Page::Experiment);
    hang(2, Hole::L3);
    hang(3, Hole::P2);
    named::armsCheckBox(f)->setChecked(true);
    const QStringList cells{"2", "0,3", "3", "0,2", "0,6", "0,6"};
    for (int col = 1; col <= 6; ++col)
        typeIntoCell(col, 1, cells[col - 1]);
    typeIntoCell(1, 2, QStringLiteral("7"));
    f.experiment().checkRow(1);
    f.showPage(LabWindow::Page::Title);
    const QImage russian = f.grab().toImage();
    const QString russianTitle = f.windowTitle();

    chooseInChooser(named::languageChooser(f), QStringLiteral("en"));
    QCOMPARE(currentLanguage(), u("en"));
    QCOMPARE(named::titleHeading(f)->text(), u("Laboratory work"));
    QCOMPARE(named::titlePageButton(f)->text(), u("Title page"));
    QCOMPARE(named::closeButton(f)->accessibleDescription(), u("Close the program"));
    QCOMPARE(named::titlePicture(f)->accessibleName(),
             u("Checking the rule of equilibrium of a lever"));
    QCOMPARE(f.windowTitle(),
             u(" Checking the rule of equilibrium of a lever  (school physics lab)"));
    QVERIFY(named::stepsText(f)->text().startsWith(u("Aim: to verify the rule of moments.")));
    QCOMPARE(named::armsCheckBox(f)->text(), u("Show the lever's arms"));
    QCOMPARE(named::statusLabel(f)->text(), u("The lever is in equilibrium"));
    QCOMPARE(named::row1Verdict(f)->text(), u("Correct!"));
    QCOMPARE(named::checkRow1Button(f)->accessibleName(), u("Check. Correct!"));
    QCOMPARE(named::stockWeight(f, 2)->accessibleName(), u("Weight 2 N"));
    QCOMPARE(named::holeTarget(f, Hole::P2)->accessibleName(),
             u("Hole R2, a 3 N weight hangs there"));
    QCOMPARE(named::resultsGrid(f)->cell(5, 0), u("M1, N*m"));
    for (int col = 1; col <= 6; ++col)
        QCOMPARE(named::resultsGrid(f)->cell(col, 1), cells[col - 1]);
    QCOMPARE(named::resultsGrid(f)->cell(1, 2), u("7"));
    QVERIFY(named::armsCheckBox(f)->isChecked());
    QCOMPARE(weightAt(f.experiment().lever().state(), Hole::L3), 2);

    chooseInChooser(named::languageChooser(f), QStringLiteral("ru"));
    QCOMPARE(f.windowTitle(), russianTitle);
    QCOMPARE(f.grab().toImage(), russian);
}

void tst_languages::pointAndComma_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("l1");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("Russian, the point typed becomes the comma") << "ru"
                                                                << "0.3"
                                                                << "0,3" << u("Верно!");
    QTest::newRow("Russian, the comma") << "ru"
                                        << "0,3"
                                        << "0,3" << u("Верно!");
    QTest::newRow("English, the point") << "en"
                                        << "0.3"
                                        << "0.3"
                                        << "Correct!";
    QTest::newRow("English, the comma as in Russian") << "en"
                                                      << "0,3"
                                                      << "0,3"
                                                      << "Correct!";
    QTest::newRow("Ukrainian, the point typed becomes the comma") << "uk"
                                                                  << "0.3"
                                                                  << "0,3" << u("Вірно!");
}

// The same row is the same verdict in every language; the key filter lets
// the point through where the language writes it.
void tst_languages::pointAndComma()
{
    QFETCH(QString, code);
    QFETCH(QString, l1);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QVERIFY(setLanguage(code));
    LabWindow& f = openWindow();
    f.showPage(LabWindow::Page::Experiment);
    hang(2, Hole::L3);
    hang(3, Hole::P2);
    const QStringList cells{"2", l1, "3", "0,2", "0,6", "0,6"};
    for (int col = 1; col <= 6; ++col)
        typeIntoCell(col, 1, cells[col - 1]);
    QCOMPARE(named::resultsGrid(f)->cell(2, 1), typed);
    f.experiment().checkRow(1);
    QCOMPARE(named::row1Verdict(f)->text(), verdict);
    QVERIFY(m_system.boxes.messages.isEmpty());
    QVERIFY(m_errorBox.errors.isEmpty());
}

void tst_languages::checkErrorInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("error");
    QTest::newRow("Russian: the check's own words")
        << "ru"
        << "'2,,3' is not a valid floating point value.";
    QTest::newRow("English") << "en"
                             << "'2,,3' is not a valid floating point value.";
    QTest::newRow("Ukrainian") << "uk" << u("«2,,3» не є правильним дійсним числом.");
    QTest::newRow("Kazakh") << "kk" << u("«2,,3» жарамды бөлшек сан емес.");
}

// A cell that is no number: the error box in the language.
void tst_languages::checkErrorInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, error);
    QVERIFY(setLanguage(code));
    LabWindow& f = openWindow();
    f.showPage(LabWindow::Page::Experiment);
    const QStringList cells{"2,,3", "0,3", "3", "0,2", "0,6", "0,6"};
    for (int col = 1; col <= 6; ++col)
        typeIntoCell(col, 1, cells[col - 1]);
    m_errorBox.errors.clear();
    QTest::mouseClick(named::checkRow1Button(f), Qt::LeftButton);
    QCOMPARE(m_errorBox.errors, QStringList{error});
}

int main(int argc, char** argv)
{
    return testing::runUnderProgramApplication<tst_languages>(argc, argv);
}

#include "tst_languages.moc"
