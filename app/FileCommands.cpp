/*
 * Implements the main window's file commands (open, insert, close, save, RTF export, print and the
 * exit check) in a FileCommands object that is a named child of the form. installFileCommands
 * creates that object, binds each command to one of its methods and sets the form's close query;
 * of() finds it again by object name. Saving goes through askSaveName for a new name and
 * writeDocument for the write, caption, clean flag and optional backup. recordRecent and
 * rememberFolder store the paths afterwards. Write errors pass to the caller, except for the
 * backup, printing and the saves during closeQuery.
 */
#include "app/FileCommands.h"

#include "app/CommandLine.h"
#include "app/DocumentFiles.h"
#include "app/DiskChanges.h"
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/FileTypes.h"
#include "app/PageTitle.h"
#include "app/RecentFiles.h"
#include "app/RtfWriter.h"
#include "app/SoundEvents.h"
#include "app/TMainForm.h"
#include "app/TSaveFiles.h"
#include "app/TStatusBar.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/MemoPrinting.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TextCodec.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

using platform::Prompts;

namespace {

Prompts& prompts()
{
    return Prompts::instance();
}

QString shownPath(const QString& path)
{
    return platform::displayFileName(path);
}

// Saving under the name of a file another tab shows: that tab's text would
// no longer be what the file holds.
bool confirmSaveOverOpenDocument(const QString& path)
{
    // Returns true only on an explicit Yes; any other answer declines the save.
    return prompts().message(Prompts::Kind::Warning,
                             shownPath(path)
                                 + QStringLiteral("\n\nThis file is open in another tab. Saving replaces it with this "
                                                  "document, and that tab will offer to reload it.\n\nSave anyway?"),
                             Prompts::Yes | Prompts::No)
        == Prompts::Yes;
}

QString backupFailedMessage(const QString& path, const QString& error)
{
    // Shown after the document itself has been written, so the message reports the save and the
    // backup error together.
    return shownPath(path) + QStringLiteral(" has been saved, but its backup copy could not be written.\n\n") + error;
}

} // namespace

// Parented to the form, so it is deleted with the form; the object name is what of() searches for.
FileCommands::FileCommands(TMainForm& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("FileCommands"));
}

FileCommands* FileCommands::of(TMainForm& form)
{
    // Only direct children are searched; the result is null when installFileCommands was never run
    // on this form.
    return form.findChild<FileCommands*>(QStringLiteral("FileCommands"), Qt::FindDirectChildrenOnly);
}

// --- Opening ----------------------------------------------------------------

QString FileCommands::chooseFileToOpen()
{
    const QString filter = openFilter(readFileTypesForOpen());
    // DocumentsDir is replaced on every open by the Saving/SaveHTML setting, so the dialog starts
    // in that folder.
    m_form.DocumentsDir = readConfig(QStringLiteral("Saving"), QStringLiteral("SaveHTML"));
    const QString name = prompts().openFile(QStringLiteral("Tavrel Edit"), m_form.DocumentsDir, filter);
    // An empty name means the dialog was cancelled, and callers treat an empty result as nothing
    // to do.
    if (name.isEmpty())
        return QString();
    const QFileInfo info(name);
    // No write bit at all is the read-only attribute; a file the user cannot write is as good as one.
    const bool readOnly = !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))
        || !info.isWritable();
    // A file that does not exist skips the warning. A read-only one needs an explicit Yes, and any
    // other answer returns empty as if cancelled.
    if (info.exists() && readOnly) {
        prompts().beep();
        const auto answer = prompts().message(
            Prompts::Kind::Warning,
            QStringLiteral("File: ") + name + QStringLiteral(" is read-only, do you still want to open?\n")
                + QStringLiteral("Note: If you do open this file, you may get errors when saving."),
            Prompts::Yes | Prompts::No);
        if (answer != Prompts::Yes)
            return QString();
    }
    return name;
}

