/*
 * Sets the guard's changed flag on each text change of the editor that happens outside own().
 */
#include "editing/EditorGuard.h"

#include "platform/TSyntaxMemo.h"

EditorGuard::EditorGuard(platform::TSyntaxMemo* memo) : m_memo(memo)
{
    if (memo)
        m_watch = QObject::connect(memo, &platform::TSyntaxMemo::textChanged, [this] {
            if (!m_own)
                m_changed = true;
        });
}

EditorGuard::~EditorGuard()
{
    QObject::disconnect(m_watch);
}
