/*
 * Reads a freedesktop desktop entry and starts its command. readDesktopCommand scans the file line
 * by line, keeps Type, Exec, Path and Name from the [Desktop Entry] group with their string
 * escapes undone, and hands Exec to splitExecLine, which applies the quoting and field codes.
 * startDesktopEntry then resolves a program named without a folder and passes program, arguments
 * and folder to startProgram.
 */
#include "platform/DesktopEntry.h"

#include "platform/Paths.h"
#include "platform/Process.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// The string escapes of a value: \s \n \t \r \\ (others stay for the Exec rules).
QString unescapeValue(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash ending the value has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // Unknown escapes keep both characters, so "a\$b" stays "a\$b" for splitExecLine to read.
        default: out += c; out += next; break;
        }
    }
    return out;
}

} // namespace

std::optional<QStringList> splitExecLine(const QString& exec, const QString& name, const QString& file)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool literal = false; // the word has quotes or characters of its own, not only field codes
    bool quoted = false;
    const auto endWord = [&] {
        // A field code standing alone as a word leaves no word behind.
        if (inWord && (literal || !word.isEmpty()))
            words << word;
        word.clear();
        inWord = literal = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()
                       && QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                word += exec[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            endWord();
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"')) {
            quoted = literal = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec[++i];
            // With name "Ed", "--title=%c" becomes "--title=Ed".
            if (code == QLatin1Char('%'))
                word += QLatin1Char('%');
            else if (code == QLatin1Char('c'))
                word += name;
            else if (code == QLatin1Char('k'))
                word += file;
            // %f %F %u %U %i and the old codes give nothing: no files are passed.
        } else {
            word += c;
            literal = true;
        }
    }
    // A quote left open means the line cannot be split.
    if (quoted)
        return std::nullopt;
    endWord();
    return words;
}

std::optional<DesktopCommand> readDesktopCommand(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString group, type, exec, folder, name;
    while (!file.atEnd()) {
        // A key met twice keeps its last value.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        // Keys before any group header, or in any other group, are skipped.
        if (group != QLatin1String("Desktop Entry"))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = unescapeValue(line.mid(equals + 1).trimmed());
        if (key == QLatin1String("Type"))
            type = value;
        else if (key == QLatin1String("Exec"))
            exec = value;
        else if (key == QLatin1String("Path"))
            folder = value;
        else if (key == QLatin1String("Name"))
            name = value;
    }
    if (type != QLatin1String("Application"))
        return std::nullopt;
    const auto words = splitExecLine(exec, name, QFileInfo(path).absoluteFilePath());
    // An empty Exec, or one of field codes only, leaves no program to start.
    if (!words || words->isEmpty())
        return std::nullopt;
    return DesktopCommand{words->first(), words->mid(1), folder};
}

bool startDesktopEntry(const QString& path)
{
    const auto command = readDesktopCommand(path);
    if (!command)
        return false;
    QString program = command->program;
    // A name with a slash is passed on as written.
    if (!program.contains(QLatin1Char('/'))) {
        const QString beside = QStandardPaths::findExecutable(program, {paths::programFolder()});
        // A program beside this one wins over one of the same name on the PATH.
        program = beside.isEmpty() ? QStandardPaths::findExecutable(program) : beside;
        if (program.isEmpty())
            return false;
    }
    return startProgram(program, command->arguments, command->workingFolder);
}

} // namespace platform
