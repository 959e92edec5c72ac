/*
 * Saves and restores the places of a main window's toolbars, one registry record per toolbar under
 * the current user at key\name. Saving builds each record from the live window: the dock name, the
 * row among that dock's lines of shown toolbars, the position along the row, or the floating
 * coordinates. It also stores the window's saveState blob in every record. Restoring applies the
 * first stored blob, places toolbars whose records lack one on their named dock, then sets
 * visibility. trackLastDock is called per toolbar so a floating toolbar's record can still name
 * the dock it left.
 */
#include "options/ToolbarPositions.h"

#include "platform/Error.h"
#include "platform/Registry.h"
#include "settings/NumberSettings.h"

#include <QMainWindow>
#include <QMap>
#include <QToolBar>
#include <QVariant>

#include <algorithm>

using platform::Registry;
using platform::RegistryRoot;

namespace {

struct Dock {
    Qt::ToolBarArea area;
    const char* name;
};
// dockName and dockArea map this table both ways; an unknown area gives an empty name, and an
// unknown name gives 0.
const Dock docks[] = {
    {Qt::TopToolBarArea, "Dock971"},
    {Qt::BottomToolBarArea, "Dock972"},
    {Qt::LeftToolBarArea, "Dock974"},
    {Qt::RightToolBarArea, "Dock976"},
};

bool horizontal(Qt::ToolBarArea area)
{
    return area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
}

// Rows count from the top (left) of their dock, positions along the row.
int rowCoordinate(const QToolBar& bar, Qt::ToolBarArea area)
{
    return horizontal(area) ? bar.geometry().y() : bar.geometry().x();
}

// The position along the row is x on the top and bottom docks and y on the side docks.
int posCoordinate(const QToolBar& bar, Qt::ToolBarArea area)
{
    return horizontal(area) ? bar.geometry().x() : bar.geometry().y();
}

// A dynamic property on each toolbar that holds the name of the dock it was last docked in.
const char* const LastDockProperty = "lastDock";

} // namespace

void trackLastDock(QMainWindow& window, QToolBar* toolbar)
{
    // The dock is noted only while docked. When the toolbar starts floating, topLevelChanged fires
    // with it already floating, so the property keeps the dock it left.
    const auto note = [&window, toolbar] {
        if (!toolbar->isFloating())
            toolbar->setProperty(LastDockProperty, dockName(window.toolBarArea(toolbar)));
    };
    // Called once now as well, so a toolbar that starts out docked has a value before it ever
    // moves.
    note();
    QObject::connect(toolbar, &QToolBar::topLevelChanged, toolbar, note);
}

QString dockName(int area)
{
    for (const Dock& d : docks)
        if (d.area == area)
            return QLatin1String(d.name);
    return QString();
}

int dockArea(const QString& name)
{
    // Names are matched ignoring case. An empty or unknown name gives 0, which restoring treats as
    // no dock.
    for (const Dock& d : docks)
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
            return d.area;
    return 0;
}

std::optional<ToolbarRecord> readToolbarRecord(const QString& key, const QString& toolbar)
{
    Registry& registry = Registry::instance();
    const QString path = key + QLatin1Char('\\') + toolbar;
    // A toolbar without a stored key gets no record and keeps its current place.
    if (!registry.keyExists(RegistryRoot::CurrentUser, path))
        return std::nullopt;
    const auto text = [&](const char* name) {
        return registry.readValue(RegistryRoot::CurrentUser, path, QLatin1String(name)).value_or(QString());
    };
    // A value that is not a number (edited by hand) is reported and the
    // whole record passed over: the toolbar keeps its place, and the next
    // save writes a good record.
    bool unreadable = false;
    const auto number = [&](const char* name, int def) {
        // An empty or missing value takes the default without any number parsing. Any other text
        // goes through storedNumber, and a failure there marks the whole record unreadable.
        if (text(name).trimmed().isEmpty())
            return def;
        const auto n = storedNumber(key, toolbar, QLatin1String(name));
        unreadable = unreadable || !n;
        return n.value_or(def);
    };
    ToolbarRecord r;
    r.rev = number("Rev", 0);
    // Visible defaults to 1, so a missing value means the toolbar is shown.
    r.visible = number("Visible", 1) != 0;
    r.dockedTo = text("DockedTo");
    r.lastDock = text("LastDock");
    r.dockRow = number("DockRow", 0);
    r.dockPos = number("DockPos", 0);
    r.floatLeft = number("FloatLeft", 0);
    r.floatTop = number("FloatTop", 0);
    // The layout blob is stored as base64 text; a missing value gives an empty array.
    r.layout = QByteArray::fromBase64(text("Layout").toLatin1());
    if (unreadable)
        return std::nullopt;
    return r;
}

