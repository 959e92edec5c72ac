#include "wizards/WizardStart.h"

#include "wizards/DynamicPages.h"
#include "wizards/PageGeneration.h"
#include "wizards/PageGenerator.h"
#include "wizards/TBusinessWizard.h"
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
    Dialog dialog(form, parent);
    dialog.exec();
}

// A page body between the bare tags a preview shows.
QStringList bareBodyPage(const QStringList& body)
{
    return QStringList{QStringLiteral("<HTML>"), QStringLiteral("<BODY>")} + body
        + QStringList{QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
}

} // namespace

bool startNewItem(TMainForm& form, NewItem item, QWidget* parent)
{
    switch (item) {
    case NewItem::Clock: runModal<TClockDlg>(form, parent); return true;
    case NewItem::ContentsPage: GenerateContentsPage(form); return true;
    case NewItem::GlossaryPage: GenerateGlossaryPage(form); return true;
    case NewItem::RollOver: runModal<TRollOverDlg>(form, parent); return true;
    case NewItem::BusinessPage: runModal<TBusinessWizard>(form, parent); return true;
    case NewItem::LinksPage: runModal<TLinksWiz>(form, parent); return true;
    case NewItem::PersonalPage: runModal<TPersonalWizard>(form, parent); return true;
    case NewItem::SlideShow: runModal<TSlideShowWizard>(form, parent); return true;
    case NewItem::Frames: runModal<TFrameWizard>(form, parent); return true;
    case NewItem::PlayList: runModal<TPlayListWizard>(form, parent); return true;
    case NewItem::SiteRating: runModal<TRatingsWiz>(form, parent); return true;
    case NewItem::Icq: runModal<TICQWizard>(form, parent); return true;
    case NewItem::ChannelButton:
        return false;
    }
    return false;
}

QStringList newItemPreview(NewItem item)
{
    switch (item) {
    case NewItem::Clock: return QStringList{QStringLiteral("<HTML>")} + clockBody(wizardAnswers());
    case NewItem::ContentsPage: return bareBodyPage(contentsBody());
    case NewItem::GlossaryPage: return bareBodyPage(glossaryBody());
    default: return {};
    }
}
