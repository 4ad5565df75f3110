/*
 * Turns the program's arguments into a decision, either to open the window or to print something
 * and end, and needs no application object for it. answerCommandLine decodes argv, lets
 * readCommandLine decide and then does the printing; readCommandLine prints nothing itself and
 * puts its texts and exit status into the answer. The parser, the help summary and the search for
 * a wrong argument take their spellings from the same option entries. The answers come in Russian
 * or English by the system's language, whatever --language says.
 */
#include "app/commandLine.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <algorithm>
#include <cstdio>

namespace leverlab {

namespace {

constexpr auto kProgramName = "leverlab";

// Names are kept without dashes, as QCommandLineOption wants them; spellings adds the dashes. A
// new option must also be added to the parser and to the lists in isOptionSpelling and helpText,
// and one that takes a value needs the special handling --language has there and in
// readCommandLine.
struct OptionText
{
    QStringList names;
    const char* russian;
    const char* english;
};

const OptionText& helpOption()
{
    static const OptionText option{{QStringLiteral("h"), QStringLiteral("help")},
                                   "Показать список параметров и выйти.",
                                   "Show a summary of the options and exit."};
    return option;
}

const OptionText& versionOption()
{
    static const OptionText option{{QStringLiteral("v"), QStringLiteral("version")},
                                   "Показать версию программы и выйти.",
                                   "Show the program's version and exit."};
    return option;
}

// Returns the same object on each call; isOptionSpelling and helpText rely on that when they
// recognise this option by its address.
const OptionText& languageOption()
{
    static const OptionText option{{QStringLiteral("language")},
                                   "Язык лабораторной работы (ru, en, uk, kk); без параметра — "
                                   "язык системы, где он есть, иначе русский.",
                                   "The lab's language (ru, en, uk, kk); without it the "
                                   "system's where the lab has it, else Russian."};
    return option;
}

// Both versions of a text must carry the same %1 and %2 marks, because callers fill them in after
// the choice.
QString text(MessageLanguage language, const char* russian, const char* english)
{
    return QString::fromUtf8(language == MessageLanguage::Russian ? russian : english);
}

// "-h, --help": the spellings of an option as the summary lists them.
QString spellings(const OptionText& option)
{
    QStringList out;
    for (const QString& name : option.names)
        out << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    // isOptionSpelling splits the result at this same separator, so the two must change together.
    return out.join(QStringLiteral(", "));
}

// An argument quoted on one line: control characters (a line break among
// them) show as "?".
QString quoted(QString argument, MessageLanguage language)
{
    for (QChar& c : argument) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    return language == MessageLanguage::Russian ? QStringLiteral("«%1»").arg(argument)
                                                : QStringLiteral("'%1'").arg(argument);
}

// True for an argument written exactly as the help lists an option, or for --language with its
// value attached. "--language=en" passes but "--languages" does not, because the "=" belongs to
// the compared prefix; the value itself is not examined.
bool isOptionSpelling(const QString& argument)
{
    for (const OptionText* option : std::initializer_list<const OptionText*>{
             &helpOption(), &versionOption(), &languageOption()}) {
        for (const QString& spelling : spellings(*option).split(QStringLiteral(", "))) {
            if (argument == spelling ||
                (option == &languageOption() && argument.startsWith(spelling + QLatin1Char('='))))
                return true;
        }
    }
    return false;
}

// Writes text to the standard output or error. On Windows the program has no
// console of its own: started from a console window with nothing redirected,
// it writes into the console of the program that started it, in its wide
// characters; redirected, into the file or pipe it was given.
void print(const QString& text, std::FILE* stream)
{
#ifdef Q_OS_WIN
    HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    // AttachConsole fails with "access denied" when the process already has a console, as on a
    // second print, so that counts as success.
    if ((handle == nullptr || handle == INVALID_HANDLE_VALUE) &&
        (AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED)) {
        // A program of the window subsystem gets no handles from the console it
        // attaches to: its output device is opened by name.
        handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    }
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console, which tells it from a file or pipe. It needs read
    // access, so CONOUT$ is opened for reading as well as writing.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()),
                      &written, nullptr);
        return;
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

// Only the first of the user's languages counts: English followed by Russian gives English, and so
// does an empty list.
MessageLanguage systemMessageLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Russian
               ? MessageLanguage::Russian
               : MessageLanguage::English;
}

QString helpText(MessageLanguage language)
{
    QString out =
        text(language, "Использование: %1 [параметр]\n", "Usage: %1 [option]\n")
            .arg(QLatin1String(kProgramName)) +
        text(language, "Лабораторная работа по физике: проверка правила равновесия рычага.\n",
             "Virtual physics lab: the rule of moments on a lever.\n") +
        QLatin1Char('\n') + text(language, "Параметры:\n", "Options:\n");
    const OptionText* options[] = {&helpOption(), &versionOption(), &languageOption()};
    const auto spelt = [](const OptionText& option) {
        return &option == &languageOption() ? spellings(option) + QStringLiteral(" CODE")
                                            : spellings(option);
    };
    // The widest entry sets the column: "--language CODE" has 15 characters, so each entry is
    // padded to 17 and "-h, --help", with 10, gets seven spaces after it.
    qsizetype width = 0;
    for (const OptionText* option : options)
        width = std::max(width, spelt(*option).size());
    for (const OptionText* option : options)
        out += QStringLiteral("  ") + spelt(*option).leftJustified(width + 2) +
               text(language, option->russian, option->english) + QLatin1Char('\n');
    return out;
}

CommandLineAnswer readCommandLine(const QStringList& arguments, MessageLanguage language)
{
    QCommandLineParser parser;
    // "-platform" is one unknown option, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(helpOption().names);
    const QCommandLineOption version(versionOption().names);
    const QCommandLineOption languageCode(languageOption().names, QString(),
                                          QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(languageCode);

    CommandLineAnswer answer;
    // parse only reports failure, where process would print and exit by itself. Positional
    // arguments are no error to the parser, so they are tested separately.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // The first argument the program does not take, as it was typed.
        // Everything after "--" is an argument, whatever it looks like.
        QString wrong;
        bool optionsEnded = false;
        bool valueNext = false; // the code after --language
        // For "--language en extra" the first argument sets valueNext, "en" is passed over as its
        // value, and "extra" is the one reported.
        for (const QString& argument : arguments.mid(1)) {
            if (valueNext) {
                valueNext = false;
            } else if (!optionsEnded && argument == QLatin1String("--")) {
                optionsEnded = true;
            } else if (!optionsEnded && argument == QLatin1String("--language")) {
                valueNext = true;
            } else if (optionsEnded || !isOptionSpelling(argument)) {
                wrong = argument;
                break;
            }
        }
        // A lone "-" and whatever follows "--" are called arguments, not options: "-- --help"
        // gives "unexpected argument", "--foo" gives "unknown option".
        const bool option =
            !optionsEnded && wrong.startsWith(QLatin1Char('-')) && wrong != QLatin1String("-");
        answer.openWindow = false;
        answer.exitStatus = 2;
        // Each part is filled in before the parts are joined, so a "%1" typed by the user is
        // printed as it stands.
        answer.standardError =
            QLatin1String(kProgramName) + QStringLiteral(": ") +
            (option ? text(language, "неизвестный параметр %1", "unknown option %1")
                    : text(language, "лишний аргумент %1", "unexpected argument %1"))
                .arg(quoted(wrong, language)) +
            text(language, "; список параметров: %1 --help\n", "; see %1 --help\n")
                .arg(QLatin1String(kProgramName));
        return answer;
    }
    // The code is passed on without a check against the languages the lab has.
    answer.language = parser.value(languageCode);
    // --help wins when --version is given too; for both the exit status stays 0.
    if (parser.isSet(help)) {
        answer.openWindow = false;
        answer.standardOutput = helpText(language);
    } else if (parser.isSet(version)) {
        answer.openWindow = false;
        answer.standardOutput = QStringLiteral("%1 %2\n").arg(QLatin1String(kProgramName),
                                                              QStringLiteral(LEVERLAB_VERSION));
    }
    return answer;
}

void setProgramIdentity()
{
    // These setters are static, so they work before the application object is made.
    QCoreApplication::setApplicationName(QLatin1String(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEVERLAB_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.leverlab.Leverlab"));
}

QString unknownLanguageLine(const QString& code, const QStringList& available,
                            MessageLanguage language)
{
    // Both marks are filled in one call, so a "%2" inside the code is not replaced by the list of
    // languages.
    return QLatin1String(kProgramName) + QStringLiteral(": ") +
           text(language, "нет языка %1, лабораторная работа на русском; языки: %2\n",
                "no language %1, the lab speaks Russian; languages: %2\n")
               .arg(quoted(code, language), available.join(QStringLiteral(", ")));
}

void printError(const QString& line)
{
    print(line, stderr);
}

std::optional<int> answerCommandLine(int argc, char** argv, QString& language)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineAnswer answer = readCommandLine(arguments, systemMessageLanguage());
    if (!answer.standardOutput.isEmpty())
        print(answer.standardOutput, stdout);
    if (!answer.standardError.isEmpty())
        print(answer.standardError, stderr);
    // Set even when the program is to end; an empty result means that the start goes on.
    language = answer.language;
    if (answer.openWindow)
        return std::nullopt;
    return answer.exitStatus;
}

} // namespace leverlab
