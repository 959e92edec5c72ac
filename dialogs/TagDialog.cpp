/*
 * Implements the frame that the tag dialogs share. A subclass builds its fields, calls finish() to
 * add the button row, and may register field histories and leave handlers; showEvent then loads
 * the histories and calls prepare() on each showing. Leave handlers run from a focus-out event
 * filter on each registered field. okClicked runs confirmOk(), the focused field's leave handlers,
 * the history saves and apply(), in that order, before accepting. The target editor is a callback
 * asked only when it is needed, so it reflects the editor that is active at that moment.
 */
#include "dialogs/TagDialog.h"

#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "dialogs/FieldHistory.h"
#include "dialogs/HelpTopic.h"
#include "platform/TSyntaxMemo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

TagDialog::TagDialog(QWidget* parent, const QString& caption, int helpTopic, EditorTarget target)
    : QDialog(parent), m_target(std::move(target)), m_helpTopic(helpTopic)
{
    setWindowTitle(caption);
    setModal(true);
}

TagDialog::~TagDialog() = default;

TagDialog::EditorTarget TagDialog::activeEditorOf(TMainForm& form)
{
    // A QPointer is used so that a callback outliving the main window returns null instead of
    // touching the destroyed window.
    QPointer<TMainForm> window(&form);
    return [window]() -> platform::TSyntaxMemo* { return window ? window->activeEditor() : nullptr; };
}

QWidget* TagDialog::windowOf(TMainForm& form)
{
    return &form;
}

void TagDialog::finish(QLayout* fields)
{
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_ok = new QPushButton(m_plainButtons ? QStringLiteral("OK") : QStringLiteral("O&K"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    row->addWidget(m_ok);
    m_cancel = new QPushButton(m_plainButtons ? QStringLiteral("Cancel") : QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    row->addWidget(m_cancel);
    if (m_helpTopic != NoHelpButton) {
        m_help = new QPushButton(QStringLiteral("&Help"), this);
        m_help->setObjectName(QStringLiteral("HelpBtn"));
        row->addWidget(m_help);
        connect(m_help, &QPushButton::clicked, this, [this] {
            guarded(this, [this] {
                // Positive topics open that topic, and HelpIndex (0) opens the tag dialogs' index;
                // NoHelpButton never reaches here because no button is made for it.
                if (m_helpTopic > 0) {
                    HelpTopic::open(m_helpTopic);
                    return;
                }
                HelpTopic::openIndex(QStringLiteral("tagdialogs"));
            });
        });
    }
    outer->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, &TagDialog::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TagDialog::addHistory(QComboBox* box, const QString& key, const QString& subkey)
{
    // Each history lives on the heap, so the pointer captured below stays valid when m_histories
    // grows.
    m_histories.push_back(std::make_unique<FieldHistory>(box, key, subkey));
    FieldHistory* history = m_histories.back().get();
    onLeave(box, [history] { history->remember(); });
}

void TagDialog::onLeave(QWidget* field, std::function<void()> handler)
{
    // The filter is installed once per field; further handlers for the same field only join the
    // list.
    const bool watched = std::any_of(m_leaveHandlers.begin(), m_leaveHandlers.end(),
                                     [field](const auto& entry) { return entry.first == field; });
    if (!watched)
        field->installEventFilter(this);
    m_leaveHandlers.emplace_back(field, std::move(handler));
}

platform::TSyntaxMemo* TagDialog::targetEditor() const
{
    return m_target ? m_target() : nullptr;
}

void TagDialog::apply()
{
    if (platform::TSyntaxMemo* memo = targetEditor())
        memo->ReplaceSelection(composedText());
}

void TagDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore by the window system, neither re-centre the dialog nor
    // reload its fields; only shows from the program do.
    if (event->spontaneous())
        return;
    // The dialog is centred once, on the parent's screen when it has a parent, so a later showing
    // keeps the place the user moved it to.
    if (!m_centred) {
        m_centred = true;
        QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        if (screen) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    guarded(this, [this] {
        // The histories are loaded before prepare(), so prepare() works on the filled lists.
        for (const auto& history : m_histories)
            history->load();
        prepare();
    });
}

void TagDialog::keyPressEvent(QKeyEvent* event)
{
    // Swallowing Esc keeps QDialog from rejecting; Esc with modifiers, or without plain buttons,
    // goes to QDialog as usual.
    if (m_plainButtons && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TagDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // The focus going to the field's own drop-down list, or away with the
        // whole window (a message box, another program), does not leave it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            guarded(this, [this, watched] { leave(static_cast<QWidget*>(watched)); });
    }
    // The event is always passed on, so the field itself still receives its focus-out.
    return QDialog::eventFilter(watched, event);
}

void TagDialog::leave(QWidget* field)
{
    for (const auto& [widget, handler] : m_leaveHandlers)
        if (widget == field)
            handler();
}

void TagDialog::okClicked()
{
    bool proceed = false;
    // If confirmOk returns false, or its guarded call reports failure, the dialog stays open and
    // nothing is saved or written.
    if (!guarded(this, [this, &proceed] { proceed = confirmOk(); }) || !proceed)
        return;
    platform::TSyntaxMemo* written = nullptr;
    const bool done = guarded(this, [this, &written] {
        // Enter pressed in a field leaves it as a click on OK would.
        for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
            // The walk goes up from the focus widget, so a focused child, such as a combo box's
            // line edit, counts as its watched parent; only the nearest watched widget is left.
            if (std::any_of(m_leaveHandlers.begin(), m_leaveHandlers.end(),
                            [w](const auto& entry) { return entry.first == w; })) {
                leave(w);
                break;
            }
        }
        // The histories are saved after the leave handlers, so a value the focused field has just
        // remembered is saved too.
        for (const auto& history : m_histories)
            history->save();
        apply();
        // The editor is asked after apply(), so the focusing below uses the editor that apply()
        // wrote into.
        written = targetEditor();
    });
    if (!done)
        return;
    // The dialog is accepted only after the whole guarded step has completed, so a failure in
    // apply() keeps it open.
    accept();
    if (m_focusEditorAfter && written)
        written->SetFocus();
}
