/*
 * Keeps the dialogs' editable combo boxes in step with their history sections in a TEdPersistent
 * file. Entries are matched ignoring case, so neither fill nor remember adds a text that differs
 * from an entry only in case: for example, "Foo" is not added when "foo" is listed.
 */
#include "editing/HistoryBox.h"

#include "editing/TEdPersistent.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QSet>

namespace historybox {

namespace {

bool contains(const QComboBox* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Trouble with a history file is told once a run: the dialogs keep their
// lists for the run either way.
QSet<QString> told;

// True the first time it is asked about this file.
bool firstTrouble(const TEdPersistent& file)
{
    if (told.contains(file.path()))
        return false;
    told.insert(file.path());
    return true;
}

} // namespace

void fill(QComboBox* box, const QStringList& list, const QString& text)
{
    box->clear();
    box->addItems(list);
    if (!contains(box, text))
        box->addItem(text);
    box->setEditText(text);
}

void remember(QComboBox* box)
{
    const QString text = box->currentText();
    if (contains(box, text))
        return;
    // The edit text is set again after the insert so the box keeps showing the typed text.
    box->insertItem(0, text);
    box->setEditText(text);
}

QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

QStringList load(TEdPersistent& file, const QString& header)
{
    QStringList list = file.readSection(header);
    if (file.refused() && firstTrouble(file)) {
        platform::Prompts::instance().warning(QStringLiteral("The find and replace history in ") + file.path()
                                              + QStringLiteral(" was not read: ") + file.errorString());
    }
    return list;
}

void save(TEdPersistent& file, const QString& header, const QComboBox* box)
{
    // Returns on a good write, or when this file was already told about, so only the first failure
    // warns.
    if (file.writeSection(header, entries(box)) || !firstTrouble(file))
        return;
    platform::Prompts::instance().warning(QStringLiteral("The find and replace history could not be saved in ")
                                          + file.path() + QStringLiteral(": ") + file.errorString());
}

} // namespace historybox
