#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QVariant>

// Answers the program's questions from a queue and records what was asked.
// Answers: a Prompts::Button for message boxes, a QString for file and folder
// dialogs, a QStringList for openFiles, a QColor or QFont for those dialogs.
// With no answer queued: Ok for a box with Ok, else No when offered, else
// Cancel; an empty result for the dialogs.
class ScriptedPrompts : public platform::Prompts {
public:
    struct Asked {
        QString dialog;  // "message", "openFile", "openFiles", "saveFile", "folder", "colour", "font"
        Kind kind = Kind::Information;
        QString text;    // message text or dialog caption
        Buttons buttons = 0;
        QString filter;
        QString dir;
        QString suffix;  // the save dialog's default suffix
    };

    QList<Asked> asked;
    QList<QVariant> answers;
    int beeps = 0;

    void answer(const QVariant& value) { answers.append(value); }
    // The texts of all message boxes asked so far.
    QStringList messages() const;

    Button message(Kind kind, const QString& text, Buttons buttons) override;
    void beep() override { ++beeps; }
    QString openFile(const QString& caption, const QString& dir, const QString& filter) override;
    QStringList openFiles(const QString& caption, const QString& dir, const QString& filter) override;
    // Returns the queued name as the dialog would: with the default suffix
    // added when it has no extension. Asks no question about replacing.
    QString saveFile(const QString& caption, const QString& dir, const QString& filter,
                     const QString& suggestedName, const QString& defaultSuffix) override;
    QString folder(const QString& caption, const QString& dir) override;
    std::optional<QColor> colour(const QColor& initial) override;
    std::optional<QFont> font(const QFont& initial) override;

private:
    QVariant takeAnswer();
};
