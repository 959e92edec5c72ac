/*
 * Runs one SpellBlockChecker over the editor's lines in order, so the scan state and the Ignore
 * All and Change All choices carry across the whole document. The first negative code from the
 * checker ends the loop. The batch update and the undo group are closed whether or not the run was
 * stopped.
 */
#include "editing/SpellCheck.h"

#include "editing/SpellBlockChecker.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

using platform::Prompts;

SpellRun checkSpelling(platform::TSyntaxMemo& memo, SpellEngine& engine, SpellDecider& decider)
{
    SpellRun run;
    SpellBlockChecker checker(engine, decider);
    platform::MemoLines& lines = memo.Lines();
    lines.beginUpdate();
    memo.beginUndoGroup(platform::UndoKind::Replace);
    bool stopped = false;
    // The loop test reads lines.count() on every pass, and the loop ends at the line after a stop
    // is set.
    for (int i = 0; i < lines.count() && !stopped; ++i) {
        const QString line = lines.at(i);
        QString block = line;
        const int result = checker.check(block);
        if (result >= 0) {
            // Only a line the check changed is written back: rewriting the
            // same text would still count as an edit and an undo step.
            if (block != line)
                lines.set(i, block);
            // Totals grow only for lines that passed, so a stopped line adds nothing to them.
            run.wordsChecked += checker.wordsChecked();
            run.wordsChanged += checker.wordsChanged();
        } else {
            stopped = true;
            // A cancel by the user ends the run with no message; any other code is shown as a
            // number.
            if (result != SpellCode::Cancelled)
                Prompts::instance().error(QStringLiteral("SSCE error ") + QString::number(result));
        }
    }
    // Reached after a stop too, so corrections made before the stop stay together as one undo
    // step.
    memo.endUndoGroup();
    lines.endUpdate();
    run.completed = !stopped;
    if (run.completed)
        Prompts::instance().information(QString::number(run.wordsChecked) + QStringLiteral(" words checked; ")
                                        + QString::number(run.wordsChanged) + QStringLiteral(" words changed"));
    return run;
}
