#include "editing/HistoryBox.h"

#include "editing/TEdPersistent.h"
#include "platform/Prompts.h"

#include <QComboBox>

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

// Trouble with the history file is told once a run: the dialogs keep their
// lists for the run either way.
bool told = false;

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
    if (file.refused() && !told) {
        told = true;
        platform::Prompts::instance().warning(QStringLiteral("The find and replace history in ") + file.path()
                                              + QStringLiteral(" was not read: ") + file.errorString());
    }
    return list;
}

void save(TEdPersistent& file, const QString& header, const QComboBox* box)
{
    if (file.writeSection(header, entries(box)) || told)
        return;
    told = true;
    platform::Prompts::instance().warning(QStringLiteral("The find and replace history could not be saved in ")
                                          + file.path() + QStringLiteral(": ") + file.errorString());
}

} // namespace historybox
