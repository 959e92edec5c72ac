/*
 * Puts generated pages into the editor. Each Generate function picks its target with
 * PrepareTargetDocument, composes lines from the shared wizardAnswers() and hands them to
 * appendPage. Stamped pages go through generateStampedPage, which settles the declared charset
 * first. The slide show and roll-over pages are appended without a stamp or a charset check.
 */
#include "wizards/PageGeneration.h"

#include "app/TMainForm.h"
#include "platform/TSyntaxMemo.h"
#include "wizards/DynamicPages.h"
#include "wizards/PageGenerator.h"
#include "wizards/PageStamp.h"
#include "wizards/WizardAnswers.h"

using platform::TSyntaxMemo;

platform::TSyntaxMemo& PrepareTargetDocument(TMainForm& form)
{
    // With no document open, a new tab is made first so that activeEditor() below has an editor to
    // return.
    if (!form.activeDocument())
        form.CreateNewTab(true);
    return *form.activeEditor();
}

void appendPage(TSyntaxMemo& editor, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    platform::MemoLines& text = editor.Lines();
    const int count = text.count();
    QString added = lines.join(u'\n'); // the editor writes its own line break
    if (count > 0)
        added.prepend(u'\n');
    // Only a single empty line going into an empty document joins to nothing; add() still gives it
    // its line.
    if (added.isEmpty()) {
        text.add(QString());
        return;
    }
    // The insertion point is the start of the last line plus its length. For lines "ab" and "c"
    // and new lines {"x","y"}, "\nx\ny" goes after "c", which gives four lines.
    const int end = count == 0 ? 0 : editor.LineIndex(count - 1) + int(text.at(count - 1).size());
    editor.replaceRange(end, end, added);
}

void generateStampedPage(TMainForm& form, const PageComposer& compose)
{
    TSyntaxMemo& editor = PrepareTargetDocument(form);
    const WizardAnswers& answers = wizardAnswers();
    PageStamp stamp = currentPageStamp(editor.encoding());
    QStringList page = compose(answers, stamp);
    const QString charset = charsetFor(editor.encoding(), page);
    // The charset is written into the head, so it is only known after a first composition. When a
    // Windows-1252 document needs UTF-8 for these lines, the page is composed again declaring it.
    if (charset != stamp.charset) {
        stamp.charset = charset;
        page = compose(answers, stamp);
    }
    appendPage(editor, page);
}

namespace {

void generate(TMainForm& form, QStringList (*compose)(const WizardAnswers&, const PageStamp&))
{
    generateStampedPage(form, compose);
}

} // namespace

void GeneratePersonalPage(TMainForm& form)
{
    generate(form, &personalPage);
}

void GenerateBusinessPage(TMainForm& form)
{
    generate(form, &businessPage);
}

void GenerateLinksPage(TMainForm& form)
{
    generate(form, &linksPage);
}

void GenerateGlossaryPage(TMainForm& form)
{
    // The head writes Title, so the shared answers are overwritten before composing and keep this
    // title afterwards.
    wizardAnswers().Title = QString::fromLatin1(GlossaryTitle);
    generate(form, &glossaryPage);
}

void GenerateContentsPage(TMainForm& form)
{
    wizardAnswers().Title = QString::fromLatin1(ContentsTitle);
    generate(form, &contentsPage);
}

void GenerateSlideShowPage(TMainForm& form, int count)
{
    TSyntaxMemo& editor = PrepareTargetDocument(form);
    appendPage(editor, slideShowPage(wizardAnswers(), count));
}

void GenerateClockPage(TMainForm& form)
{
    generate(form, &clockPage);
}

void GenerateRollOverPage(TMainForm& form)
{
    TSyntaxMemo& editor = PrepareTargetDocument(form);
    appendPage(editor, rollOverPage(wizardAnswers()));
}
