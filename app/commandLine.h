#pragma once
// The program's command line, read before the application object exists and
// before the display is touched: --help and --version answer without a
// display; anything else the program does not know ends it with status 2.

#include <QString>
#include <QStringList>

#include <optional>

namespace leverlab {

// Which language the command line answers in: Russian where the user's
// language is Russian, English everywhere else.
enum class MessageLanguage
{
    Russian,
    English
};

MessageLanguage systemMessageLanguage();

// What the command line asks the program to do.
struct CommandLineAnswer
{
    bool openWindow = true;
    QString language; // the code of --language, empty without it
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
};

// arguments as the program got them, its own name first.
CommandLineAnswer readCommandLine(const QStringList& arguments, MessageLanguage language);

// The summary of the options that --help prints.
QString helpText(MessageLanguage language);

// The program's name, version and desktop entry, where Qt and the desktop
// read them. The application's display name stays unset, so the title of the
// window and the boxes is the program's own.
void setProgramIdentity();

// The line on standard error for a --language code the lab does not have,
// naming the languages there are (Russian is spoken instead).
QString unknownLanguageLine(const QString& code, const QStringList& available,
                            MessageLanguage language);

// Reads argv, prints what it asks for, and gives the exit status when the
// program is to end at once; `language` gets the code of --language.
std::optional<int> answerCommandLine(int argc, char** argv, QString& language);

// Prints one line to standard error, as the answers are printed.
void printError(const QString& line);

} // namespace leverlab
