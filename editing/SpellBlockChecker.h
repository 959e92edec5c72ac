#pragma once

#include "editing/SpellScan.h"

#include <QHash>
#include <QSet>
#include <QString>

class SpellDecider;
class SpellEngine;

// What a block check gives back besides the corrected block's length.
namespace SpellCode {
constexpr int Cancelled = -17;         // the user stopped the check
constexpr int NoDictionary = -2;       // no main dictionary could be opened
constexpr int UserDictionaryFull = -7; // a word could not be added to the user dictionary
} // namespace SpellCode

// Checks a page block by block (a line at a time), asking the decider about
// each word the engine does not know. The markup scan, "Ignore All" and
// "Change All" carry from one block to the next for the whole run.
class SpellBlockChecker {
public:
    SpellBlockChecker(SpellEngine& engine, SpellDecider& decider);

    // Corrects `block` in place and returns its new length, or a negative
    // SpellCode (the block is then left as it was given).
    int check(QString& block);

    // Words checked and changed by the last check().
    int wordsChecked() const { return m_checked; }
    int wordsChanged() const { return m_changed; }

private:
    SpellEngine& m_engine;
    SpellDecider& m_decider;
    SpellScanState m_scan;
    QSet<QString> m_ignored;
    QHash<QString, QString> m_changeAll;
    int m_checked = 0;
    int m_changed = 0;
};
