#include "editing/TagCatalogueSetup.h"

#include "app/DocumentTab.h"
#include "app/TMainForm.h"
#include "editing/AutoCorrect.h"
#include "editing/CataloguePopup.h"
#include "editing/TagCatalogue.h"

#include "platform/TSyntaxMemo.h"

#include <QTabWidget>
#include <QTimer>

void installTagCatalogue(TMainForm& form)
{
    QObject::connect(&form, &TMainForm::documentCreated, &form, [&form](DocumentTab* tab) {
        if (form.PageControl1->count() == 1) {
            loadAutoCorrectList(form.scheme());
            fillCatalogue(form.scheme());
        }
        attachCatalogueKey(tab->editor(), [tab] { tab->setClean(false); });
    });
    // The menu's way to the same list, at the active document's caret; opened
    // once the menu has closed, so the list keeps the focus.
    form.commands().bind(Cmd::ViewTagList, [&form] {
        QTimer::singleShot(0, &form, [&form] {
            if (platform::TSyntaxMemo* memo = form.activeEditor()) {
                memo->SetFocus();
                openCatalogueList(memo);
            }
        });
    });
    // The list goes with every closed document; it comes back with the next
    // document made while no other tab is open.
    QObject::connect(&form, &TMainForm::documentClosing, &form,
                     [&form](DocumentTab*) { form.scheme().clearAutoReplace(); });
}
