#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

// The in-memory form of one registry hive and its regedit text format
// ("Windows Registry Editor Version 5.00"). Used by Registry; kept apart so
// the format can be tested on its own.
namespace platform {

struct RegistryValue {
    QString name;
    QString data;   // what a read gives
    QString rawData; // regedit data text kept verbatim for values that are no plain string (dword:, hex:, ...)
};

struct RegistryKey {
    QString name;
    std::vector<RegistryValue> values;
    std::vector<std::unique_ptr<RegistryKey>> subkeys;

    RegistryKey* child(QStringView childName) const;
    RegistryKey& ensureChild(const QString& childName);
    bool removeChild(QStringView childName);
    const RegistryValue* value(QStringView valueName) const;
    RegistryValue* value(QStringView valueName);
    // Stores a plain string; keeps the value's place when it exists. False when nothing changed.
    bool setValue(const QString& valueName, const QString& data);
    bool removeValue(QStringView valueName);

    // Below this key; an empty path is the key itself.
    RegistryKey* find(const QStringList& path) const;
    // The same for a backslash-separated path; allocates nothing.
    RegistryKey* findPath(QStringView keyPath) const;
    RegistryKey& ensure(const QStringList& path);
};

// "\Software\X\" -> {"Software", "X"}: empty parts are dropped.
QStringList splitKeyPath(const QString& key);
// A key or value name that the text format can hold (no line breaks).
bool isStorableName(const QString& name);

struct RegistryParseProblem {
    int line = 0;
    QString reason;
};

struct RegistryParseResult {
    std::unique_ptr<RegistryKey> root;
    QList<RegistryParseProblem> problems;
    // Lines (from 1) that were not UTF-8 and were read as Windows-1252.
    QList<int> windows1252Lines;
};

// Reads a hive file's bytes (UTF-16 with its BOM, else UTF-8 with or without
// BOM, each line that is not UTF-8 as Windows-1252; LF or CR LF). Sections of other roots than rootName are problems. Lines
// that cannot be read are skipped and listed.
RegistryParseResult parseRegistryText(const QByteArray& bytes, const QString& rootName);
// The hive as UTF-8 text with LF line ends.
QByteArray writeRegistryText(const RegistryKey& root, const QString& rootName);

} // namespace platform
