/*
 * Checks how the command line is answered at two levels: by calling readCommandLine and helpText
 * inside the test, and by starting the built program as a child process and reading its exit code
 * and streams. The help text is also held against the manual pages, where two parsers bring both
 * sources to the same list of spelling and text pairs so that they can be compared directly. Most
 * tests are table driven: a _data slot fills the rows and the slot of the same name runs once for
 * each. The child process tests set up the environment themselves, so the caller's display and
 * language settings do not decide the result.
 */
#include "app/commandLine.h"
#include "ui/messageBoxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace leverlab;

namespace {

using Rows = QList<QPair<QString, QString>>;

// The option lines of a summary: "  -h, --help     Show ..." as (spellings, text).
Rows helpOptions(const QString& help)
{
    Rows rows;
    // Drops what stands before the first blank line, the usage part; all that follows it is read
    // as options, so a further paragraph added to the help would show up here as extra rows.
    const QString options = help.section(QStringLiteral("\n\n"), 1);
    // mid(1) leaves out the heading above the options.
    const QStringList lines = options.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    for (const QString& line : lines) {
        // Two or more spaces part the columns, so the single space in "-h, --help" keeps the
        // spellings together. A double space inside the text would cut it short, since only the
        // first two parts are used.
        const QStringList parts = line.trimmed().split(QRegularExpression(QStringLiteral(" {2,}")));
        // value() gives an empty string for a missing part, so a line without a text fails in the
        // comparison and not by an index out of range.
        rows.append({parts.value(0), parts.value(1)});
    }
    return rows;
}

// The options of a manual page: each ".TP" entry of its options section, the
// spellings in the ".BR" line ("\-h" ", " "\-\-help": the pieces joined) and
// the text of the line after it.
Rows manualPageOptions(const QString& page, const QString& section)
{
    Rows rows;
    QStringList lines = page.split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(QStringLiteral(".SH ") + section);
    // A missing section leaves start at -1 and the result empty. The bound i + 2 keeps both lines
    // read after ".TP" inside the page.
    for (qsizetype i = start + 1; start >= 0 && i + 2 < lines.size(); ++i) {
        // The next section ends the options; entries of later sections that also use ".TP" must
        // not be counted.
        if (lines[i].startsWith(QLatin1String(".SH")))
            break;
        if (lines[i] != QLatin1String(".TP"))
            continue;
        QString names = lines[i + 1];
        names.remove(QRegularExpression(QStringLiteral("^\\.BR? ")));
        // The page writes its hyphens as "\-"; the help has plain ones. Only the spellings are
        // converted, so the text line must match the help character for character.
        names.replace(QLatin1String("\\-"), QLatin1String("-"));
        QString joined;
        // The quoted form is tried first so that the piece ", " keeps its space: "-h" ", "
        // "--help" is joined to -h, --help.
        const QRegularExpression piece(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
        for (const QRegularExpressionMatch& m : piece.globalMatch(names))
            joined += m.hasCaptured(1) ? m.captured(1) : m.captured(2);
        rows.append({joined, lines[i + 2]});
    }
    return rows;
}

// A file that cannot be opened gives the same empty string as an empty file, so the caller has to
// check for it.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs the private slots in the order declared. The names and types given to addColumn in
// a _data slot must agree with the QFETCH lines of its test.
class tst_commandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void manualPageStatesTheOptions_data();
    void manualPageStatesTheOptions();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
    void identityLeavesTheTitle();
    void languageOption_data();
    void languageOption();
};

// The rows fix the order of precedence: a wrong argument beats --help, the first wrong one is
// reported, and help beats version wherever it stands. Exit status 0 goes with an answer or the
// window, 2 with a wrong argument.
void tst_commandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("openWindow");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const QString en = helpText(MessageLanguage::English);
    const QString ru = helpText(MessageLanguage::Russian);
    const QString version = QStringLiteral("leverlab " LEVERLAB_VERSION "\n");
    QTest::newRow("nothing: the window") << QStringList() << false << true << 0 << ""
                                         << "";
    QTest::newRow("--help") << QStringList{"--help"} << false << false << 0 << en << "";
    QTest::newRow("-h, Russian") << QStringList{"-h"} << true << false << 0 << ru << "";
    QTest::newRow("--version") << QStringList{"--version"} << false << false << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << true << false << 0 << version << "";
    QTest::newRow("help before version")
        << QStringList{"--version", "--help"} << false << false << 0 << en << "";
    QTest::newRow("unknown option")
        << QStringList{"--fullscreen"} << false << false << 2 << ""
        << "leverlab: unknown option '--fullscreen'; see leverlab --help\n";
    QTest::newRow("unknown option, Russian")
        << QStringList{"--fullscreen"} << true << false << 2 << ""
        << "leverlab: неизвестный параметр «--fullscreen»; список параметров: leverlab --help\n";
    QTest::newRow("a single-dash word is one option")
        << QStringList{"-platform", "xcb"} << false << false << 2 << ""
        << "leverlab: unknown option '-platform'; see leverlab --help\n";
    QTest::newRow("the first wrong one after a right one")
        << QStringList{"--help", "-x", "--y"} << false << false << 2 << ""
        << "leverlab: unknown option '-x'; see leverlab --help\n";
    QTest::newRow("a value where none is taken")
        << QStringList{"--help=all"} << false << false << 2 << ""
        << "leverlab: unknown option '--help=all'; see leverlab --help\n";
    QTest::newRow("stray argument")
        << QStringList{"lesson.txt"} << false << false << 2 << ""
        << "leverlab: unexpected argument 'lesson.txt'; see leverlab --help\n";
    QTest::newRow("stray argument, Russian")
        << QStringList{"урок"} << true << false << 2 << ""
        << "leverlab: лишний аргумент «урок»; список параметров: leverlab --help\n";
    QTest::newRow("an option after -- is an argument")
        << QStringList{"--", "--help"} << false << false << 2 << ""
        << "leverlab: unexpected argument '--help'; see leverlab --help\n";
    // The line break and the tab each become "?", so an argument cannot spread the error over
    // several lines.
    QTest::newRow("a line break stays on one line")
        << QStringList{"--a\nb\tc"} << false << false << 2 << ""
        << "leverlab: unknown option '--a?b?c'; see leverlab --help\n";
}

