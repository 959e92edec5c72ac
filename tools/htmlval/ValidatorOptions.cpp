/*
 * Reads and writes ValidatorOptions through QSettings, and names the options file. loadOptions
 * starts from the struct's defaults and replaces each one only when the stored value is valid:
 * choice accepts only listed words, flag accepts only "true" or "false", and the accessibility
 * level must be 0 to 3. saveOptions writes every field back, with flags stored as those same two
 * words.
 */
#include "ValidatorOptions.h"

#include "platform/Paths.h"

#include <QSettings>

const QStringList& doctypeChoices()
{
    // The first entry is what choice() falls back to.
    static const QStringList choices = {QStringLiteral("auto"), QStringLiteral("html5"),
                                        QStringLiteral("strict"), QStringLiteral("transitional")};
    return choices;
}

const QStringList& encodingChoices()
{
    static const QStringList choices = {QStringLiteral("auto"), QStringLiteral("utf8"),
                                        QStringLiteral("win1252"), QStringLiteral("latin1")};
    return choices;
}

static QString choice(const QSettings& settings, const QString& key, const QStringList& choices)
{
    // Lower-cased before matching, so "HTML5" is read as "html5". A missing key gives an empty
    // string and therefore the first choice.
    const QString value = settings.value(key).toString().toLower();
    return choices.contains(value) ? value : choices.first();
}

static bool flag(const QSettings& settings, const QString& key, bool def)
{
    // Any other text, such as "1", "yes" or a missing key, keeps def.
    const QString value = settings.value(key).toString().toLower();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return def;
}

ValidatorOptions loadOptions(const QSettings& settings)
{
    ValidatorOptions o;
    // With no stored name, the login name from USER is used, then LOGNAME; if both are unset the
    // name is empty.
    o.registrationName = settings.value(QStringLiteral("Program/RegistrationName"),
                                        qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"))).toString();
    o.reportComments = flag(settings, QStringLiteral("Program/ReportComments"), o.reportComments);
    o.reportWarnings = flag(settings, QStringLiteral("Program/ReportWarnings"), o.reportWarnings);
    o.doctype = choice(settings, QStringLiteral("HTML/Doctype"), doctypeChoices());
    o.encoding = choice(settings, QStringLiteral("HTML/Encoding"), encodingChoices());
    bool ok = false;
    // toInt fails on text that is not a whole number. Such a value, or one outside 0 to 3, leaves
    // the default level.
    const int level = settings.value(QStringLiteral("HTML/AccessibilityLevel")).toInt(&ok);
    if (ok && level >= 0 && level <= 3)
        o.accessibilityLevel = level;
    o.warnProprietaryAttributes =
        flag(settings, QStringLiteral("HTML/WarnProprietaryAttributes"), o.warnProprietaryAttributes);
    o.allowCustomTags = flag(settings, QStringLiteral("HTML/AllowCustomTags"), o.allowCustomTags);
    o.strictTagsAttributes = flag(settings, QStringLiteral("HTML/StrictTagsAttributes"), o.strictTagsAttributes);
    return o;
}

bool saveOptions(QSettings& settings, const ValidatorOptions& o)
{
    // Flags are stored as words, which flag() reads back case-insensitively.
    const auto word = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    settings.setValue(QStringLiteral("Program/RegistrationName"), o.registrationName);
    settings.setValue(QStringLiteral("Program/ReportComments"), word(o.reportComments));
    settings.setValue(QStringLiteral("Program/ReportWarnings"), word(o.reportWarnings));
    settings.setValue(QStringLiteral("HTML/Doctype"), o.doctype);
    settings.setValue(QStringLiteral("HTML/Encoding"), o.encoding);
    settings.setValue(QStringLiteral("HTML/AccessibilityLevel"), o.accessibilityLevel);
    settings.setValue(QStringLiteral("HTML/WarnProprietaryAttributes"), word(o.warnProprietaryAttributes));
    settings.setValue(QStringLiteral("HTML/AllowCustomTags"), word(o.allowCustomTags));
    settings.setValue(QStringLiteral("HTML/StrictTagsAttributes"), word(o.strictTagsAttributes));
    // sync forces the write, so status() reflects whether the file could be written.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString optionsFilePath()
{
    return platform::paths::configHome() + QStringLiteral("/tavrel/htmlval.conf");
}