void FileCommands::Open()
{
    const QString name = chooseFileToOpen();
    if (name.isEmpty())
        return;
    // From here on the long form of the name is used for matching open tabs, opening, and the
    // recent list.
    const QString full = longPathName(name);
    // When this returns true, an existing tab has dealt with the file, and no new tab, recent
    // entry, sound or menu update follows.
    if (revertToOpenDocument(m_form, full))
        return;
    // The tab is prepared once the file is certain to be opened, so no empty tab is left behind.
    openIntoTab(m_form, full, false);
    recordRecent(full);
    playSoundEvent(m_form, m_form.Sounds.openDoc);
    m_form.UpdateMainMenu();
}

// Inserts the chosen file's decoded text into the active editor, first creating a tab when there
// is none.
void FileCommands::Insert()
{
    const QString name = chooseFileToOpen();
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        prompts().beep();
        prompts().error(QStringLiteral("There was an error opening file: [") + name + QStringLiteral("]"));
        return;
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open gets the same message as a failed open.
    if (file.error() != QFileDevice::NoError) {
        prompts().beep();
        prompts().error(QStringLiteral("There was an error opening file: [") + name + QStringLiteral("]"));
        return;
    }
    if (m_form.PageControl1->count() == 0)
        m_form.CreateNewTab(true);
    platform::TSyntaxMemo* memo = m_form.activeEditor();
    if (!memo)
        return;
    // Only the text of the decode result is used.
    QString text = platform::decodeText(bytes).text;
    // Every line of the file ends in a break, as it lands at the caret.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        text += QLatin1Char('\n');
    // The replacement is bracketed by beginUpdate and endUpdate so the lines change as one update.
    memo->Lines().beginUpdate();
    memo->ReplaceSelection(text);
    memo->Lines().endUpdate();
    memo->SetFocus();
}

// --- Closing ----------------------------------------------------------------

void FileCommands::Close()
{
    DocumentTab* doc = m_form.activeDocument();
    if (!doc)
        return;
    // No closes without saving. Yes saves first and keeps the tab open when Save returns false,
    // e.g. when the save dialog was cancelled.
    if (!doc->isClean()) {
        const auto answer = prompts().message(
            Prompts::Kind::Information, captionOf(m_form, doc) + QStringLiteral(" has changed, do you wish to save?"),
            Prompts::Yes | Prompts::No | Prompts::Cancel);
        if (answer == Prompts::Cancel)
            return;
        // A save that did not happen keeps the document open.
        if (answer == Prompts::Yes && !Save())
            return;
    }
    m_form.CloseTab(m_form.PageControl1->indexOf(doc));
}

void FileCommands::CloseAll()
{
    QTabWidget* tabs = m_form.PageControl1;
    // The loop runs at most as many rounds as there were tabs at the start, so it cannot run past
    // that count even if a round leaves the tab count unchanged. Cancel or a failed save stops it
    // and leaves the remaining tabs open.
    const int rounds = tabs->count();
    for (int round = 0; round < rounds && tabs->count() > 0; ++round) {
        // Each round closes the current tab; a tab that is not a changed document closes without a
        // question.
        const int index = tabs->currentIndex();
        if (DocumentTab* doc = m_form.activeDocument(); doc && !doc->isClean()) {
            const auto answer = prompts().message(
                Prompts::Kind::Information,
                captionOf(m_form, doc) + QStringLiteral(" has changed, do you wish to save?"),
                Prompts::Yes | Prompts::No | Prompts::Cancel);
            if (answer == Prompts::Cancel)
                break;
            if (answer == Prompts::Yes && !Save())
                break;
        }
        // E.g. closing index 3 of four tabs leaves three, and qMin(3, 2) selects the new last tab;
        // closing index 1 selects the tab that moved into index 1.
        m_form.CloseTab(index);
        // The next tab follows, or the previous one when fewer than two are left.
        if (tabs->count() >= 2)
            tabs->setCurrentIndex(qMin(index, tabs->count() - 1));
        else if (tabs->count() == 1)
            tabs->setCurrentIndex(0);
        // Focus moves to the new active editor after every round except the last planned one.
        if (round + 1 < rounds)
            if (platform::TSyntaxMemo* memo = m_form.activeEditor())
                memo->SetFocus();
    }
    m_form.UpdateMainMenu();
}

// --- Saving -----------------------------------------------------------------

