#pragma once

#include <QList>
#include <QString>

namespace platform {

// The colouring scheme's shared lists, used by every editor: the auto-replace
// (auto-correct) list with the keys that trigger it, and the code templates.
class HtmlScheme {
public:
    struct Replacement {
        QString word;
        QString replacement;
    };
    struct CodeTemplate {
        QString name;
        QString description;
        QString text; // may hold the caret marker '|'
    };

    // Blank, Tab, Enter (CR and LF) and ; , : . = ( ) [ ]
    static QString defaultTriggerKeys();

    QList<Replacement> autoReplace;
    QString triggerKeys = defaultTriggerKeys();
    QList<CodeTemplate> codeTemplates;

    // Empties the auto-replace list and resets its trigger keys.
    void clearAutoReplace();
    // The replacement for a typed word, or a null string. Words compare without regard to case.
    // An entry with an empty replacement gives an empty, not null, string.
    QString replacementFor(const QString& word) const;
    // Adds a pair, replacing the pair with the same word (compared without regard to case).
    void addAutoReplace(const QString& word, const QString& replacement);
    bool isTriggerKey(QChar ch) const { return triggerKeys.contains(ch); }

    // Adds a template, replacing the one with the same name (compared without regard to case).
    void addCodeTemplate(const QString& name, const QString& description, const QString& text);
    // The template of that name (compared without regard to case), or null.
    const CodeTemplate* codeTemplateFor(const QString& name) const;
};

} // namespace platform
