#pragma once

#include <QString>
#include <QStringList>

enum class FrameScrolling { No, Yes, Auto };

struct FrameFields {
    QString source;
    QString name;
    QString marginWidth;
    QString marginHeight;
    FrameScrolling scrolling = FrameScrolling::No;
};

// "<FRAME SRC=... SCROLLING=No>": every attribute written, values unquoted.
QString frameText(const FrameFields& fields);

// The sizes a frameset row or column field offers: "10 %" to "100 %".
QStringList frameSetSizeChoices();

// A size as the frameset writes it: "%" appended unless it is empty or has one.
QString frameSetSize(const QString& size);

struct FrameSetFields {
    QStringList rows;    // "One" to "Five"
    QStringList columns; // "One" to "Five"
};

// "<FRAMESET ROWS="..." COLS="..."></FRAMESET>": the filled sizes joined by ",".
QString frameSetText(const FrameSetFields& fields);