QString FileCommands::askSaveName(DocumentTab* doc)
{
    bool exists = false;
    // readFileTypesForSave sets exists, which chooses the filter and whether the default extension
    // comes from the stored types or is HTML.
    const FileTypeValues values = readFileTypesForSave(exists);
    const QString filter = saveFilter(exists, values);
    const QString ext = exists ? defaultDocumentExtension(values) : QStringLiteral("HTML");
    QString suggestion;
    // With SmartSave on, which it is when the key is absent, the suggested name comes from
    // pageTitleSuggestion on the document's text.
    if (readConfig(QStringLiteral("Saving"), QStringLiteral("SmartSave"), SettingTrue) == SettingTrue)
        suggestion = pageTitleSuggestion(doc->editor()->Lines().text());
    // The dialog adds the default document type before it asks about
    // replacing a file, so the question is about the file written.
    const QString name =
        prompts().saveFile(QStringLiteral("Save Current Document"), m_form.DocumentsDir, filter, suggestion, ext);
    if (name.isEmpty())
        return QString();
    const QString full = longPathName(name);
    // doc itself is left out of the search. When another tab shows the file and the user declines,
    // the result is empty, which callers treat as cancelled.
    if (tabWithFile(m_form, full, doc) >= 0 && !confirmSaveOverOpenDocument(full))
        return QString();
    return full;
}

void FileCommands::writeDocument(DocumentTab* doc, const QString& path, const QString& backupExt)
{
    platform::TSyntaxMemo* memo = doc->editor();
    // saveToFile is not caught here, so a failed write leaves the caption and the clean and
    // modified flags untouched and reaches the caller.
    doc->saveToFile(path);
    // The document is saved from here on, whatever becomes of its backup.
    setCaption(m_form, doc, platform::displayFileName(path));
    memo->setModified(false);
    m_form.statusPanels()->setPanelText(2, QString());
    doc->setClean(true);
    // The backup copy sits beside the document it backs up.
    if (backupExt.isEmpty())
        return;
    // Only a backup failure is caught, and it becomes a warning, because the document has already
    // been written.
    try {
        // The backup is the memo's lines written to the path with the extension appended, e.g.
        // "page.html" with ".BAK" gives "page.html.BAK".
        memo->Lines().saveToFile(path + backupExt);
    } catch (const std::exception& e) {
        prompts().warning(backupFailedMessage(path, QString::fromUtf8(e.what())));
    }
}

void FileCommands::recordRecent(const QString& path)
{
    // The list is stored as UTF-8 text: a name that is not UTF-8 could not come back from it.
    if (platform::encodeFileName(path) != path.toUtf8())
        return;
    // Nothing is recorded when the form has no RecentFiles component.
    if (RecentFiles* recent = RecentFiles::of(m_form))
        recent->AddFilesToRecentFileMenu(path);
}

// Stores the folder of path under Directories/Documents, also under Saving/SaveHTML when
// documentsSetting is true, and makes it the form's DocumentsDir.
void FileCommands::rememberFolder(const QString& path, bool documentsSetting)
{
    const QString folder = QFileInfo(path).absolutePath();
    WriteSetting(ConfigurationKey, QStringLiteral("Directories"), SettingKind::String, folder, QStringLiteral("Documents"));
    if (documentsSetting)
        WriteSetting(ConfigurationKey, QStringLiteral("Saving"), SettingKind::String, folder, QStringLiteral("SaveHTML"));
    m_form.DocumentsDir = folder;
}

// An unsaved caption asks for a name and writes without a backup. A saved document is written to
// its file with the configured backup extension once mayOverwrite allows it. That second path
// stores the folder under Saving/SaveHTML whether or not SaveDirsEnabled is set.
bool FileCommands::saveDocument(DocumentTab* doc)
{
    const QString caption = captionOf(m_form, doc);
    if (isUnsavedCaption(caption)) {
        const QString full = askSaveName(doc);
        if (full.isEmpty())
            return false;
        writeDocument(doc, full, QString());
        if (m_form.SaveDirsEnabled)
            rememberFolder(full, true);
        recordRecent(full);
        return true;
    }
    const QString path = documentFile(m_form, doc);
    if (!mayOverwrite(m_form, doc, path))
        return false;
    writeDocument(doc, path, m_form.BackupEnabled ? backupExtension() : QString());
    recordRecent(path);
    const QString folder = QFileInfo(path).absolutePath();
    m_form.DocumentsDir = folder;
    WriteSetting(ConfigurationKey, QStringLiteral("Saving"), SettingKind::String, folder, QStringLiteral("SaveHTML"));
    return true;
}

