/*
 * Watches the files of the open document tabs and, when another program changes or removes one,
 * asks the user about it once per file. A change reported by the watcher, or the window becoming
 * active, starts a single-shot timer; check() then groups the tabs by file, compares each tab's
 * recorded stamp with the file's current stamp, and reloads the tabs or keeps their text marked as
 * changed. The watched list is rebuilt whenever a tab records a file or a tab closes. m_asking and
 * m_again stop a check from starting while a question is open and schedule one more check
 * afterwards. mayOverwrite applies the same stamp comparison before a save.
 */
#include "app/DiskChanges.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "platform/FileNames.h"
#include "platform/FileStamp.h"
#include "platform/FileWatcher.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

using platform::Prompts;

namespace {

// Changes come in bursts (a program writing in pieces, a folder's files
// replaced one by one): the files are compared once things settled.
constexpr int SettleMs = 300;

// Native separators first, then the display form, so every message starts with the name as the
// caption shows it.
QString shown(const QString& path)
{
    return platform::displayFileName(QDir::toNativeSeparators(path));
}

} // namespace

// With documentChanged the question warns that reloading discards the unsaved text.
QString changedOnDiskQuestion(const QString& path, bool documentChanged)
{
    if (documentChanged)
        return shown(path)
            + QStringLiteral("\n\nThis file has been changed by another program, and this document has changes "
                             "that are not saved.\n\nReload the file and lose your changes? No keeps your text, "
                             "marked as changed.");
    return shown(path)
        + QStringLiteral("\n\nThis file has been changed by another program.\n\nReload it? No keeps the text shown "
                         "here, marked as changed.");
}

QString removedFromDiskMessage(const QString& path)
{
    return shown(path)
        + QStringLiteral("\n\nThis file has been deleted or moved by another program. Its text stays open here, "
                         "marked as changed; saving it writes the file again.");
}

QString overwriteChangedQuestion(const QString& path)
{
    return shown(path)
        + QStringLiteral("\n\nThis file has been changed by another program since it was opened or last saved. "
                         "Saving replaces those changes.\n\nSave anyway?");
}

// Returns true without asking when the path is empty, is not the document's recorded file (so
// there is no stamp to compare), is gone, or still has the recorded stamp; otherwise only a Yes
// allows the write.
bool mayOverwrite(TMainForm& form, DocumentTab* doc, const QString& path)
{
    Q_UNUSED(form);
    if (path.isEmpty() || doc->filePath() != path)
        return true;
    const platform::FileStamp now = platform::fileStamp(path);
    if (!now.exists || now == doc->fileStamp())
        return true;
    return Prompts::instance().message(Prompts::Kind::Warning, overwriteChangedQuestion(path), Prompts::Yes | Prompts::No)
        == Prompts::Yes;
}

// The form owns this object, and of() finds it by its name; the single-shot timer merges many
// requests into one check.
DiskChanges::DiskChanges(TMainForm& form)
    : QObject(&form), m_form(form), m_watcher(new platform::FileWatcher(this)), m_delay(new QTimer(this))
{
    setObjectName(QStringLiteral("DiskChanges"));
    m_delay->setSingleShot(true);
    connect(m_delay, &QTimer::timeout, this, &DiskChanges::check);
    connect(m_watcher, &platform::FileWatcher::changed, this, [this] { checkLater(SettleMs); });
    connect(&form, &TMainForm::documentCreated, this, &DiskChanges::follow);
    connect(&form, &TMainForm::tabClosed, this, &DiskChanges::updateWatch);
    form.installEventFilter(this);
}

// Searches direct children only, so it returns null when installDiskChanges was never called for
// this form.
DiskChanges* DiskChanges::of(TMainForm& form)
{
    return form.findChild<DiskChanges*>(QStringLiteral("DiskChanges"), Qt::FindDirectChildrenOnly);
}

// check() returns at once while the window is inactive, so activation is when deferred questions
// are asked; the event is passed on, not consumed.
bool DiskChanges::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form && event->type() == QEvent::WindowActivate)
        checkLater(0);
    return QObject::eventFilter(watched, event);
}

void DiskChanges::follow(DocumentTab* doc)
{
    connect(doc, &DocumentTab::fileRecorded, this, &DiskChanges::updateWatch);
}

