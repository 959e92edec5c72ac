/*
 * Keeps a scheme's auto-replace words and code templates as ordered lists keyed by
 * case-insensitive name. Adding an existing key replaces that entry in place, so its position is
 * kept.
 */
#include "platform/HtmlScheme.h"

namespace platform {

QString HtmlScheme::defaultTriggerKeys()
{
    return QStringLiteral(" \t\r\n;,:.=()[]");
}

void HtmlScheme::clearAutoReplace()
{
    autoReplace.clear();
    triggerKeys = defaultTriggerKeys();
}

QString HtmlScheme::replacementFor(const QString& word) const
{
    if (word.isEmpty())
        return QString();
    for (const Replacement& r : autoReplace) {
        // A match with a null replacement returns an empty but non-null string, so callers can
        // tell "replace with nothing" from "no entry", which returns null.
        if (r.word.compare(word, Qt::CaseInsensitive) == 0)
            return r.replacement.isNull() ? QStringLiteral("") : r.replacement;
    }
    return QString();
}

void HtmlScheme::addAutoReplace(const QString& word, const QString& replacement)
{
    for (Replacement& r : autoReplace) {
        if (r.word.compare(word, Qt::CaseInsensitive) == 0) {
            // The stored word takes the case of the newest spelling.
            r = {word, replacement};
            return;
        }
    }
    autoReplace.append({word, replacement});
}

void HtmlScheme::addCodeTemplate(const QString& name, const QString& description, const QString& text)
{
    for (CodeTemplate& t : codeTemplates) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) {
            t = {name, description, text};
            return;
        }
    }
    codeTemplates.append({name, description, text});
}

const HtmlScheme::CodeTemplate* HtmlScheme::codeTemplateFor(const QString& name) const
{
    // The returned pointer points into codeTemplates and stays valid only until that list is next
    // changed.
    for (const CodeTemplate& t : codeTemplates)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace platform
