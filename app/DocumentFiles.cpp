#include "app/DocumentFiles.h"

#include "app/CommandLine.h"
#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "app/UntitledNumbers.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>

int tabWithCaption(TMainForm& form, const QString& path)
{
    for (int i = 0; i < form.PageControl1->count(); ++i)
        if (form.PageControl1->tabText(i).compare(path, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool revertToOpenDocument(TMainForm& form, const QString& path)
{
    const int index = tabWithCaption(form, path);
    if (index < 0)
        return false;
    const auto answer = platform::Prompts::instance().message(
        platform::Prompts::Kind::Confirmation,
        QStringLiteral("This document is already open, revert to currently open document?"),
        platform::Prompts::Yes | platform::Prompts::No | platform::Prompts::Cancel);
    if (answer != platform::Prompts::Yes)
        return false;
    form.PageControl1->setCurrentIndex(index);
    if (platform::TSyntaxMemo* memo = form.activeEditor())
        memo->SetFocus();
    return true;
}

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

void loadDocument(TMainForm& form, DocumentTab* doc, const QString& path)
{
    const QString full = longPathName(QFileInfo(path).absoluteFilePath());
    doc->loadFromFile(full);
    doc->setImage(3);
    const int index = form.PageControl1->indexOf(doc);
    form.PageControl1->setTabIcon(index, QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    form.PageControl1->setTabText(index, full);
    form.PageControl1->setCurrentIndex(index);
    doc->editor()->SetFocus();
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

DocumentTab* openIntoTab(TMainForm& form, const QString& path, bool numbered)
{
    const int before = form.PageControl1->count();
    const int counter = form.UntitledCounter;
    DocumentTab* doc = tabForFile(form, numbered);
    try {
        loadDocument(form, doc, path);
    } catch (...) {
        if (form.PageControl1->count() > before)
            form.CloseTab(form.PageControl1->indexOf(doc));
        form.UntitledCounter = counter;
        throw;
    }
    return doc;
}