void writeToolbarRecord(const QString& key, const QString& toolbar, const ToolbarRecord& r)
{
    Registry& registry = Registry::instance();
    const QString path = key + QLatin1Char('\\') + toolbar;
    const auto put = [&](const char* name, const QString& value) {
        registry.writeValue(RegistryRoot::CurrentUser, path, QLatin1String(name), value);
    };
    put("Rev", QString::number(r.rev));
    put("Visible", r.visible ? QStringLiteral("1") : QStringLiteral("0"));
    put("DockedTo", r.dockedTo);
    put("LastDock", r.lastDock);
    put("DockRow", QString::number(r.dockRow));
    put("DockPos", QString::number(r.dockPos));
    put("FloatLeft", QString::number(r.floatLeft));
    put("FloatTop", QString::number(r.floatTop));
    // Layout is written only when non-empty, so an empty one leaves any Layout value already
    // stored in place.
    if (!r.layout.isEmpty())
        put("Layout", QString::fromLatin1(r.layout.toBase64()));
}

ToolbarRecord currentRecord(const QMainWindow& window, const QToolBar& toolbar, const std::optional<ToolbarRecord>& last)
{
    // The object name is the registry subkey, so an unnamed toolbar cannot be saved and an error
    // is thrown.
    if (toolbar.objectName().isEmpty())
        throw platform::Error(QStringLiteral("EToolbarError"),
                              QStringLiteral("Cannot save tool window's position because Name property is not set"));
    ToolbarRecord r;
    r.rev = 3;
    r.visible = toolbar.isVisibleTo(&window);
    const Qt::ToolBarArea area = window.toolBarArea(&toolbar);
    const QString dock = dockName(area);
    // Values from the previous record carry over, so a docked toolbar keeps its last floating
    // coordinates and last dock.
    if (last) {
        r.floatLeft = last->floatLeft;
        r.floatTop = last->floatTop;
        r.lastDock = last->lastDock;
    }
    if (toolbar.isFloating()) {
        // "+" marks a floating toolbar; restoring never places such a record on a dock.
        r.dockedTo = QStringLiteral("+");
        r.floatLeft = toolbar.x();
        r.floatTop = toolbar.y();
        // A floating toolbar's area says nothing; the dock it left was noted.
        const QVariant left = toolbar.property(LastDockProperty);
        if (left.isValid())
            r.lastDock = left.toString();
        return r;
    }
    // A docked toolbar whose area has no name in the table, such as no area at all, raises an
    // error rather than writing an empty dock.
    if (dock.isEmpty())
        throw platform::Error(QStringLiteral("EToolbarError"),
                              QStringLiteral("Cannot save tool window's position because DockedTo's Name property not set"));
    r.dockedTo = dock;
    r.lastDock = dock;
    // The row: how many distinct lines of shown toolbars of the dock lie above (left of) it.
    QList<int> lines;
    // Example: shown toolbars on the top dock at y 0, 0 and 30 give the lines {0, 30}, so a
    // toolbar at y 30 gets row 1. When the toolbar's own line is not found, for instance because
    // it is hidden, indexOf gives -1, which is clamped to 0.
    for (const QToolBar* other : window.findChildren<QToolBar*>()) {
        if (other->isFloating() || window.toolBarArea(other) != area || !other->isVisibleTo(&window))
            continue;
        const int line = rowCoordinate(*other, area);
        if (!lines.contains(line))
            lines << line;
    }
    std::sort(lines.begin(), lines.end());
    r.dockRow = int(qMax<qsizetype>(0, lines.indexOf(rowCoordinate(toolbar, area))));
    r.dockPos = posCoordinate(toolbar, area);
    return r;
}

