/*
 * Splits the argument list into switches and file paths: startsMinimised and isAutomationSwitch
 * recognise the switches, and commandLineFiles drops them and canonicalises the rest, in order.
 */
#include "app/CommandLine.h"

#include "platform/FileNames.h"

bool startsMinimised(const QStringList& arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("/min");
}

bool isAutomationSwitch(const QString& argument)
{
    if (argument.size() < 2 || (argument[0] != QLatin1Char('/') && argument[0] != QLatin1Char('-')))
        return false;
    const QString name = argument.mid(1).toUpper();
    return name == QLatin1String("AUTOMATION") || name == QLatin1String("EMBEDDING")
        || name == QLatin1String("REGSERVER") || name == QLatin1String("UNREGSERVER");
}

QString longPathName(const QString& path)
{
    return platform::canonicalPath(path);
}

QStringList commandLineFiles(const QStringList& arguments)
{
    QStringList files;
    for (const QString& argument : arguments) {
        // Here /min is skipped in any case and at any position, though startsMinimised honours it
        // only as the exact first argument.
        if (argument.isEmpty() || argument.toUpper() == QLatin1String("/MIN") || isAutomationSwitch(argument))
            continue;
        files << longPathName(argument);
    }
    return files;
}
