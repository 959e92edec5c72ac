/*
 * Keeps an editable combo box's entries in the settings store as values "0", "1", ... under a key
 * below the settings key. load swaps the box's items for the stored list, remember adds the
 * current text to the box when add allows it, and save writes the box's items back in order. The
 * static functions hold the storage and duplicate rules and work on plain lists, apart from any
 * box.
 */
#include "dialogs/FieldHistory.h"

#include "settings/SettingsStore.h"

#include <QComboBox>

FieldHistory::FieldHistory(QComboBox* box, const QString& key, const QString& subkey)
    : m_box(box), m_key(key), m_subkey(subkey)
{
}

QString FieldHistory::registryKey(const QString& key)
{
    return SettingsKey + QLatin1Char('\\') + key;
}

QStringList FieldHistory::read(const QString& key, const QString& subkey)
{
    const QString path = registryKey(key);
    QStringList entries;
    // No upper bound: the loop ends only at the first empty value, so a gap in the numbering hides
    // every entry after it.
    for (int i = 0;; ++i) {
        const QString value = ReadSetting(path, subkey, SettingKind::String, QString(), QString::number(i));
        if (value.isEmpty())
            break;
        entries.append(value);
    }
    return entries;
}

void FieldHistory::write(const QString& key, const QString& subkey, const QStringList& entries)
{
    const QString path = registryKey(key);
    for (int i = 0; i < entries.size(); ++i)
        WriteSetting(path, subkey, SettingKind::String, entries.at(i), QString::number(i));
}

bool FieldHistory::add(QStringList& entries, const QString& text)
{
    // The check ignores case: with "Red" stored, "red" is refused and the list keeps "Red".
    if (text.isEmpty() || entries.contains(text, Qt::CaseInsensitive))
        return false;
    entries.append(text);
    return true;
}

void FieldHistory::load()
{
    // The typed text is taken before clear(), which empties the edit text along with the items.
    const QString text = m_box->currentText();
    m_box->clear();
    m_box->addItems(read(m_key, m_subkey));
    m_box->setEditText(text);
}

void FieldHistory::remember()
{
    QStringList entries;
    for (int i = 0; i < m_box->count(); ++i)
        entries.append(m_box->itemText(i));
    const QString text = m_box->currentText();
    if (add(entries, text)) {
        // The entry joins the box's own items, which save() later reads, so nothing reaches the
        // store before save().
        m_box->addItem(text);
        m_box->setEditText(text);
    }
}

void FieldHistory::save() const
{
    QStringList entries;
    for (int i = 0; i < m_box->count(); ++i)
        entries.append(m_box->itemText(i));
    write(m_key, m_subkey, entries);
}
