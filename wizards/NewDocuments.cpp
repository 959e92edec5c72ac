/*
 * Opens a new tab for each kind of document and fills its editor: a bare page, a Java applet
 * skeleton, nothing, or one empty line. noPreviewPage gives the lines shown for an item that has
 * no preview. Every new... function starts with CreateNewTab(true) and then works on the active
 * editor.
 */
#include "wizards/NewDocuments.h"

#include "app/TMainForm.h"
#include "editing/BarePage.h"
#include "platform/TSyntaxMemo.h"

QStringList javaFileLines()
{
    return {
        QStringLiteral("// Untitled1.java"),
        QString(),
        QStringLiteral("import java.applet.*;"),
        QStringLiteral("import java.awt.*;"),
        QString(),
        QStringLiteral("public class MyApplet extends Applet {"),
        QString(),
        QStringLiteral("}"),
    };
}

void newHtmlFile(TMainForm& form)
{
    form.CreateNewTab(true);
    AppendBarePage(*form.activeEditor());
}

void newJavaFile(TMainForm& form)
{
    form.CreateNewTab(true);
    platform::TSyntaxMemo* memo = form.activeEditor();
    // The eight adds run between beginUpdate and endUpdate and inside one Replace undo group, and
    // the two pairs close in the reverse order of opening.
    memo->Lines().beginUpdate();
    memo->beginUndoGroup(platform::UndoKind::Replace);
    for (const QString& line : javaFileLines())
        memo->Lines().add(line);
    memo->endUndoGroup();
    memo->Lines().endUpdate();
}

void newTextFile(TMainForm& form)
{
    form.CreateNewTab(true);
}

void newOneLineFile(TMainForm& form)
{
    form.CreateNewTab(true);
    // The tab gets a single empty line, whereas newTextFile leaves it as CreateNewTab made it.
    form.activeEditor()->Lines().add(QString());
}

QStringList noPreviewPage()
{
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("This item does not contain preview support!"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}
