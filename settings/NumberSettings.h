#pragma once

#include <QString>
#include <climits>
#include <functional>
#include <optional>

// Settings that hold a decimal number. They are read leniently: a value edited
// by hand into something that is not a number must never stop the editor from
// making a document, opening a file or showing the Configure dialog that
// repairs it.

// A numeric value of the configuration key: where it lives, what a missing or
// unreadable value gives, and the numbers it may hold.
struct NumberSetting {
    QString section; // below the configuration key; empty for the key itself
    QString name;
    int def = 0;
    int min = INT_MIN;
    int max = INT_MAX;
};

namespace NumberSettings {
inline const NumberSetting FontSize{QStringLiteral("Appearance"), QStringLiteral("FontSize"), 10, 1, 999};
inline const NumberSetting TabSize{QStringLiteral("Editor"), QStringLiteral("Tab Size"), 3, 0, 100};
inline const NumberSetting LineColumn{QStringLiteral("Editor"), QStringLiteral("WordWrap Line Col"), 80, 0, 500};
inline const NumberSetting GutterWidth{QStringLiteral("Editor"), QStringLiteral("Gutter Width"), 30, 0, 100};
inline const NumberSetting RecentEntries{QString(), QStringLiteral("RUFEntries"), 9, 0, 100};
inline const NumberSetting AutoSaveMinutes{QStringLiteral("Saving\\AutoSave"), QStringLiteral("AutoSave Timer"), 10};
inline const NumberSetting AutoSaveMilliseconds{QStringLiteral("Editor"), QStringLiteral("AutoSaveTimer"), 600000};
// The limits of every HTTP transfer: the whole transfer in seconds, the body in megabytes.
inline const NumberSetting HttpTimeLimit{QStringLiteral("Internet"), QStringLiteral("TimeLimit"), 60, 1, 86400};
inline const NumberSetting HttpSizeLimit{QStringLiteral("Internet"), QStringLiteral("SizeLimit"), 256, 1, 4096};
} // namespace NumberSettings

// The number a stored text holds when it lies within min..max (blanks around
// it allowed, as platform::toInteger reads); nothing otherwise.
std::optional<int> settingNumber(const QString& text, int min = INT_MIN, int max = INT_MAX);

// Reads a numeric setting without failing. A missing or blank value gives the
// default; a text that is not a number within min..max gives the default as
// well and is reported once per run, naming the value and the settings file.
int readNumberSetting(const NumberSetting& setting);
// The same for a value of any key below HKEY_CURRENT_USER.
int readNumber(const QString& key, const QString& section, const QString& name, int def, int min = INT_MIN,
               int max = INT_MAX);
// The stored number; nothing when the value is missing or blank, or when it
// is not a number within min..max (reported as above).
std::optional<int> storedNumber(const QString& key, const QString& section, const QString& name,
                                int min = INT_MIN, int max = INT_MAX);

// Where the reports go: by default a warning box (platform::Prompts).
// An empty function restores the default.
void setSettingProblemHandler(std::function<void(const QString& message)> handler);
// Reports the same value and text again from now on (tests).
void forgetReportedSettingProblems();
