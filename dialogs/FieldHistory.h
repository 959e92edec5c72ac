#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The remembered entries of an editable drop-down field, kept in the registry
// as values "0", "1", ... of a subkey below the settings key's "Combos".
//
// Use: give the field to TagDialog::addHistory(box, "Combos\\Division", "Class").
// The dialog then loads the list each time it is shown, appends the field's
// text when the field is left, and saves every history on OK (never on
// Cancel). The plain functions below are the rules themselves.
class FieldHistory {
public:
    // `key` is below the settings key ("Combos" or "Combos\\Division"); the
    // subkey is the field's own ("Class", "AutoReDir").
    FieldHistory(QComboBox* box, const QString& key, const QString& subkey);

    QComboBox* box() const { return m_box; }
    QString subkey() const { return m_subkey; }

    // Empties the list and fills it from the registry; the field's text stays.
    void load();
    // The field was left: its text joins the list when new.
    void remember();
    // Writes the list as it stands.
    void save() const;

    // The registry key of a history: the settings key + "\" + key.
    static QString registryKey(const QString& key);
    // Values "0", "1", ... in turn, up to the first missing or empty one.
    static QStringList read(const QString& key, const QString& subkey);
    // Writes the entries as "0" to "n-1"; values left beyond stay.
    static void write(const QString& key, const QString& subkey, const QStringList& entries);
    // Appends `text` unless the list holds it already in any letter case, or
    // it is empty (an empty entry would end the list when it is next read).
    // True when appended.
    static bool add(QStringList& entries, const QString& text);

private:
    QComboBox* m_box;
    QString m_key;
    QString m_subkey;
};
