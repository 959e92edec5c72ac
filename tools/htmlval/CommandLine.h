#pragma once

#include <QString>
#include <QStringList>

struct Command {
    enum Kind { Check, ProgramOptions, HtmlConfiguration, Register, Interactive, Usage };
    Kind kind = Usage;
    QString file; // for Check
};

// "-e[,anything] FILE" checks FILE (the editor passes "-e,TMainForm,43");
// "-1" and "-2" open the option screens; "--register" registers the program
// with the editor; no arguments asks for a page. Anything else is a usage error.
// `arguments` excludes the program name.
Command parseCommandLine(const QStringList& arguments);

QString usageText();
