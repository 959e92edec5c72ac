#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The validator's own settings: its program options and its HTML configuration.
struct ValidatorOptions {
    // Program options
    QString registrationName; // shown as "Registered to"; the login name by default
    bool reportComments = true;
    bool reportWarnings = true;

    // HTML configuration
    QString doctype = QStringLiteral("auto");   // one of doctypeChoices()
    QString encoding = QStringLiteral("auto");  // one of encodingChoices()
    int accessibilityLevel = 0;                 // 0 (none) to 3
    bool warnProprietaryAttributes = true;
    bool allowCustomTags = false; // autonomous custom elements, <my-card>
    bool strictTagsAttributes = false;

    bool operator==(const ValidatorOptions&) const = default;
};

// Stored values, the first of each being the default.
const QStringList& doctypeChoices();  // auto, html5, strict, transitional
const QStringList& encodingChoices(); // auto, utf8, win1252, latin1

// Reads the options; a value missing or out of range keeps its default.
ValidatorOptions loadOptions(const QSettings& settings);
// False when the file could not be written.
bool saveOptions(QSettings& settings, const ValidatorOptions& options);

// $XDG_CONFIG_HOME/tavrel/htmlval.conf, an INI file.
QString optionsFilePath();