void tst_commandLine::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("openWindow");
    QTest::addColumn<QString>("language");
    QTest::newRow("--language en") << QStringList{"--language", "en"} << true << "en";
    QTest::newRow("--language=kk") << QStringList{"--language=kk"} << true << "kk";
    QTest::newRow("a code the lab lacks still opens the window")
        << QStringList{"--language", "xx"} << true << "xx";
    QTest::newRow("without the code") << QStringList{"--language"} << false << "";
    QTest::newRow("none") << QStringList{} << true << "";
}

// The code is handed on as given; which languages there are is the
// program's to say (unknownLanguageLine).
void tst_commandLine::languageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, openWindow);
    QFETCH(QString, language);
    const CommandLineAnswer answer = readCommandLine(
        QStringList{QStringLiteral("leverlab")} + arguments, MessageLanguage::English);
    QCOMPARE(answer.openWindow, openWindow);
    // The language is compared only where the window opens; the empty value in the row without a
    // code is just a filler.
    if (openWindow)
        QCOMPARE(answer.language, language);
    // These checks do not depend on the row. The message must list the languages in the order
    // given here.
    const QStringList there{"ru", "en", "kk", "uk"};
    QCOMPARE(unknownLanguageLine(QStringLiteral("xx"), there, MessageLanguage::English),
             QStringLiteral("leverlab: no language 'xx', the lab speaks Russian; languages: ru, "
                            "en, kk, uk\n"));
    QCOMPARE(unknownLanguageLine(QStringLiteral("xx"), there, MessageLanguage::Russian),
             QString::fromUtf8("leverlab: нет языка «xx», лабораторная работа на русском; "
                               "языки: ru, en, kk, uk\n"));
}

void tst_commandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, russian);
    QFETCH(bool, openWindow);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // The program is named with its directory here, while the expected errors begin with plain
    // "leverlab:", so the path must not get into the messages.
    const CommandLineAnswer answer =
        readCommandLine(QStringList{QStringLiteral("/usr/bin/leverlab")} + arguments,
                        russian ? MessageLanguage::Russian : MessageLanguage::English);
    QCOMPARE(answer.openWindow, openWindow);
    QCOMPARE(answer.exitStatus, exitStatus);
    QCOMPARE(answer.standardOutput, output);
    QCOMPARE(answer.standardError, error);
}

void tst_commandLine::manualPageStatesTheOptions_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("russian");
    QTest::newRow("English") << "leverlab.1.in"
                             << "OPTIONS" << false;
    // The section name must equal the heading in the page, as the search is for the whole line.
    QTest::newRow("Russian") << "leverlab.ru.1.in"
                             << "ПАРАМЕТРЫ" << true;
}

