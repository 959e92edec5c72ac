#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class QMainWindow;
class QToolBar;

// Where the main window's toolbars are, kept between runs as one record per
// toolbar below the "ToolBars" key (a subkey named after the toolbar).
struct ToolbarRecord {
    int rev = 3;
    bool visible = true;
    QString dockedTo; // the dock's name, "+" when floating, empty: leave it where it is
    QString lastDock;
    int dockRow = 0;
    int dockPos = 0;
    int floatLeft = 0;
    int floatTop = 0;
    // The window's own layout of its toolbars (Qt's state), which floats a
    // toolbar at its place again; kept beside the values above.
    QByteArray layout;
};

inline const QString ToolbarsKey = QStringLiteral("\\Software\\Halvorin\\Tavrel Edit\\Configuration\\ToolBars");

// The docks by name: "Dock971" top, "Dock972" bottom, "Dock974" left, "Dock976" right.
QString dockName(int area);
// The area of a dock name (Qt::ToolBarArea as int); 0 for no dock.
int dockArea(const QString& name);

// A toolbar's record; nothing when the subkey is missing, or when one of its
// numbers is not a number (reported once, settings/NumberSettings.h).
std::optional<ToolbarRecord> readToolbarRecord(const QString& key, const QString& toolbar);
void writeToolbarRecord(const QString& key, const QString& toolbar, const ToolbarRecord& record);

// The record of a toolbar of `window` as it is now (layout left empty).
// Raises platform::Error when the toolbar has no name.
ToolbarRecord currentRecord(const QMainWindow& window, const QToolBar& toolbar, const std::optional<ToolbarRecord>& last);

// Notes the dock a toolbar is on, and again whenever it docks, so a floating
// toolbar's record names the dock it left.
void trackLastDock(QMainWindow& window, QToolBar* toolbar);

// At shutdown: every toolbar's record.
void saveToolbarPositions(QMainWindow& window, const QList<QToolBar*>& toolbars, const QString& key);
// At start: puts the toolbars where their records say (records with "Rev" 2 or 3 only).
void restoreToolbarPositions(QMainWindow& window, const QList<QToolBar*>& toolbars, const QString& key);
