#pragma once

#include <QStringList>

#include <functional>

class TMainForm;
struct PageStamp;
struct WizardAnswers;

namespace platform {
class TSyntaxMemo;
}

// The page generator's operations on the main window: each chooses the
// target document, composes its page from wizardAnswers() and adds it after
// the document's last line in one change (one undo step).

// The document generated lines go to: the active document, whatever it
// holds; a new numbered document when no document tab is open or the
// browser preview tab is active.
platform::TSyntaxMemo& PrepareTargetDocument(TMainForm& form);

// Adds the lines after the editor's last line, as adding them one by one
// would, in one change of the editor. Caret and selection stay where they are.
void appendPage(platform::TSyntaxMemo& editor, const QStringList& lines);

// A page that carries a stamp (head and footer): composed from the answers
// and the stamp, whose charset follows the target document (UTF-8 when the
// page holds characters a Windows-1252 document cannot keep).
using PageComposer = std::function<QStringList(const WizardAnswers&, const PageStamp&)>;
void generateStampedPage(TMainForm& form, const PageComposer& compose);

void GeneratePersonalPage(TMainForm& form);
void GenerateBusinessPage(TMainForm& form);
void GenerateLinksPage(TMainForm& form);
// These two set Title to their own first.
void GenerateGlossaryPage(TMainForm& form);
void GenerateContentsPage(TMainForm& form);
// The slide show of the first `count` slides.
void GenerateSlideShowPage(TMainForm& form, int count);
void GenerateClockPage(TMainForm& form);
void GenerateRollOverPage(TMainForm& form);
