/*
 * Reads numeric settings without failing. readNumber and storedNumber fetch the stored text, treat
 * missing or blank text as absent, and parse it with settingNumber. A bad value goes to report,
 * which builds one message per value and text and sends it to the handler set by
 * setSettingProblemHandler, or else to a warning box. The set of reported ids lasts for the whole
 * process until forgetReportedSettingProblems clears it.
 */
#include "settings/NumberSettings.h"

#include "platform/Error.h"
#include "platform/Prompts.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QSet>

namespace {

std::function<void(const QString&)>& problemHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

QSet<QString>& reported()
{
    static QSet<QString> keys;
    return keys;
}

// Full-range limits read as just "a number"; FontSize's limits give "a number from 1 to 999".
QString range(int min, int max)
{
    if (min == INT_MIN && max == INT_MAX)
        return QStringLiteral("a number");
    return QStringLiteral("a number from %1 to %2").arg(min).arg(max);
}

void report(const QString& key, const QString& section, const QString& name, const QString& text, int min,
            int max, const QString& outcome)
{
    const QString path = section.isEmpty() ? key : key + QLatin1Char('\\') + section;
    const QString hive = platform::Registry::instance().hivePath(platform::RegistryRoot::CurrentUser);
    // Once per value and text: a document made a minute later says nothing new.
    const QString id = hive + QLatin1Char('\n') + path.toLower() + QLatin1Char('\n') + name.toLower()
        + QLatin1Char('\n') + text;
    if (reported().contains(id))
        return;
    reported().insert(id);
    const QString message = QStringLiteral("The setting \"%1\" of \"%2\" in the settings file \"%3\" holds \"%4\", "
                                           "which is not %5. %6")
                                .arg(name, path, hive, text, range(min, max), outcome);
    // An empty std::function tests false, so clearing the handler brings back the warning box.
    if (const auto& handler = problemHandler())
        handler(message);
    else
        platform::Prompts::instance().warning(message);
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

std::optional<int> settingNumber(const QString& text, int min, int max)
{
    try {
        // Out-of-range numbers and unreadable text both give nothing. With TabSize's 0..100, "101"
        // gives nothing and "7" gives 7.
        const int n = platform::toInteger(text);
        if (n < min || n > max)
            return std::nullopt;
        return n;
    } catch (const platform::ConvertError&) {
        return std::nullopt;
    }
}

int readNumberSetting(const NumberSetting& s)
{
    return readNumber(ConfigurationKey, s.section, s.name, s.def, s.min, s.max);
}

int readNumber(const QString& key, const QString& section, const QString& name, int def, int min, int max)
{
    const std::optional<QString> text = storedSetting(key, section, name);
    // A missing or blank value is not a problem and is never reported.
    if (!text || blank(*text))
        return def;
    if (const auto n = settingNumber(*text, min, max))
        return *n;
    report(key, section, name, *text, min, max, QStringLiteral("The default, %1, is used instead.").arg(def));
    return def;
}

std::optional<int> storedNumber(const QString& key, const QString& section, const QString& name, int min, int max)
{
    const std::optional<QString> text = storedSetting(key, section, name);
    if (!text || blank(*text))
        return std::nullopt;
    if (const auto n = settingNumber(*text, min, max))
        return n;
    report(key, section, name, *text, min, max, QStringLiteral("It is not used."));
    return std::nullopt;
}

void setSettingProblemHandler(std::function<void(const QString&)> handler)
{
    problemHandler() = std::move(handler);
}

void forgetReportedSettingProblems()
{
    reported().clear();
}
