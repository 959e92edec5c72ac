/*
 * Lists, opens and saves the template files of the main form's templates folder. templateNames
 * gives the file names found there, openTemplate reads one file into a new tab through
 * templateLines, and saveAsTemplate writes the active document through templateBytes and an atomic
 * write, then treats that document as the template file. Read, folder and write failures are each
 * reported with a beep and an error box.
 */
#include "wizards/Templates.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "app/TStatusBar.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "wizards/TemplateText.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

using platform::Prompts;

QStringList templateNames(const QString& dir)
{
    // A QDir with an empty path means the current directory, so an empty folder setting must give
    // no names instead.
    if (dir.isEmpty())
        return {};
    QDir folder(dir);
    folder.setNameFilters({QStringLiteral("*") + TemplateSuffix});
    folder.setFilter(QDir::Files | QDir::Hidden);
    // The pattern matches the extension in any case, as the templates folder
    // of a Windows installation holds "page.set" and "page.SET" alike.
    QStringList names = folder.entryList();
    // entryList's default order ignores case; QStringList::sort then re-sorts the names
    // case-sensitively.
    names.sort();
    return names;
}

bool openTemplate(TMainForm& form, const QString& path)
{
    const std::optional<QString> text = platform::readTextFile(path);
    if (!text) {
        Prompts::instance().beep();
        Prompts::instance().error(QStringLiteral("There was an error reading the template."));
        return false;
    }
    const QStringList lines = templateLines(*text);
    // The lines go into the active editor after CreateNewTab, inside one update bracket and one
    // undo group, so a single undo removes the whole template.
    form.CreateNewTab(true);
    platform::TSyntaxMemo* memo = form.activeEditor();
    memo->Lines().beginUpdate();
    memo->beginUndoGroup(platform::UndoKind::Replace);
    for (const QString& line : lines)
        memo->Lines().add(line);
    memo->endUndoGroup();
    memo->Lines().endUpdate();
    memo->SetFocus();
    return true;
}

void saveAsTemplate(TMainForm& form)
{
    DocumentTab* doc = form.activeDocument();
    if (!doc)
        return;
    Prompts& prompts = Prompts::instance();
    const QString dir = form.TemplatesDir;
    // The dialog opens in the templates folder; an empty result ends the save with nothing
    // written.
    const QString chosen = prompts.saveFile(QStringLiteral("Save as Template"), dir,
                                            QStringLiteral("Template Files|*.SET"), QString());
    if (chosen.isEmpty())
        return;
    // A bare name goes into the templates folder.
    const QString target = QDir::cleanPath(QDir(dir).absoluteFilePath(templateFileName(chosen)));
    // For example, templates folder "/t" and the name "page" give the target "/t/page.SET"; an
    // absolute name keeps its own folder, and that folder is the one created below.
    const QString folder = QFileInfo(target).absolutePath();
    // Both No and Cancel end the save and leave the existing template untouched.
    if (platform::pathExists(target)
        && prompts.message(Prompts::Kind::Confirmation, QStringLiteral("Template Exists, overwrite?"),
                           Prompts::Yes | Prompts::No | Prompts::Cancel)
               != Prompts::Yes)
        return;
    // The whole path is made: the default folder's parent may not exist yet either.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        prompts.beep();
        prompts.error(QStringLiteral("There was an error attempting to create the templates directory."));
        return;
    }
    // The editor's lines are copied out in order, so the file gets one CR LF line per editor line.
    platform::TSyntaxMemo* memo = doc->editor();
    QStringList lines;
    lines.reserve(memo->Lines().count());
    for (int i = 0; i < memo->Lines().count(); ++i)
        lines << memo->Lines().at(i);
    try {
        // writeFileAtomically reports failure by throwing FileError; its message is shown and the
        // document is left as it was.
        platform::writeFileAtomically(target, templateBytes(lines));
    } catch (const platform::FileError& e) {
        prompts.beep();
        prompts.error(e.message());
        return;
    }
    // From here on the document is that template file.
    form.statusPanels()->setPanelText(2, QString());
    // The modified flag and the clean state change only after a successful write; the caption then
    // shows the template's path.
    memo->setModified(false);
    doc->setClean(true);
    setCaption(form, doc, target);
}
