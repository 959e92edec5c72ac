#pragma once

#include "validation/ResultsFile.h"

#include <QDockWidget>
#include <functional>

class FindingsModel;
class QMenu;
class QTreeView;

namespace platform {
class TSyntaxMemo;
}

// The validator's findings, one row each. Made once and then only hidden and
// shown; docks at the bottom of the main window or floats above it.
class THTMLValResultsWindow : public QDockWidget {
    Q_OBJECT
public:
    // `editor` gives the document a double click moves in (null: none open).
    THTMLValResultsWindow(std::function<platform::TSyntaxMemo*()> editor, QWidget* parent = nullptr);

    void setFindings(QList<validation::Finding> findings);
    void clear();
    bool isEmpty() const;
    const QList<validation::Finding>& findings() const;

    QTreeView* ListView1 = nullptr;
    // The list's context menu; the summary command is added by its owner.
    QMenu* PopupMenu = nullptr;

    // Moves the active editor to the selected finding, or warns when it has no line.
    void ListView1DblClick();

private:
    std::function<platform::TSyntaxMemo*()> m_editor;
    FindingsModel* m_model;
};
