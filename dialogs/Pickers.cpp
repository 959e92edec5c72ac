/*
 * Binds the colour and special-character commands to their pickers, both of which insert into
 * whatever editor is active when the text arrives, and drop it when none is. The colour picker is
 * modal and inserts only on acceptance. Each palette call makes a new modeless window, and its
 * chosen references reach the document through a connection that ends when the palette or the form
 * goes.
 */
#include "dialogs/Pickers.h"

#include "app/TMainForm.h"
#include "dialogs/TColourPicker.h"
#include "dialogs/TCharacterPalette.h"
#include "platform/TSyntaxMemo.h"


namespace {

void insertIntoActiveDocument(TMainForm& form, const QString& text)
{
    if (platform::TSyntaxMemo* memo = form.activeEditor())
        memo->ReplaceSelection(text);
}

void openColourPicker(TMainForm& form)
{
    TColourPicker dialog(&form, TColourPicker::screenHasFewColours(&form));
    if (dialog.exec() == QDialog::Accepted)
        insertIntoActiveDocument(form, dialog.insertText());
}

} // namespace

TCharacterPalette* openCharacterPalette(TMainForm& form)
{
    auto* palette = new TCharacterPalette(&form);
    QObject::connect(palette, &TCharacterPalette::referenceChosen, &form,
                     [&form](const QString& reference) { insertIntoActiveDocument(form, reference); });
    palette->show();
    return palette;
}

void installPickers(TMainForm& form)
{
    MainCommands& c = form.commands();
    c.bind(Cmd::InsColours, [&form] { openColourPicker(form); });
    c.bind(Cmd::InsSpecialChars, [&form] { openCharacterPalette(form); });
}
