/*
 * Builds the controls the find and replace dialogs share and moves SearchOptions in and out of
 * them. optionsGroup and directionGroup fill the OptionBoxes pointers that read and show
 * dereference, so both groups must be built before either is called. usable checks a search text
 * before a search, reporting an empty text or an invalid regular expression to the user.
 */
#include "editing/SearchControls.h"

#include "platform/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace searchcontrols {

QComboBox* historyBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Enter adds nothing to the list; entries come only from code such as historybox::remember.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(28);
    return box;
}

QGroupBox* optionsGroup(const QString& title, OptionBoxes& boxes, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    boxes.caseSensitive = new QCheckBox(QStringLiteral("&Case sensitive"), group);
    boxes.wholeWords = new QCheckBox(QStringLiteral("&Whole words"), group);
    boxes.regularExpression = new QCheckBox(QStringLiteral("&Regular expressions"), group);
    layout->addWidget(boxes.caseSensitive);
    layout->addWidget(boxes.wholeWords);
    layout->addWidget(boxes.regularExpression);
    return group;
}

QGroupBox* directionGroup(const QString& title, OptionBoxes& boxes, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    boxes.forward = new QRadioButton(QStringLiteral("Forwar&d"), group);
    boxes.back = new QRadioButton(QStringLiteral("&Back"), group);
    boxes.forward->setChecked(true);
    layout->addWidget(boxes.forward);
    layout->addWidget(boxes.back);
    layout->addStretch();
    return group;
}

SearchOptions read(const OptionBoxes& boxes)
{
    SearchOptions options;
    options.caseSensitive = boxes.caseSensitive->isChecked();
    options.wholeWords = boxes.wholeWords->isChecked();
    options.regularExpression = boxes.regularExpression->isChecked();
    // The direction comes from the Back button alone.
    options.backwards = boxes.back->isChecked();
    return options;
}

void show(const OptionBoxes& boxes, const SearchOptions& options)
{
    boxes.caseSensitive->setChecked(options.caseSensitive);
    boxes.wholeWords->setChecked(options.wholeWords);
    boxes.regularExpression->setChecked(options.regularExpression);
    // Checking a radio button clears the other one in its group, so whichever is set to true wins.
    boxes.forward->setChecked(!options.backwards);
    boxes.back->setChecked(options.backwards);
}

bool usable(const QString& text, const SearchOptions& options, const QString& emptyMessage)
{
    // An empty text fails first, with the caller's own message.
    if (text.isEmpty()) {
        platform::Prompts::instance().error(emptyMessage);
        return false;
    }
    // A searcher is built only for its error text, with the same options the search will use.
    const QString error = TextSearcher(text, options).error();
    if (!error.isEmpty()) {
        platform::Prompts::instance().error(QStringLiteral("The regular expression \"") + text
                                            + QStringLiteral("\" is not valid: ") + error);
        return false;
    }
    return true;
}

} // namespace searchcontrols
