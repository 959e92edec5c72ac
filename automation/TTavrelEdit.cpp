/*
 * Carries out the automation methods on the main window. invoke lets only one dialog-opening
 * method run at a time and hands every call to run. run dispatches by table identifier to helpers,
 * so its case numbers must match the identifiers in the method table. The helpers reach the editor
 * or a tab through activeEditor, tabAt and documentAt, which raise platform::Error when nothing
 * fits. A result is a QString, an int, or an empty QVariant for methods that return nothing.
 */
#include "automation/TTavrelEdit.h"

#include "app/CommandLine.h"
#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/FileCommands.h"
#include "app/PageTitle.h"
#include "app/RecentFiles.h"
#include "app/RtfWriter.h"
#include "app/TMainForm.h"
#include "app/TStatusBar.h"
#include "automation/MethodTable.h"
#include "automation/TextEdits.h"
#include "editing/BarePage.h"
#include "editing/TextSearch.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "platform/Version.h"
#include "preview/BrowserList.h"
#include "validation/GoToPosition.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabWidget>

using platform::Error;
using platform::FileError;

namespace {

// The same texts that toText gives for booleans.
const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");

Error noDocument()
{
    return Error(QStringLiteral("NoDocument"), QStringLiteral("There is no active document."));
}

Error notSupported(const QString& name)
{
    return Error(QStringLiteral("NotSupported"), name + QStringLiteral(" is not supported."));
}

Error outOfRange(const QString& what)
{
    return Error(QStringLiteral("ERangeError"), what + QStringLiteral(" is out of range."));
}

// One update of the editor's lines around a change: no repaint in between.
struct LinesUpdate {
    explicit LinesUpdate(platform::TSyntaxMemo& memo) : memo(memo) { memo.Lines().beginUpdate(); }
    ~LinesUpdate() { memo.Lines().endUpdate(); }
    platform::TSyntaxMemo& memo;
};

// Selecting start to start + length and replacing it covers both insertion and replacement: start
// 10 with length 0 inserts at offset 10.
void apply(platform::TSyntaxMemo& memo, const TextEdit& edit)
{
    LinesUpdate update(memo);
    memo.SetSelection(edit.start, edit.start + edit.length);
    memo.ReplaceSelection(edit.text);
}

// An extension is added only when the name has none: "page" becomes "page.rtf", while "page.txt"
// is kept as it is.
QString withExtension(const QString& name, const QString& extension)
{
    return QFileInfo(name).suffix().isEmpty() ? name + extension : name;
}

void requireName(const QString& name)
{
    if (name.isEmpty())
        throw FileError(QStringLiteral("Cannot create a file without a name."));
}

} // namespace

platform::TSyntaxMemo& TTavrelEdit::activeEditor() const
{
    platform::TSyntaxMemo* memo = m_form.activeEditor();
    if (!memo)
        throw noDocument();
    return *memo;
}

