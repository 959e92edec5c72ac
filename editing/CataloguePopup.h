#pragma once

#include "platform/HtmlScheme.h"

#include <QFrame>

class QTreeWidget;

namespace platform {
class TSyntaxMemo;
}

// The tag catalogue list at the caret. It lists the editor's code templates,
// inserts the chosen one on Enter or a double click, and closes on Esc or when
// it loses the focus; it deletes itself once closed.
class CataloguePopup : public QFrame {
    Q_OBJECT
public:
    // The partial word is the text selected before the caret when the list opened.
    CataloguePopup(platform::TSyntaxMemo* memo, const QString& partial);

    QTreeWidget* list() const { return m_list; }
    // The template of the current row, or null.
    const platform::HtmlScheme::CodeTemplate* currentTemplate() const;
    // Inserts the current row's template and closes the list.
    void chooseCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::TSyntaxMemo* m_memo;
    QTreeWidget* m_list;
    QList<platform::HtmlScheme::CodeTemplate> m_templates; // in list order
    QStringList m_rowNames;
    QString m_search;
    bool m_chosen = false;
};

// Starts the catalogue in the editor: a name typed just before the caret is
// replaced by its code at once (giving null); otherwise the partial word
// before the caret is selected and the list opens (and is returned). Nothing
// happens without a catalogue.
CataloguePopup* startCatalogue(platform::TSyntaxMemo* memo);
// Opens the list at the caret, with the partial word before it selected.
CataloguePopup* openCatalogueList(platform::TSyntaxMemo* memo);

// Inserts a template at the caret. The selection is the partial word: it is
// replaced when it occurs in the template's name, otherwise the code goes in
// after it. Later lines of the code are indented to the insertion column and
// the caret ends at the marker (or after the code).
void insertCatalogueTemplate(platform::TSyntaxMemo* memo, const platform::HtmlScheme::CodeTemplate& entry);

// Opens the catalogue on its hot key in this editor; onKey runs first (the key
// counts as a key pressed in the document).
void attachCatalogueKey(platform::TSyntaxMemo* memo, std::function<void()> onKey);
