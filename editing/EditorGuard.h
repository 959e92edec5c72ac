#pragma once

#include <QMetaObject>
#include <QPointer>

namespace platform {
class TSyntaxMemo;
}

// Watches an editor across waits that run the event loop (a question, a
// progress bar), where its document may be changed or closed by something
// else: whether the editor still exists, and whether its text changed other
// than by the watcher's own changes.
class EditorGuard {
public:
    explicit EditorGuard(platform::TSyntaxMemo* memo);
    ~EditorGuard();
    EditorGuard(const EditorGuard&) = delete;
    EditorGuard& operator=(const EditorGuard&) = delete;

    bool closed() const { return !m_memo; }
    bool changed() const { return m_changed; }
    bool intact() const { return !closed() && !changed(); }

    // Runs a change of the watcher's own, which does not count as a change.
    template<typename Change>
    void own(Change change)
    {
        m_own = true;
        change();
        m_own = false;
    }

private:
    QPointer<platform::TSyntaxMemo> m_memo;
    QMetaObject::Connection m_watch;
    bool m_changed = false;
    bool m_own = false;
};