// Returns false when there is no active document or when the save did not happen; Close and
// CloseAll stop on false.
bool FileCommands::Save()
{
    DocumentTab* doc = m_form.activeDocument();
    return doc && saveDocument(doc);
}

bool FileCommands::SaveAs()
{
    DocumentTab* doc = m_form.activeDocument();
    if (!doc)
        return false;
    const QString full = askSaveName(doc);
    if (full.isEmpty())
        return false;
    // Save As backs up with the fixed ".BAK" rather than backupExtension(), and it does not add
    // the name to the recent list.
    writeDocument(doc, full, m_form.BackupEnabled ? QStringLiteral(".BAK") : QString());
    if (m_form.SaveDirsEnabled)
        rememberFolder(full, false);
    return true;
}

// Saves each changed document in tab order. An unsaved one is confirmed first, then named. No,
// Cancel, a cancelled name or a refused overwrite each skip only that tab. New documents get the
// backup extension too.
void FileCommands::SaveAll()
{
    const QString backupExt = m_form.BackupEnabled ? backupExtension() : QString();
    for (int i = 0; i < m_form.PageControl1->count(); ++i) {
        DocumentTab* doc = m_form.documentAt(i);
        if (!doc || doc->isClean())
            continue;
        const QString caption = captionOf(m_form, doc);
        if (isUnsavedCaption(caption)) {
            const auto answer = prompts().message(
                Prompts::Kind::Confirmation,
                caption + QStringLiteral(" has not been saved, would you like to save it?"),
                Prompts::Yes | Prompts::No | Prompts::Cancel);
            if (answer != Prompts::Yes)
                continue;
            const QString full = askSaveName(doc);
            if (full.isEmpty())
                continue;
            writeDocument(doc, full, backupExt);
            if (m_form.SaveDirsEnabled)
                rememberFolder(full, false);
            recordRecent(full);
        } else {
            const QString path = documentFile(m_form, doc);
            if (!mayOverwrite(m_form, doc, path))
                continue;
            writeDocument(doc, path, backupExt);
            recordRecent(path);
        }
    }
}

// Exports the active editor as RTF to the chosen name; the document's own file, caption and clean
// state are not touched.
void FileCommands::SaveAsRtf()
{
    platform::TSyntaxMemo* memo = m_form.activeEditor();
    if (!memo)
        return;
    // The dialog adds ".rtf" to a name without an extension before it asks about replacing a file.
    const QString name = prompts().saveFile(QStringLiteral("Save as RTF"), m_form.DocumentsDir,
                                            QStringLiteral("RTF File|*.RTF"), QString(), QStringLiteral("rtf"));
    if (name.isEmpty())
        return;
    platform::writeFileAtomically(name, documentRtf(*memo));
}

void FileCommands::Print()
{
    // Tabs exist but the current one is not a document, so an error is shown instead of doing
    // nothing.
    if (m_form.PageControl1->count() > 0 && !m_form.activeDocument()) {
        prompts().beep();
        prompts().error(QStringLiteral("Select a page with HTML code on, you cannot print when viewing the browser."));
        return;
    }
    DocumentTab* doc = m_form.activeDocument();
    if (!doc)
        return;
    if (doc->editor()->Lines().text().isEmpty()) {
        prompts().beep();
        prompts().error(
            QStringLiteral("There is no text in the current page, select a page which has some HTML code on."));
        return;
    }
    // Any exception from reading the options or printing becomes one generic error message.
    try {
        // Each option is on only when its Print setting equals SettingTrue.
        const auto on = [](const char* name) {
            return readConfig(QStringLiteral("Print"), QString::fromLatin1(name)) == SettingTrue;
        };
        platform::PrintOptions options;
        options.wrapLines = on("WrapLines");
        options.lineNumbers = on("PrintLineNo");
        options.title = on("PrintTitle");
        options.date = on("PrintDate");
        options.pageNumbers = on("PrintPageNo");
        platform::printMemo(*doc->editor(), options, captionOf(m_form, doc));
    } catch (...) {
        prompts().beep();
        prompts().error(QStringLiteral("An error occured when trying to print the current page."));
    }
}