// Valid indexes run from 0 to the tab count minus one, and the error message carries the bad
// index.
QWidget* TTavrelEdit::tabAt(int index) const
{
    if (index < 0 || index >= m_form.PageControl1->count())
        throw Error(QStringLiteral("EListError"), QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_form.PageControl1->widget(index);
}

DocumentTab& TTavrelEdit::documentAt(int index) const
{
    // The bounds check comes first, so a bad index reports EListError. An index in range whose tab
    // holds no document reports NoDocument.
    tabAt(index);
    DocumentTab* doc = m_form.documentAt(index);
    if (!doc)
        throw Error(QStringLiteral("NoDocument"), QStringLiteral("Tab %1 holds no document.").arg(index));
    return *doc;
}

// Identifier 15 (DOC_SaveAsRTF) writes without any prompt, so it is not listed.
bool TTavrelEdit::opensDialogs(int id)
{
    switch (id) {
    case 13: // DOC_SaveDocument: Save As for an untitled document, overwrite question
    case 14: // DOC_SaveAsDocument
    case 16: // DOC_SaveAsTemplate: overwrite question, error box
    case 17: // DOC_OpenFile: open dialog, "already open" question
        return true;
    default:
        return false;
    }
}

QVariant TTavrelEdit::invoke(const AutomationMethod& method, const QVariantList& a)
{
    // Other calls are served while a method's dialog waits for the user; one
    // that could open a dialog of its own is refused at once rather than
    // stacking dialogs and leaving its caller waiting.
    if (opensDialogs(method.id)) {
        // The flag is checked only for methods that open dialogs. All other calls run even while a
        // dialog waits.
        if (m_dialogMethodRunning)
            throw Error(QStringLiteral("Busy"),
                        QStringLiteral("The editor is waiting for the user to answer a dialog; try again later."));
        m_dialogMethodRunning = true;
        // The destructor clears the flag whether run returns or throws.
        struct Done {
            bool& running;
            ~Done() { running = false; }
        } done{m_dialogMethodRunning};
        return run(method, a);
    }
    return run(method, a);
}

QVariant TTavrelEdit::run(const AutomationMethod& method, const QVariantList& a)
{
    // Arguments arrive already converted by methodArguments, so these only unwrap them. Their
    // count matches the row's parameters, which the at() calls rely on.
    const auto text = [&](int i) { return a.at(i).toString(); };
    const auto number = [&](int i) { return a.at(i).toInt(); };
    switch (method.id) {
    case 1: return platform::fileVersion();
    case 2: return platform::paths::programPath();
    // Counts every tab, including the browser tab, and gives only 1 or 0.
    case 6: return m_form.PageControl1->count() > 0 ? 1 : 0;
    case 7: return numberOfDocsOpen();
    case 8: return currentDocPath();
    case 9: return m_form.DocumentsDir;
    case 10: return m_form.TemplatesDir;
    case 11: return m_form.GraphicsDir;
    case 12: setFocusTo(number(0)); break;
    case 13: saveDocument(false); break;
    case 14: saveDocument(true); break;
    case 15: saveAsRtf(text(0)); break;
    case 16: saveAsTemplate(text(0)); break;
    case 17: openFile(text(0), text(1)); break;
    case 18: return findText(text(0));
    case 19: throw notSupported(method.name);
    case 20: return pageTitleSuggestion(activeEditor().Lines().text());
    case 21: activeEditor().ReplaceSelection(text(0)); break;
    case 22: insertTitle(number(0), text(1)); break;
    case 23: AppendBarePage(activeEditor()); break;
    case 24: return tabText(number(0), false);
    case 25: return tabText(number(0), true);
    case 26: return activeEditor().SelStart();
    // The end is start plus length: start 5 with length 3 gives 8.
    case 27: { const auto& memo = activeEditor(); return memo.SelStart() + memo.SelLength(); }
    case 28: return activeEditor().SelLength();
    case 29: setCursorPosition(number(0), number(1)); break;
    case 30: setSelection(number(0), number(1)); break;
    case 31: insertAfterTag(number(0), QStringLiteral("<BODY>"), text(1)); break;
    case 32: insertAfterTag(number(0), QStringLiteral("</BODY>"), text(1)); break;
    case 33: insertAfterTag(number(0), QStringLiteral("<HEAD>"), text(1)); break;
    case 34: activeEditor().SelectAll(); break;
    case 35: throw notSupported(method.name);
    case 36: return browserList();
    case 37: return activeEditor().wordWrap() ? True : False;
    case 38: setAutoIndent(number(0)); break;
    default: throw notSupported(method.name);
    }
    return QVariant();
}

int TTavrelEdit::numberOfDocsOpen() const
{
    // The document tabs: the browser tab is no document.
    int documents = 0;
    // documentAt is null for a tab that holds no document, such as the browser tab.
    for (int i = 0; i < m_form.PageControl1->count(); ++i)
        if (m_form.documentAt(i))
            ++documents;
    return documents;
}

QString TTavrelEdit::currentDocPath() const
{
    // Gives an empty result when there is no active document or its caption marks it unsaved.
    DocumentTab* doc = m_form.activeDocument();
    if (!doc)
        return QString();
    const QString caption = captionOf(m_form, doc);
    if (isUnsavedCaption(caption))
        return QString();
    // Keeps the folder with its trailing slash: "/home/u/a.html" gives "/home/u/". A caption
    // without a slash gives an empty string, since lastIndexOf returns -1 and -1 + 1 is 0.
    return caption.left(caption.lastIndexOf(QLatin1Char('/')) + 1);
}

void TTavrelEdit::setFocusTo(int index)
{
    QWidget* tab = tabAt(index);
    // A tab chosen by a plug-in shows no preview: the switch is not announced.
    const QSignalBlocker quiet(m_form.PageControl1);
    m_form.PageControl1->setCurrentWidget(tab);
}

void TTavrelEdit::saveDocument(bool keepClean)
{
    DocumentTab* doc = m_form.activeDocument();
    if (!doc)
        throw noDocument();
    FileCommands* files = FileCommands::of(m_form);
    if (!files)
        throw notSupported(QStringLiteral("Saving"));
    if (!keepClean) {
        files->Save();
        return;
    }
    // Save As leaves the document's clean state as it was. The destructor restores it even when
    // SaveAs throws.
    const bool clean = doc->isClean();
    struct Restore {
        DocumentTab* doc;
        bool clean;
        ~Restore() { doc->setClean(clean); }
    } restore{doc, clean};
    files->SaveAs();
}

void TTavrelEdit::saveAsRtf(const QString& fileName)
{
    platform::TSyntaxMemo& memo = activeEditor();
    requireName(fileName);
    // The lines are held in one update while the RTF is produced and written.
    LinesUpdate update(memo);
    platform::writeFileAtomically(platform::fileOfGivenName(withExtension(fileName, QStringLiteral(".rtf"))),
                                  documentRtf(memo));
}

void TTavrelEdit::saveAsTemplate(const QString& fileName)
{
    platform::TSyntaxMemo& memo = activeEditor();
    DocumentTab* doc = m_form.activeDocument();
    requireName(fileName);
    // A name without a folder goes into the templates folder, where new documents look for templates.
    const QString name = withExtension(fileName, QStringLiteral(".SET"));
    // A relative name is resolved against TemplatesDir, and an absolute one is kept: "x" becomes
    // TemplatesDir/x.SET. cleanPath removes "." and ".." parts.
    const QString target = QDir::cleanPath(QDir(m_form.TemplatesDir).absoluteFilePath(name));
    auto& prompts = platform::Prompts::instance();
    if (QFileInfo::exists(target)) {
        const auto answer = prompts.message(platform::Prompts::Kind::Confirmation,
                                            QStringLiteral("Template Exists, overwrite?"),
                                            platform::Prompts::Yes | platform::Prompts::No | platform::Prompts::Cancel);
        // No and Cancel both end quietly, without an error to the caller.
        if (answer != platform::Prompts::Yes)
            return;
    }
    // The folder is created when missing. A failure is shown to the user and also thrown, so the
    // caller gets a FileError too.
    if (!QDir(m_form.TemplatesDir).exists() && !QDir().mkpath(m_form.TemplatesDir)) {
        const QString message = QStringLiteral("There was an error attempting to create the templates directory.");
        prompts.beep();
        prompts.error(message);
        throw FileError(message);
    }
    memo.Lines().saveToFile(target);
    // After saving, the document's caption is the template's path.
    m_form.statusPanels()->setPanelText(3, QString());
    setCaption(m_form, doc, target);
}

void TTavrelEdit::openFile(const QString& fileName, const QString& showDialog)
{
    QString name = fileName;
    // "true" in any case opens the dialog, and any other value uses fileName. An empty name, or an
    // empty choice from the dialog, ends quietly.
    if (showDialog.toUpper() == QLatin1String("TRUE")) {
        FileCommands* files = FileCommands::of(m_form);
        if (!files)
            throw notSupported(QStringLiteral("The open dialog"));
        name = files->chooseFileToOpen();
    }
    if (name.isEmpty())
        return;
    // A caller's string is UTF-8: a name that is not finds its file as the
    // caption shows it, or as a file:// URL.
    const QString full = longPathName(platform::fileOfGivenName(name));
    // When this returns true, nothing more is done: no load, no recent-files entry, no menu
    // update.
    if (revertToOpenDocument(m_form, full))
        return;
    // Unsaved changes of the active document are never replaced: the file then
    // gets a tab of its own.
    DocumentTab* doc = m_form.activeDocument();
    // made records that a tab was created here. If the load fails, only a created tab is closed,
    // and the error is rethrown. A reused clean tab stays as it is.
    const bool made = !doc || !doc->isClean();
    if (made) {
        m_form.CreateNewTab(false);
        doc = m_form.activeDocument();
    }
    try {
        loadDocument(m_form, doc, full);
    } catch (...) {
        if (made)
            m_form.CloseTab(m_form.PageControl1->indexOf(doc));
        throw;
    }
    if (RecentFiles* recent = RecentFiles::of(m_form))
        recent->AddFilesToRecentFileMenu(full);
    m_form.UpdateMainMenu();
}

QString TTavrelEdit::findText(const QString& text)
{
    platform::TSyntaxMemo& memo = activeEditor();
    if (text.isEmpty())
        return QString();
    const QString all = memo.Lines().text();
    // Searches from the end of the current selection with default options, so repeated calls step
    // through the matches.
    const TextMatch match = TextSearcher(text, SearchOptions{}).find(all, memo.SelStart() + memo.SelLength());
    if (!match.found())
        return QString();
    // The match is selected and its text returned. When nothing is found, the selection stays
    // unchanged and the result is empty.
    memo.SetSelection(int(match.start), int(match.end));
    return all.mid(match.start, match.length());
}

QString TTavrelEdit::tabText(int index, bool selectedOnly) const
{
    // Indexes are checked for bounds, but unlike documentAt, a tab without a document gives empty
    // text rather than an error.
    tabAt(index);
    DocumentTab* doc = m_form.documentAt(index);
    if (!doc)
        return QString();
    return selectedOnly ? doc->editor()->SelectedText() : doc->editor()->Lines().text();
}

void TTavrelEdit::insertAfterTag(int index, const QString& tag, const QString& text)
{
    platform::TSyntaxMemo& memo = *documentAt(index).editor();
    if (const auto edit = insertionAfterTag(memo.Lines().text(), tag, text))
        apply(memo, *edit);
}

void TTavrelEdit::insertTitle(int index, const QString& title)
{
    platform::TSyntaxMemo& memo = *documentAt(index).editor();
    if (const auto edit = titleEdit(memo.Lines().text(), title))
        apply(memo, *edit);
}

void TTavrelEdit::setCursorPosition(int column, int line)
{
    platform::TSyntaxMemo& memo = activeEditor();
    const int lines = memo.Lines().count();
    if (line < 1 || line > qMax(1, lines))
        throw outOfRange(QStringLiteral("Line %1").arg(line));
    if (column < 1 || column > memo.Lines().at(line - 1).size() + 1)
        throw outOfRange(QStringLiteral("Column %1").arg(column));
    GoToPosition(memo, line, column);
}

void TTavrelEdit::setSelection(int start, int length)
{
    platform::TSyntaxMemo& memo = activeEditor();
    const qsizetype size = memo.Lines().text().size();
    // start may equal the text size, and length may reach the end: with 10 characters and start 8,
    // lengths 0 to 2 are accepted.
    if (start < 0 || start > size)
        throw outOfRange(QStringLiteral("Selection start %1").arg(start));
    if (length < 0 || length > size - start)
        throw outOfRange(QStringLiteral("Selection length %1").arg(length));
    memo.SetSelection(start, start + length);
}

QString TTavrelEdit::browserList() const
{
    QString list;
    // Each description is followed by CRLF, the last one included. An empty list gives an empty
    // string.
    for (const BrowserEntry& entry : readBrowserList())
        list += entry.description + QStringLiteral("\r\n");
    return list;
}

void TTavrelEdit::setAutoIndent(int step)
{
    platform::TSyntaxMemo& memo = activeEditor();
    // 0 turns auto-indent off. Values from 1 to 19 also set the step, and any other value turns
    // auto-indent on with the step unchanged.
    if (step == 0) {
        memo.setAutoIndent(false);
        return;
    }
    if (step >= 1 && step <= 19)
        memo.setIndentStep(step);
    memo.setAutoIndent(true);
}
