#pragma once

#include "Median.h"
#include "dialogs/TagDialog.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

// Closes the dialog at its first paint and notes when that was.
class FirstPaint : public QObject {
public:
    FirstPaint(QDialog* dialog, QElapsedTimer& timer) : m_dialog(dialog), m_timer(timer) {}
    double ms = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Paint && ms < 0) {
            ms = m_timer.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, m_dialog, &QDialog::reject);
        }
        return false;
    }

private:
    QDialog* m_dialog;
    QElapsedTimer& m_timer;
};

// What a tag dialog's command does: make the dialog, run it modally, destroy
// it; the time from the command to the dialog's first paint.
template <class Dialog>
double commandToPaint(const std::function<void(Dialog&)>& before = {})
{
    QElapsedTimer timer;
    timer.start();
    Dialog dialog(nullptr, TagDialog::EditorTarget{});
    if (before)
        before(dialog);
    FirstPaint paint(&dialog, timer);
    dialog.installEventFilter(&paint);
    QTimer::singleShot(2000, &dialog, &QDialog::reject);
    dialog.exec();
    return paint.ms;
}

// Prints the first opening of the run and the median of seven later ones.
template <class Dialog>
void timeDialog(const char* name, const std::function<void(Dialog&)>& before = {})
{
    const double first = commandToPaint<Dialog>(before);
    std::vector<double> later;
    for (int i = 0; i < 7; ++i)
        later.push_back(commandToPaint<Dialog>(before));
    std::printf("%-34s command to first paint: first %6.1f ms, median %6.1f ms (budget 50 ms)\n", name, first,
                median(later));
}
