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

    static QString defaultTriggerKeys();

    QList<Replacement> autoReplace;
    QString triggerKeys = defaultTriggerKeys();
    QList<CodeTemplate> codeTemplates;

    // Empties the auto-replace list and resets its trigger keys.
    void clearAutoReplace();
    // The replacement for a typed word, or a null string. Words compare without regard to case.
    QString replacementFor(const QString& word) const;
};

} // namespace platform