void saveToolbarPositions(QMainWindow& window, const QList<QToolBar*>& toolbars, const QString& key)
{
    // One saveState blob is taken per call and shared by every record written.
    const QByteArray layout = window.saveState();
    for (QToolBar* bar : toolbars) {
        // The previous record is read first so its floating coordinates and last dock survive a
        // save made while docked.
        ToolbarRecord r = currentRecord(window, *bar, readToolbarRecord(key, bar->objectName()));
        r.layout = layout;
        writeToolbarRecord(key, bar->objectName(), r);
    }
}

void restoreToolbarPositions(QMainWindow& window, const QList<QToolBar*>& toolbars, const QString& key)
{
    QList<QPair<QToolBar*, ToolbarRecord>> records;
    for (QToolBar* bar : toolbars) {
        const auto r = readToolbarRecord(key, bar->objectName());
        // Only records with Rev 2 or 3 are used; unreadable records and records with other values
        // are ignored.
        if (r && (r->rev == 2 || r->rev == 3))
            records.append({bar, *r});
    }
    if (records.isEmpty())
        return;

    // Repaints are held off while toolbars move and turned back on at the end.
    window.setUpdatesEnabled(false);
    // The layout the window kept places floating toolbars at their place.
    for (const auto& [bar, r] : records) {
        if (!r.layout.isEmpty()) {
            // Only the first non-empty layout is applied. Saving writes the same blob to every
            // record, so one is enough.
            window.restoreState(r.layout);
            break;
        }
    }
    // Records without it (written by hand, or by an earlier version) place
    // their toolbars on the named dock, in row and position order.
    QMap<int, QList<QPair<QToolBar*, ToolbarRecord>>> byDock;
    for (const auto& [bar, r] : records) {
        // Records with a blob were placed by the restored state. Floating records and records
        // without a dock are skipped, as are unknown dock names, which give area 0.
        if (!r.layout.isEmpty() || r.dockedTo.isEmpty() || r.dockedTo == QLatin1String("+"))
            continue;
        if (const int area = dockArea(r.dockedTo))
            byDock[area].append({bar, r});
    }
    for (auto it = byDock.begin(); it != byDock.end(); ++it) {
        auto& list = it.value();
        // Ordered by row, then by position. Ties keep the order of the toolbars list because the
        // sort is stable.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a.second.dockRow != b.second.dockRow ? a.second.dockRow < b.second.dockRow
                                                        : a.second.dockPos < b.second.dockPos;
        });
        const auto area = Qt::ToolBarArea(it.key());
        int row = -1;
        for (const auto& [bar, r] : list) {
            // Each toolbar is removed and added again so it lands at the end of the area in sorted
            // order.
            window.removeToolBar(bar);
            // A break starts a new line whenever the row changes: rows 0, 0, 1 give A B | C. Gaps
            // do not add lines, so rows 0 and 2 give a single break.
            if (row >= 0 && r.dockRow != row)
                window.addToolBarBreak(area);
            window.addToolBar(area, bar);
            row = r.dockRow;
        }
    }
    // Visibility is applied after placement. A docked toolbar notes its actual dock, and a
    // floating one takes the record's last dock when it has one.
    for (const auto& [bar, r] : records) {
        bar->setVisible(r.visible);
        if (!bar->isFloating())
            bar->setProperty(LastDockProperty, dockName(window.toolBarArea(bar)));
        else if (!r.lastDock.isEmpty())
            bar->setProperty(LastDockProperty, r.lastDock);
    }
    window.setUpdatesEnabled(true);
}
