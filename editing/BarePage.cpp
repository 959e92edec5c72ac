/*
 * Supplies the bare HTML page skeleton and appends it to an editor, taking the lines from
 * barehtml.html when that file exists and from builtInBarePage otherwise.
 */
#include "editing/BarePage.h"

#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextCodec.h"
#include "platform/TSyntaxMemo.h"

#include <QFile>
#include <QFileInfo>

QStringList builtInBarePage()
{
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("   <TITLE>Enter your title here</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("   <H1>Enter a title here</H1>"),
        QStringLiteral("   Add the information for your page here."),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

void AppendBarePage(platform::TSyntaxMemo& editor)
{
    const QString path = platform::paths::dataFile(QStringLiteral("barehtml.html"));
    QStringList lines = builtInBarePage();
    if (QFileInfo::exists(path)) {
        QFile file(path);
        // An unreadable file returns before the editor is touched, so it leaves no undo step and
        // does not set the Modified flag.
        if (!file.open(QIODevice::ReadOnly)) {
            platform::Prompts::instance().beep();
            platform::Prompts::instance().error(QStringLiteral("There was an error opening the barehtml.html file."));
            return;
        }
        // Read line by line: a final line break does not make an empty last line.
        QString text = platform::convertLineBreaks(platform::decodeText(file.readAll()).text, platform::LineBreak::LF);
        // An existing but empty file clears the built-in lines, so nothing is appended, yet the
        // editor is still marked modified.
        lines.clear();
        if (!text.isEmpty()) {
            // E.g. "a\nb\n" becomes the two lines "a" and "b", while "a\n\n" keeps one empty last
            // line.
            if (text.endsWith(u'\n'))
                text.chop(1);
            lines = text.split(u'\n');
        }
    }
    // The update bracket encloses the undo group, so all the added lines repaint once and undo as
    // one Replace step.
    editor.Lines().beginUpdate();
    editor.beginUndoGroup(platform::UndoKind::Replace);
    for (const QString& line : lines)
        editor.Lines().add(line);
    editor.endUndoGroup();
    editor.setModified(true);
    editor.Lines().endUpdate();
}
