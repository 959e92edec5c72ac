/*
 * Turns the argument list, program name excluded, into one Command kind and, for a check, the file
 * to check. usageText gives the matching help.
 */
#include "CommandLine.h"

Command parseCommandLine(const QStringList& arguments)
{
    Command command;
    if (arguments.isEmpty()) {
        command.kind = Command::Interactive;
    } else if (arguments.size() == 2 &&
               (arguments[0] == QLatin1String("-e") || arguments[0].startsWith(QLatin1String("-e,")))) {
        // The flag may carry a comma suffix. For example, "-e,X" followed by "a.html" checks
        // a.html. Three arguments match no branch and leave the default Usage.
        command.kind = Command::Check;
        command.file = arguments[1];
    } else if (arguments.size() == 1 && arguments[0] == QLatin1String("-1")) {
        command.kind = Command::ProgramOptions;
    } else if (arguments.size() == 1 && arguments[0] == QLatin1String("-2")) {
        command.kind = Command::HtmlConfiguration;
    } else if (arguments.size() == 1 && arguments[0] == QLatin1String("--register")) {
        command.kind = Command::Register;
    }
    // An empty FILE argument, as in -e "", leaves nothing to check, so the command becomes a usage
    // error.
    if (command.kind == Command::Check && command.file.isEmpty())
        command.kind = Command::Usage;
    return command;
}

QString usageText()
{
    return QStringLiteral("Usage: htmlval -e,TMainForm,43 FILE   check FILE, write its .val results file\n"
                          "       htmlval -1                     program options\n"
                          "       htmlval -2                     HTML configuration\n"
                          "       htmlval --register             register with Tavrel Edit where missing\n"
                          "       htmlval                        choose a page and check it\n");
}
