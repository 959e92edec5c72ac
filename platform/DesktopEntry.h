#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// What a desktop entry file (the freedesktop shortcut) starts: its program,
// the arguments and the folder to start in.
struct DesktopCommand {
    QString program;
    QStringList arguments;
    QString workingFolder;
    bool operator==(const DesktopCommand&) const = default;
};

// Splits an Exec value into words by the desktop entry rules: words apart at
// blanks, double quotes around a word with \" \` \$ \\ inside them, "%%" a
// percent sign, "%c" the entry's name, "%k" the file, the file and address
// codes dropped (nothing is passed). Nothing when quoting is unbalanced.
std::optional<QStringList> splitExecLine(const QString& exec, const QString& name = QString(),
                                         const QString& file = QString());

// The command of an application entry ([Desktop Entry], Type=Application,
// Exec). Nothing when the file cannot be read or holds no such command.
std::optional<DesktopCommand> readDesktopCommand(const QString& path);

// Starts the entry's command without a shell and without waiting. A program
// named without a folder is looked for beside this program first, then on the
// PATH. False when there is nothing to start or it could not be started.
bool startDesktopEntry(const QString& path);

} // namespace platform
