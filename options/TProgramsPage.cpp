/*
 * Builds the Configure dialog's Programs page: one grid row per outside program, each a line edit
 * for the program's path plus a browse button. The button opens a file prompt and puts the chosen
 * file into the edit. The local lambda creates each row's widgets, stores them through its
 * reference parameters into the page's fields, and connects the button.
 */
#include "options/TProgramsPage.h"

#include "options/DialogWidgets.h"
#include "platform/Prompts.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TProgramsPage::TProgramsPage(const QString& description, QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = pageLayout(this, description);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    // Made row by row, so the tab order follows the layout.
    const auto row = [this, grid](int at, const QString& caption, const char* name, const QString& hint,
                                  QLineEdit*& edit, QPushButton*& browse) {
        edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(hint);
        edit->setPlaceholderText(hint);
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        // The button is then renamed with a "Browse" suffix, so the CSS editor row's button is
        // "CssEditorEditBrowse".
        browse = button(this, QStringLiteral("..."), name);
        browse->setObjectName(QLatin1String(name) + QStringLiteral("Browse"));
        grid->addWidget(label, at, 0);
        grid->addWidget(edit, at, 1);
        grid->addWidget(browse, at, 2);
        // The prompt's title is the caption without its shortcut marker: "&CSS editor" becomes
        // "CSS editor".
        QString title = caption;
        title.remove(QLatin1Char('&'));
        // The connected handler outlives this call, so it captures a copy of the pointer and of
        // the title.
        QLineEdit* field = edit;
        connect(browse, &QPushButton::clicked, this, [field, title] {
            // The prompt starts in the folder of the current path, or with no folder when the
            // field is empty. An empty result, such as from cancelling, leaves the field
            // unchanged.
            const QString dir = field->text().isEmpty() ? QString() : QFileInfo(field->text()).absolutePath();
            const QString file = platform::Prompts::instance().openFile(title, dir, QStringLiteral("All Files|*"));
            if (!file.isEmpty())
                field->setText(file);
        });
    };
    row(0, QStringLiteral("&CSS editor"), "CssEditorEdit",
        QStringLiteral("Started by the Zariz Erozove button when Zariz Erozove is not installed"), CssEditorEdit,
        CssEditorBrowse);
    row(1, QStringLiteral("&Terminal"), "TerminalEdit",
        QStringLiteral("Empty: the desktop's terminal (x-terminal-emulator)"), TerminalEdit, TerminalBrowse);
    layout->addStretch();
}
