#include "support/ScriptedPrompts.h"

// Keeps the order of asking and skips every record whose dialog is not "message", so file and
// colour dialogs never show up here.
QStringList ScriptedPrompts::messages() const
{
    QStringList texts;
    for (const Asked& a : asked)
        if (a.dialog == QLatin1String("message"))
            texts << a.text;
    return texts;
}

QVariant ScriptedPrompts::takeAnswer()
{
    // An empty queue gives an invalid QVariant. message() then picks its default button, and the
    // other dialogs get an empty string, an empty list or nullopt.
    return answers.isEmpty() ? QVariant() : answers.takeFirst();
}

platform::Prompts::Button ScriptedPrompts::message(Kind kind, const QString& text, Buttons buttons)
{
    asked.append({QStringLiteral("message"), kind, text, buttons, {}, {}, {}});
    const QVariant a = takeAnswer();
    // A queued answer is taken as the int value of a Button, whether or not that button was
    // offered.
    if (a.isValid())
        return static_cast<Button>(a.toInt());
    // The default order is Ok, then No, then Cancel. For example, Yes|No|Cancel gives No, and
    // Ok|Cancel gives Ok.
    if (buttons & Ok)
        return Ok;
    if (buttons & No)
        return No;
    return Cancel;
}

QString ScriptedPrompts::openFile(const QString& caption, const QString& dir, const QString& filter)
{
    // Dialogs other than message boxes are recorded with kind Information and no buttons, and
    // their caption goes into `text`.
    asked.append({QStringLiteral("openFile"), Kind::Information, caption, 0, filter, dir, {}});
    return takeAnswer().toString();
}

QStringList ScriptedPrompts::openFiles(const QString& caption, const QString& dir, const QString& filter)
{
    asked.append({QStringLiteral("openFiles"), Kind::Information, caption, 0, filter, dir, {}});
    return takeAnswer().toStringList();
}

QString ScriptedPrompts::saveFile(const QString& caption, const QString& dir, const QString& filter,
                                  const QString& suggestedName, const QString& defaultSuffix)
{
    // The recorded dir joins the folder and the suggested name. For example, "/w" and "a.htm" are
    // kept as "/w/a.htm", while an empty name keeps "/w" alone.
    asked.append({QStringLiteral("saveFile"), Kind::Information, caption, 0, filter,
                  suggestedName.isEmpty() ? dir : dir + QLatin1Char('/') + suggestedName, defaultSuffix});
    // The queued name goes through platform::withDefaultSuffix, so the test sees it as the real
    // dialog would return it.
    return platform::withDefaultSuffix(takeAnswer().toString(), defaultSuffix);
}

QString ScriptedPrompts::folder(const QString& caption, const QString& dir)
{
    asked.append({QStringLiteral("folder"), Kind::Information, caption, 0, {}, dir, {}});
    return takeAnswer().toString();
}

std::optional<QColor> ScriptedPrompts::colour(const QColor&)
{
    asked.append({QStringLiteral("colour"), Kind::Information, {}, 0, {}, {}, {}});
    const QVariant a = takeAnswer();
    // Only an invalid variant counts as a cancelled dialog: either the queue is empty or a default
    // QVariant() was queued.
    if (!a.isValid())
        return std::nullopt;
    return a.value<QColor>();
}

std::optional<QFont> ScriptedPrompts::font(const QFont&)
{
    asked.append({QStringLiteral("font"), Kind::Information, {}, 0, {}, {}, {}});
    const QVariant a = takeAnswer();
    if (!a.isValid())
        return std::nullopt;
    return a.value<QFont>();
}
