#pragma once

#include <QString>
#include <QStringList>

// A doubtful word put to the user: the word (character references decoded),
// the line it stands in, and where it stands there as written.
struct SpellQuery {
    QString word;
    QString context;
    int start = 0;
    int length = 0;
    QStringList suggestions;
};

struct SpellDecision {
    enum class Action { Ignore, IgnoreAll, Change, ChangeAll, Add, Cancel };
    Action action = Action::Cancel;
    QString replacement; // for Change and Change All
};

// Who answers for each doubtful word: the spelling dialog, or a script in tests.
class SpellDecider {
public:
    virtual ~SpellDecider() = default;
    virtual SpellDecision decide(const SpellQuery& query) = 0;
};
