#pragma once

#include <QList>
#include <QString>

// The special characters palette's buttons: what each shows, its hint and the
// character reference it inserts.
struct SpecialCharacter {
    QString caption;
    QString hint;
    QString reference;
};

struct SpecialCharacterTab {
    QString caption;
    QList<SpecialCharacter> buttons;
};

// The three tabs in order: "Special", "Extended Uppercase", "Extended Lowercase".
const QList<SpecialCharacterTab>& specialCharacterTabs();
