/*
 * Handles the New dialog's entries. startNewItem runs the contents or glossary generator directly,
 * or opens the matching dialog modally. The preview functions build the HTML line lists for the
 * entries that have a preview. Clock previews read the shared wizardAnswers() record, so they show
 * what the clock dialog last stored.
 */
#include "wizards/WizardStart.h"

#include "wizards/DynamicPages.h"
#include "wizards/PageGeneration.h"
#include "wizards/PageGenerator.h"
#include "wizards/TBusinessWizard.h"
#include "wizards/TChannelWiz.h"
#include "wizards/TClockDlg.h"
#include "wizards/TFrameWizard.h"
#include "wizards/TICQWizard.h"
#include "wizards/TLinksWiz.h"
#include "wizards/TPersonalWizard.h"
#include "wizards/TPlayListWizard.h"
#include "wizards/TRatingsWiz.h"
#include "wizards/TRollOverDlg.h"
#include "wizards/TSlideShowWizard.h"
#include "wizards/WizardAnswers.h"

namespace {

// Makes the dialog, shows it modally and destroys it when it closes.
template <class Dialog>
void runModal(TMainForm& form, QWidget* parent)
{
    // The dialog lives on the stack: exec() blocks until it closes, and it is destroyed when this
    // returns.
    Dialog dialog(form, parent);
    dialog.exec();
}

// A page body between the bare tags a preview shows.
QStringList bareBodyPage(const QStringList& body)
{
    // A body of {"<P>x</P>"} becomes five lines: <HTML>, <BODY>, <P>x</P>, </BODY>, </HTML>.
    return QStringList{QStringLiteral("<HTML>"), QStringLiteral("<BODY>")} + body
        + QStringList{QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
}

} // namespace

void startNewItem(TMainForm& form, NewItem item, QWidget* parent)
{
    switch (item) {
    case NewItem::Clock: runModal<TClockDlg>(form, parent); return;
    case NewItem::ContentsPage: GenerateContentsPage(form); return;
    case NewItem::GlossaryPage: GenerateGlossaryPage(form); return;
    case NewItem::RollOver: runModal<TRollOverDlg>(form, parent); return;
    case NewItem::BusinessPage: runModal<TBusinessWizard>(form, parent); return;
    case NewItem::LinksPage: runModal<TLinksWiz>(form, parent); return;
    case NewItem::PersonalPage: runModal<TPersonalWizard>(form, parent); return;
    case NewItem::SlideShow: runModal<TSlideShowWizard>(form, parent); return;
    case NewItem::Frames: runModal<TFrameWizard>(form, parent); return;
    case NewItem::PlayList: runModal<TPlayListWizard>(form, parent); return;
    case NewItem::SiteRating: runModal<TRatingsWiz>(form, parent); return;
    case NewItem::ChannelButton: runModal<TChannelWiz>(form, parent); return;
    case NewItem::Icq: runModal<TICQWizard>(form, parent); return;
    }
}

QStringList newItemPreview(NewItem item)
{
    switch (item) {
    // Only an opening <HTML> line is added here, unlike the bareBodyPage wrapping used for
    // contents and glossary.
    case NewItem::Clock: return QStringList{QStringLiteral("<HTML>")} + clockBody(wizardAnswers());
    case NewItem::ContentsPage: return bareBodyPage(contentsBody());
    case NewItem::GlossaryPage: return bareBodyPage(glossaryBody());
    // Entries without a preview give an empty list.
    default: return {};
    }
}

QStringList newItemStillPreview(NewItem item, QTime time)
{
    // Only the clock depends on time; every other entry falls back to newItemPreview.
    if (item == NewItem::Clock)
        return QStringList{QStringLiteral("<HTML>")} + clockBodyAt(wizardAnswers(), time);
    return newItemPreview(item);
}
