/*
 * Ties document tabs to files through two things: the tab caption and the path the tab recorded
 * when it loaded or saved. documentFile and fileOfDocument resolve a tab to a file, and
 * tabWithFile and revertToOpenDocument use that to find a tab already holding a path. Opening goes
 * openOutsideFile (checks) → openIntoTab (undoes changes on failure) → tabForFile (chooses or
 * creates the tab) → loadDocument (reads the file and sets the caption).
 */
#include "app/DocumentFiles.h"

#include "app/CommandLine.h"
#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "app/UntitledNumbers.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>

namespace {

// An empty recorded path never matches, so an untitled tab's caption cannot count as its file.
bool captionShowsFilePath(const QString& caption, DocumentTab* doc)
{
    return !doc->filePath().isEmpty() && caption == platform::displayFileName(doc->filePath());
}

} // namespace

// Tests the caption by substring (isUnsavedCaption), unlike fileOfDocument's anchored pattern. A
// caption such as "/home/u/Untitled Folder/a.html" that does not match the recorded path gives
// empty here, but fileOfDocument returns the caption.
QString documentFile(TMainForm& form, DocumentTab* doc)
{
    const QString caption = captionOf(form, doc);
    if (captionShowsFilePath(caption, doc))
        return doc->filePath();
    if (caption.isEmpty() || isUnsavedCaption(caption))
        return QString();
    return caption;
}

QString fileOfDocument(TMainForm& form, DocumentTab* doc)
{
    const QString caption = captionOf(form, doc);
    if (hasNoFileOfItsOwn(caption))
        return QString();
    return captionShowsFilePath(caption, doc) ? doc->filePath() : caption;
}

// An empty path returns -1, so documents without a file never match one another.
int tabWithFile(TMainForm& form, const QString& path, DocumentTab* except)
{
    if (path.isEmpty())
        return -1;
    for (int i = 0; i < form.PageControl1->count(); ++i) {
        DocumentTab* doc = form.documentAt(i);
        if (doc && doc != except && documentFile(form, doc) == path)
            return i;
    }
    return -1;
}

bool revertToOpenDocument(TMainForm& form, const QString& path)
{
    const int index = tabWithFile(form, path);
    if (index < 0)
        return false;
    const auto answer = platform::Prompts::instance().message(
        platform::Prompts::Kind::Confirmation,
        QStringLiteral("This document is already open, revert to currently open document?"),
        platform::Prompts::Yes | platform::Prompts::No | platform::Prompts::Cancel);
    // No and Cancel both return false, and the caller goes on.
    if (answer != platform::Prompts::Yes)
        return false;
    form.PageControl1->setCurrentIndex(index);
    if (platform::TSyntaxMemo* memo = form.activeEditor())
        memo->SetFocus();
    return true;
}

// A reused empty tab hands its caption to untitledCounterAfterLoad, which gives the counter its
// new value.
DocumentTab* tabForFile(TMainForm& form, bool numbered)
{
    DocumentTab* doc = form.activeDocument();
    if (doc && doc->editor()->Lines().text().isEmpty()) {
        form.UntitledCounter = untitledCounterAfterLoad(captionOf(form, doc), form.UntitledCounter);
        return doc;
    }
    form.CreateNewTab(numbered);
    return form.activeDocument();
}

void loadDocument(TMainForm& form, DocumentTab* doc, const QString& path, bool opened)
{
    // The caption is the display form of the same full path that loadFromFile records, so
    // captionShowsFilePath holds afterwards.
    const QString full = longPathName(path);
    doc->loadFromFile(full);
    const int index = form.PageControl1->indexOf(doc);
    if (opened) {
        doc->setImage(3);
        form.PageControl1->setTabIcon(index, QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    }
    form.PageControl1->setTabText(index, platform::displayFileName(full));
    form.PageControl1->setCurrentIndex(index);
    doc->editor()->SetFocus();
}

// The tab count and the counter are saved first so a failed load can be undone.
DocumentTab* openIntoTab(TMainForm& form, const QString& path, bool numbered, bool opened)
{
    const int before = form.PageControl1->count();
    const int counter = form.UntitledCounter;
    DocumentTab* doc = tabForFile(form, numbered);
    try {
        loadDocument(form, doc, path, opened);
    } catch (...) {
        // A reused tab leaves the count unchanged, so only a tab created here is closed; the error
        // is then rethrown.
        if (form.PageControl1->count() > before)
            form.CloseTab(form.PageControl1->indexOf(doc));
        form.UntitledCounter = counter;
        throw;
    }
    return doc;
}

void openOutsideFile(TMainForm& form, const QString& path)
{
    const QString shown = platform::displayFileName(path);
    // Both checks run before any tab is chosen, so a failure leaves the tabs as they were.
    if (!platform::pathExists(path))
        throw platform::FileError(QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(shown));
    if (!platform::isReadableFile(path))
        throw platform::FileError(QStringLiteral("Cannot open file \"%1\". It is not a readable file.").arg(shown));
    openIntoTab(form, path, true, false);
}

QString captionOf(TMainForm& form, DocumentTab* doc)
{
    return form.PageControl1->tabText(form.PageControl1->indexOf(doc));
}

void setCaption(TMainForm& form, DocumentTab* doc, const QString& caption)
{
    form.PageControl1->setTabText(form.PageControl1->indexOf(doc), caption);
}

bool isUnsavedCaption(const QString& caption)
{
    return caption.contains(QLatin1String("Untitled")) || caption.contains(QLatin1String("://"));
}

bool hasNoFileOfItsOwn(const QString& caption)
{
    static const QRegularExpression own(
        QRegularExpression::anchoredPattern(QStringLiteral("|Untitled \\d+|[A-Za-z][A-Za-z0-9+.-]*://.*")),
        QRegularExpression::DotMatchesEverythingOption);
    return own.match(caption).hasMatch();
}
