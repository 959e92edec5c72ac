#pragma once

#include <QString>

// Where the editor finds its validator: the version under the current user's
// validator key and the program under App Paths "htmlval.exe" in the machine hive.
namespace validation {

inline const QString ValidatorKey = QStringLiteral("\\Software\\AI Internet Solutions\\CSE 3310 HTML Validator");
inline const QString ValidatorV4Key = QStringLiteral("\\Software\\AI Internet Solutions\\CSE HTML Validator v4");
inline const QString ValidatorAppPathKey =
    QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\htmlval.exe");

// The validator version the editor sees: "Version" of the validator key, or,
// when that key exists but its value is empty or missing, "Version" of the v4
// key. Empty when the first key does not exist or no value could be read.
QString readValidatorVersion();
// The validator command: "Path" of the App Paths key; empty when missing.
QString readValidatorCommand();

enum class VersionCheck { Missing, TooOld, Usable };
// Whether the editor can drive the validator of this version: only the first
// character counts and must be a digit from 2 to 9 ("2.00A" and "9" pass, "10"
// and "1.5" do not); a version not starting with a digit counts as too old.
VersionCheck checkValidatorVersion(const QString& version);

// The bundled validator's version. Its first digit must be 2 or more: the
// editor takes lower versions for ones it cannot drive.
inline const QString BundledValidatorVersion = QStringLiteral("2.0.0");

struct Registration {
    bool versionWritten = false;
    bool pathWritten = false;
};

// Registers the bundled validator at `programPath` where those values are
// missing (an empty value counts as missing); values a user pointed elsewhere
// are kept. Raises platform::RegistryError when a hive cannot be written.
Registration registerValidator(const QString& programPath);

// Points the validator command at `programPath` in place of whatever was
// there, and registers the version where it is missing. Raises
// platform::RegistryError when a hive cannot be written.
void replaceValidatorCommand(const QString& programPath);

} // namespace validation