void tst_commandLine::manualPageStatesTheOptions()
{
    QFETCH(QString, page);
    QFETCH(QString, section);
    QFETCH(bool, russian);
    const QString text = readFile(QStringLiteral(LEVERLAB_PACKAGING_DIR "/") + page);
    QVERIFY(!text.isEmpty());
    const Rows fromHelp =
        helpOptions(helpText(russian ? MessageLanguage::Russian : MessageLanguage::English));
    // Without this count two empty lists would compare equal and the test would pass with nothing
    // parsed. A new option needs the number raised as well as an entry in both pages.
    QCOMPARE(fromHelp.size(), 3);
    // Order, spellings and texts must all agree.
    QCOMPARE(manualPageOptions(text, section), fromHelp);
}

void tst_commandLine::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE set, NAME alone removed
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("outputStart");
    QTest::addColumn<int>("errorLines");

    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed for LANG
    // alone to choose the language.
    const QStringList noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                                "LC_ALL",  "LC_MESSAGES",     "LANG=C.UTF-8"};
    const QStringList russian{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                              "LC_ALL",  "LC_MESSAGES",     "LANG=ru_RU.UTF-8"};
    // The changes are applied in order, so DISPLAY is first removed and then set by the entry
    // appended here.
    const QStringList deadDisplay = noDisplay + QStringList{"DISPLAY=:65000"};
    const QStringList offscreen = noDisplay + QStringList{"QT_QPA_PLATFORM=offscreen"};
    QTest::newRow("--help, no display") << noDisplay << QStringList{"--help"} << 0 << "Usage:" << 0;
    QTest::newRow("--help, no display, Russian")
        << russian << QStringList{"--help"} << 0 << "Использование:" << 0;
    QTest::newRow("--help, a display that is not there")
        << deadDisplay << QStringList{"--help"} << 0 << "Usage:" << 0;
    QTest::newRow("--help, offscreen") << offscreen << QStringList{"--help"} << 0 << "Usage:" << 0;
    QTest::newRow("--version, no display")
        << noDisplay << QStringList{"--version"} << 0 << "leverlab " LEVERLAB_VERSION "\n"
        << 0;
    QTest::newRow("unknown option, no display")
        << noDisplay << QStringList{"--bogus"} << 2 << "" << 1;
    QTest::newRow("unknown option, offscreen")
        << offscreen << QStringList{"--bogus"} << 2 << "" << 1;
    QTest::newRow("stray argument, Russian") << russian << QStringList{"x"} << 2 << "" << 1;
    QTest::newRow("no option, no display: says so") << noDisplay << QStringList() << 1 << "" << 1;
}

void tst_commandLine::programAnswersWithoutDisplay()
{
#ifdef Q_OS_WIN
    QSKIP("Without a display is a state of an X11 or Wayland session; the Windows program "
          "always has its desktop, and its answers through a pipe are in the system's code "
          "page with CR LF line ends");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, outputStart);
    QFETCH(int, errorLines);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& change : environment) {
        // Split at the first "=", so "DISPLAY=:65000" sets DISPLAY to ":65000" and a value may
        // itself hold "=".
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        if (eq < 0)
            env.remove(change);
        else
            env.insert(change.left(eq), change.mid(eq + 1));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LEVERLAB_PROGRAM), arguments);
    // Also fails if the program could not be started, or if it stays running, as it would with a
    // window open.
    QVERIFY(program.waitForFinished(60000));
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const QString error = QString::fromUtf8(program.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitStatus);
    // An empty start stands for no output at all; startsWith alone would accept anything there.
    QVERIFY2(outputStart.isEmpty() ? output.isEmpty() : output.startsWith(outputStart),
             qPrintable(output));
    // Counts line ends, so an error line without its final newline counts as none.
    QCOMPARE(error.count(QLatin1Char('\n')), errorLines);
}

// The program's name, version and desktop entry go where Qt reads them; the
// title of the window and the boxes stays the file name's.
void tst_commandLine::identityLeavesTheTitle()
{
    // Must be read before setProgramIdentity, since the test is that the call leaves it unchanged.
    const QString title = applicationTitleText();
    setProgramIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("leverlab"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(LEVERLAB_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.leverlab.Leverlab"));
    QCOMPARE(applicationTitleText(), title);
    // This program's file name, not the application's name.
    QVERIFY(title.contains(QLatin1String("commandline"), Qt::CaseInsensitive));
}

// Creates a QCoreApplication only, so the test itself runs without a display.
QTEST_GUILESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"
