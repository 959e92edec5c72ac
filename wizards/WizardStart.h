#pragma once

#include <QStringList>
#include <QTime>

class QWidget;
class TMainForm;

// What the New dialog's Files and Wizards pages can start.
enum class NewItem {
    Clock, ContentsPage, GlossaryPage, RollOver, SlideShow,
    BusinessPage, ChannelButton, Frames, Icq, LinksPage, PersonalPage, PlayList, SiteRating
};

// Runs the page generator or shows the wizard (modal over parent) behind an entry.
void startNewItem(TMainForm& form, NewItem item, QWidget* parent);

// The preview page of an entry with preview support (Clock, Contents Page,
// Glossary Page); empty for the others.
QStringList newItemPreview(NewItem item);
// The same page for a view that runs no script, as its script shows it at
// `time` (the clock shows that time).
QStringList newItemStillPreview(NewItem item, QTime time);
