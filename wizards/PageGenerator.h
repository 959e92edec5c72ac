#pragma once

#include "wizards/PageStamp.h"
#include "wizards/WizardAnswers.h"

#include <QStringList>

// The page generator's pages as lines, composed from the wizard answers and
// the page's stamp. Each Write... appends its block to `page`; each ...Page
// gives a whole page. Texts are copied as typed: nothing is trimmed or escaped.

// The common head: the program's comment, HEAD with its META lines and TITLE.
void WritePageHead(QStringList& page, const WizardAnswers& answers, const PageStamp& stamp);
// The common footer: the mail notice (when there is an address), copyright,
// the program's button, the date of making, and the closing tags.
void WritePageFooter(QStringList& page, const WizardAnswers& answers, const PageStamp& stamp);

// The BODY line of the personal and business pages.
QString bodyTagLine(const WizardAnswers& answers);

QStringList personalPage(const WizardAnswers& answers, const PageStamp& stamp);
QStringList businessPage(const WizardAnswers& answers, const PageStamp& stamp);
QStringList linksPage(const WizardAnswers& answers, const PageStamp& stamp);

// The glossary and contents pages write their own title: the caller sets
// Title to these first.
inline constexpr char GlossaryTitle[] = "Glossary Page";
inline constexpr char ContentsTitle[] = "Contents Page";
// Their lines between the head and the footer.
QStringList glossaryBody();
QStringList contentsBody();
QStringList glossaryPage(const WizardAnswers& answers, const PageStamp& stamp);
QStringList contentsPage(const WizardAnswers& answers, const PageStamp& stamp);