// The whole list is rebuilt from the tabs each time, so closed tabs drop out; two tabs on one file
// add its path twice.
void DiskChanges::updateWatch()
{
    QStringList files;
    for (int i = 0; i < m_form.PageControl1->count(); ++i)
        if (DocumentTab* doc = m_form.documentAt(i); doc && !doc->filePath().isEmpty())
            files << doc->filePath();
    m_watcher->watch(files);
}

// Only ever moves the timeout earlier: with 100 ms left, a request for 300 keeps 100, while a
// request for 0 restarts the timer at 0.
void DiskChanges::checkLater(int delay)
{
    if (!m_delay->isActive() || delay < m_delay->remainingTime())
        m_delay->start(delay);
}

void DiskChanges::check()
{
    // The question waits for the user: the window active, no dialog of its own open.
    if (m_asking) {
        // The question is still open, so one more pass is recorded for when it is answered.
        m_again = true;
        return;
    }
    // Nothing is recorded here; the next WindowActivate calls checkLater(0) again.
    if (!m_form.isActiveWindow() || QApplication::activeModalWidget())
        return;
    m_asking = true;
    m_again = false;
    // QPointer entries read as null when a tab is closed while a question is open.
    QList<QPointer<DocumentTab>> docs;
    for (int i = 0; i < m_form.PageControl1->count(); ++i)
        if (DocumentTab* doc = m_form.documentAt(i))
            docs << doc;
    // Paths already handled, so tabs sharing a file get a single question.
    QStringList asked;
    for (const QPointer<DocumentTab>& first : std::as_const(docs)) {
        if (!first || first->filePath().isEmpty() || asked.contains(first->filePath()))
            continue;
        const QString path = first->filePath();
        asked << path;
        const platform::FileStamp now = platform::fileStamp(path);
        // One question for every tab showing this file.
        QList<QPointer<DocumentTab>> changed;
        bool unsaved = false;
        for (const QPointer<DocumentTab>& doc : std::as_const(docs)) {
            // A tab counts only while its caption still stands for its recorded file and its stamp
            // differs from the file's current stamp.
            if (doc && doc->filePath() == path && documentFile(m_form, doc) == path && !(doc->fileStamp() == now)) {
                changed << doc;
                unsaved = unsaved || !doc->isClean();
            }
        }
        if (changed.isEmpty())
            continue;
        bool reloadIt = false;
        // A removed file offers no choice: reloadIt stays false, so every tab keeps its text,
        // marked as changed.
        if (!now.exists)
            Prompts::instance().warning(removedFromDiskMessage(path));
        else
            reloadIt = Prompts::instance().message(Prompts::Kind::Confirmation, changedOnDiskQuestion(path, unsaved),
                                                   Prompts::Yes | Prompts::No)
                == Prompts::Yes;
        for (const QPointer<DocumentTab>& doc : std::as_const(changed)) {
            if (!doc)
                continue;
            if (reloadIt) {
                reload(doc, path);
            } else {
                // The user has seen this version: keeping the text makes it a change to save.
                doc->setFileStamp(now);
                doc->setClean(false);
            }
        }
    }
    m_asking = false;
    // Reloads may have recorded files again, so the watched list is rebuilt from the tabs as they
    // are now.
    updateWatch();
    // Files that changed again while the user was answering.
    if (m_again)
        checkLater(SettleMs);
}

// The caret is restored clamped to the new length: a caret at 500 in a reloaded 120-character text
// ends at 120.
void DiskChanges::reload(DocumentTab* doc, const QString& path)
{
    platform::TSyntaxMemo* memo = doc->editor();
    const int caret = memo->SelStart();
    // Loading fails half way with an empty document: the text shown comes back instead.
    const QString before = memo->Lines().text();
    try {
        doc->loadFromFile(path);
    } catch (const std::exception& e) {
        // The earlier text is put back only when the load replaced it.
        if (memo->Lines().text() != before)
            memo->Lines().setText(before);
        // If reading the file fails, loadFromFile never records the new stamp, so the old one
        // stays and a later check asks again.
        doc->setClean(false);
        handleException(&m_form, e);
        return;
    }
    const int length = memo->Lines().text().size();
    memo->SetSelection(qMin(caret, length), qMin(caret, length));
}

// Parented to the form, so it lives as long as the window; of() gets it back.
void installDiskChanges(TMainForm& form)
{
    new DiskChanges(form);
}
