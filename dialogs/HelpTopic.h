#pragma once

#include <QString>

// A dialog's help topic: the page "help/topic<number>.html" of the shipped
// help (a user's copy in the data folder wins). TagDialog's "&Help" button
// opens its dialog's topic; 0 means the dialog has no topic.
namespace HelpTopic {

// The page's relative path below the data folder.
QString page(int topic);
// Opens the topic's page with the desktop's browser; an error box when the
// page is missing or nothing could open it.
void open(int topic);
// Opens the help index at a section, for dialogs without a topic of their own.
void openIndex(const QString& section);

} // namespace HelpTopic
