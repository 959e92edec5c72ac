#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One frame of a frameset, each part kept ready to be written.
struct FrameInfo {
    QString name;         // NAME="..."
    QString source;       //  SRC="..."
    QString marginWidth;  //  MARGINWIDTH=n
    QString marginHeight; //  MARGINHEIGHT=n
    QString scrolling;    //  SCROLLING="..."
    QString noResize;     //  NORESIZE, or empty

    static FrameInfo make(const QString& name, const QString& url, int marginWidth, int marginHeight,
                          const QString& scrolling, bool noResize);
};

// The frameset the Frame wizard writes: the FRAMESET line, one FRAME line
// per frame, and the closing tag. type is "ROWS" or "COLS"; the attribute
// that lists the sizes is the other one, with 100 / count percent per entry.
QStringList framesetLines(const QString& type, int rows, int columns, const QList<FrameInfo>& frames);
