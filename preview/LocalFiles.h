#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class TFileResPanel;
class TMainForm;

// The local files panels of a main window: View / Resource / Local Files,
// the file list's context menu (FilePopupMenu), opening files into
// documents, and reopening a panel at start when one was open at the end.
class LocalFiles : public QObject {
    Q_OBJECT
public:
    explicit LocalFiles(TMainForm& form);

    static LocalFiles* of(TMainForm& form);

    // A new panel, floating, listing the current folder ("&Local Files").
    TFileResPanel* openPanel();
    QList<TFileResPanel*> panels() const;

    QMenu* filePopupMenu() const { return m_menu; }
    // The panel the context menu acts on: the one it was opened on, else the newest.
    TFileResPanel* target() const;
    void setTarget(TFileResPanel* panel);

    // The six filter items' patterns, in menu order.
    static const QList<QStringList>& filterPatterns();

    // The folder a terminal or the file manager opens in: the panel's folder.
    void exploreHere();
    void terminalHere();

private:
    void buildMenu();
    void syncChecks();
    void openFile(const QString& path);

    TMainForm& m_form;
    QMenu* m_menu = nullptr;
    QActionGroup* m_views = nullptr;
    QActionGroup* m_filters = nullptr;
    QList<QPointer<TFileResPanel>> m_panels;
    QPointer<TFileResPanel> m_target;
};

// The terminal program to start: the "Terminal" setting of "External
// Applications", else the desktop's x-terminal-emulator.
QString terminalProgram();
// The "Terminal" setting as stored: empty for the desktop's.
QString configuredTerminal();
void setConfiguredTerminal(const QString& program);

void installLocalFiles(TMainForm& form);
