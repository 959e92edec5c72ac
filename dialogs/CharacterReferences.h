#pragma once

#include <QList>
#include <QString>

// The special characters palette's buttons: what each shows, its hint and the
// character reference it inserts.
struct CharacterReference {
    QString caption;
    QString hint;
    QString reference;
};

struct CharacterReferenceTab {
    QString caption;
    QList<CharacterReference> buttons;
};

// The three tabs in order: "Special", "Extended Uppercase", "Extended Lowercase".
const QList<CharacterReferenceTab>& characterReferenceTabs();