// --- Exit -------------------------------------------------------------------

bool FileCommands::closeQuery()
{
    // Returns whether the program may close. Changed documents are collected from the last tab to
    // the first, so the dialog's entries and its selection indexes follow that order.
    QTabWidget* tabs = m_form.PageControl1;
    QList<DocumentTab*> changed;
    for (int i = tabs->count() - 1; i >= 0; --i)
        if (DocumentTab* doc = m_form.documentAt(i); doc && !doc->isClean())
            changed << doc;
    if (changed.isEmpty())
        return true;

    QStringList captions;
    for (DocumentTab* doc : changed)
        captions << captionOf(m_form, doc);
    TSaveFiles dialog(captions, &m_form);
    dialog.exec();
    // Cancel keeps the program open, No lets it close without saving anything, and Yes goes on to
    // save the selected documents.
    switch (dialog.answer()) {
    case TSaveFiles::Cancel: return false;
    case TSaveFiles::No: return true;
    case TSaveFiles::Yes: break;
    }
    // Deselected documents are left unsaved; the selected ones are saved, and a
    // save that does not happen keeps the program open.
    const QList<bool> selected = dialog.selection();
    // Walks from the last tab down, so closing a clean tab does not shift the indexes still to be
    // visited; clean tabs are closed along the way.
    for (int i = tabs->count() - 1; i >= 0; --i) {
        DocumentTab* doc = m_form.documentAt(i);
        if (!doc)
            continue;
        if (doc->isClean()) {
            m_form.CloseTab(i);
            continue;
        }
        // The document's position in changed maps it to its selection entry. A document missing
        // from that list, or deselected, is skipped and stays open unsaved.
        const int entry = changed.indexOf(doc);
        if (entry < 0 || !selected.value(entry))
            continue;
        // The document is made current before saving so the user sees which one is being saved.
        tabs->setCurrentWidget(doc);
        bool saved = false;
        // guarded reports any exception itself. A throw or a save that did not happen keeps the
        // program open.
        if (!guarded(&m_form, [&] { saved = saveDocument(doc); }) || !saved)
            return false;
    }
    return true;
}

// --- Installation -----------------------------------------------------------

void installFileCommands(TMainForm& form)
{
    // Parented to the form, so it lives as long as the form, which lets the lambdas below capture
    // it as a raw pointer.
    auto* files = new FileCommands(form);
    MainCommands& c = form.commands();
    // Several commands share one action, e.g. FileOpen, EdOpen and BtnOpen all call Open; the
    // results of Save and SaveAs are dropped here.
    for (Cmd cmd : {Cmd::FileOpen, Cmd::EdOpen, Cmd::BtnOpen})
        c.bind(cmd, [files] { files->Open(); });
    c.bind(Cmd::FileInsert, [files] { files->Insert(); });
    for (Cmd cmd : {Cmd::FileClose, Cmd::EdClose})
        c.bind(cmd, [files] { files->Close(); });
    for (Cmd cmd : {Cmd::FileCloseAll, Cmd::EdCloseAll})
        c.bind(cmd, [files] { files->CloseAll(); });
    for (Cmd cmd : {Cmd::FileSave, Cmd::EdSave, Cmd::BtnSave})
        c.bind(cmd, [files] { files->Save(); });
    c.bind(Cmd::FileSaveAs, [files] { files->SaveAs(); });
    for (Cmd cmd : {Cmd::EdSaveAll, Cmd::BtnSaveAll})
        c.bind(cmd, [files] { files->SaveAll(); });
    c.bind(Cmd::FileSaveRTF, [files] { files->SaveAsRtf(); });
    for (Cmd cmd : {Cmd::FilePrint, Cmd::BtnPrint})
        c.bind(cmd, [files] { files->Print(); });
    form.setCloseQuery([files] { return files->closeQuery(); });
    // Disk change handling is installed together with the file commands, after they are bound.
    installDiskChanges(form);
}
