/*
 * Checks one block word by word and builds the corrected block in a copy. Each word is settled in
 * this order: a Change All entry, an Ignore All entry, a missing dictionary, a known word, and
 * finally the decider. The markup scan state in m_scan carries over from block to block. On a
 * failing code it is set back to where it was before the block, and the block is left as given.
 */
#include "editing/SpellBlockChecker.h"

#include "editing/SpellDecider.h"
#include "editing/SpellEngine.h"

SpellBlockChecker::SpellBlockChecker(SpellEngine& engine, SpellDecider& decider)
    : m_engine(engine), m_decider(decider)
{
}

int SpellBlockChecker::check(QString& block)
{
    using Action = SpellDecision::Action;
    m_checked = 0;
    m_changed = 0;
    QString text = block;
    // Word positions come from the unchanged block. Replacing a 4-character word with a
    // 6-character one makes shift 2, so every later word starts 2 characters further on in text.
    int shift = 0; // how far corrections so far moved the rest of the line
    // Saved so that a stopped block leaves the scan where it was, and the same block can be
    // scanned again from that state.
    const SpellScanState scanBefore = m_scan;
    for (const SpellWord& found : spellWords(block, m_scan)) {
        const int start = found.start + shift;
        // The word as it reads: "caf&eacute;" is checked, added and corrected as "café".
        const QString& word = found.text;
        ++m_checked;
        QString replacement;
        // A Change All entry wins over Ignore All and is applied without asking the engine again.
        if (const auto it = m_changeAll.constFind(word); it != m_changeAll.constEnd()) {
            replacement = *it;
        } else if (m_ignored.contains(word)) {
            continue;
        } else if (!m_engine.hasDictionary()) {
            m_scan = scanBefore;
            return SpellCode::NoDictionary;
        } else if (m_engine.isKnown(word)) {
            continue;
        } else {
            const SpellDecision decision =
                m_decider.decide({word, text, start, found.length, m_engine.suggestions(word)});
            switch (decision.action) {
            case Action::Ignore:
                continue;
            case Action::IgnoreAll:
                m_ignored.insert(word);
                continue;
            case Action::Add:
                if (!m_engine.addToUserDictionary(word)) {
                    m_scan = scanBefore;
                    return SpellCode::UserDictionaryFull;
                }
                continue;
            case Action::Cancel:
                m_scan = scanBefore;
                return SpellCode::Cancelled;
            case Action::ChangeAll:
                m_changeAll.insert(word, decision.replacement);
                replacement = decision.replacement;
                break;
            case Action::Change:
                replacement = decision.replacement;
                break;
            }
        }
        // A replacement equal to the word is neither written nor counted as a change.
        if (replacement == word)
            continue;
        // The word's original spelling is read from block at its unshifted position, because block
        // is left unchanged until the loop ends.
        const QString written = spellingInSourceForm(replacement, block.mid(found.start, found.length));
        text.replace(start, found.length, written);
        shift += written.size() - found.length;
        ++m_changed;
    }
    block = text;
    return int(block.size());
}
