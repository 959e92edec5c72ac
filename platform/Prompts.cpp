/*
 * Implements the Prompts seam with Qt dialogs: message boxes, file and folder choosers, and colour
 * and font pickers, each parented to the active window. Prompts::instance returns an installed
 * override, or else one static QtPrompts. Filters in the "label|patterns|label|patterns" form are
 * turned into Qt's form by toQtFilter before they reach a file dialog. saveFile reopens its dialog
 * until it gets a name that is new or that the user agrees to replace, and it asks that question
 * after the default suffix is added.
 */
#include "platform/Prompts.h"

#include "platform/FileNames.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

namespace platform {

namespace {

// Pairs of our buttons and Qt's, in the order the boxes show them.
struct ButtonPair {
    Prompts::Button ours;
    QMessageBox::StandardButton qt;
};
// Both loops in message rely on this table: one builds the box's buttons from our flags, the other
// maps the pressed Qt button back to ours.
constexpr ButtonPair buttonPairs[] = {
    {Prompts::Ok, QMessageBox::Ok},         {Prompts::Cancel, QMessageBox::Cancel},
    {Prompts::Yes, QMessageBox::Yes},       {Prompts::No, QMessageBox::No},
    {Prompts::Abort, QMessageBox::Abort},   {Prompts::Retry, QMessageBox::Retry},
    {Prompts::Ignore, QMessageBox::Ignore}, {Prompts::YesToAll, QMessageBox::YesToAll},
    {Prompts::NoToAll, QMessageBox::NoToAll},
};

QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

class QtPrompts final : public Prompts {
public:
    Button message(Kind kind, const QString& text, Buttons buttons) override
    {
        QMessageBox box(dialogParent());
        switch (kind) {
        case Kind::Information:
            box.setIcon(QMessageBox::Information);
            box.setWindowTitle(QStringLiteral("Information"));
            break;
        case Kind::Warning:
            box.setIcon(QMessageBox::Warning);
            box.setWindowTitle(QStringLiteral("Warning"));
            break;
        case Kind::Error:
            box.setIcon(QMessageBox::Critical);
            box.setWindowTitle(QStringLiteral("Error"));
            break;
        case Kind::Confirmation:
            box.setIcon(QMessageBox::Question);
            box.setWindowTitle(QStringLiteral("Confirm"));
            break;
        }
        box.setText(text);
        // A call with no buttons still gets an Ok to close the box with.
        if (buttons == NoButton)
            buttons = Ok;
        QMessageBox::StandardButtons qtButtons;
        for (const ButtonPair& p : buttonPairs)
            if (buttons & p.ours)
                qtButtons |= p.qt;
        box.setStandardButtons(qtButtons);
        box.exec();

        // When the box closes without a standard button, no pair matches and the fallback below
        // decides the answer.
        const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
        for (const ButtonPair& p : buttonPairs)
            if (p.qt == pressed)
                return p.ours;
        // Closed without a button: a box that only confirms counts as confirmed.
        return buttons == Ok ? Ok : Cancel;
    }

    void beep() override { QApplication::beep(); }

    QString openFile(const QString& caption, const QString& dir, const QString& filter) override
    {
        // By URL: the desktop's dialog gives a name that is not UTF-8 as its bytes.
        const QUrl url = QFileDialog::getOpenFileUrl(dialogParent(), caption,
                                                     dir.isEmpty() ? QUrl() : QUrl::fromLocalFile(dir), toQtFilter(filter));
        const QString name = localFileOfUrl(url);
        // When localFileOfUrl yields an empty name, QUrl's own conversion is used.
        return name.isEmpty() ? url.toLocalFile() : name;
    }

    QStringList openFiles(const QString& caption, const QString& dir, const QString& filter) override
    {
        return QFileDialog::getOpenFileNames(dialogParent(), caption, dir, toQtFilter(filter));
    }

    QString saveFile(const QString& caption, const QString& dir, const QString& filter,
                     const QString& suggestedName, const QString& defaultSuffix) override
    {
        QString start = dir;
        // A suggested name goes inside dir, or is used alone when dir is empty.
        if (!suggestedName.isEmpty())
            start = dir.isEmpty() ? suggestedName : dir + QLatin1Char('/') + suggestedName;
        // The dialogs' own question would be about the name as typed, before
        // the suffix is added (the desktop's dialog asks so), and could let
        // "index" replace "index.html" unasked: the question is asked here,
        // about the name that is written.
        while (true) {
            QFileDialog dialog(dialogParent(), caption, start, toQtFilter(filter));
            dialog.setObjectName(QStringLiteral("SaveDialog"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // Qt's own overwrite check is turned off; the check after the suffix is added replaces
            // it.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.setDefaultSuffix(defaultSuffix);
            if (dialog.exec() != QDialog::Accepted)
                return QString();
            const QList<QUrl> urls = dialog.selectedUrls();
            if (urls.isEmpty())
                return QString();
            QString name = localFileOfUrl(urls.first());
            if (name.isEmpty())
                name = urls.first().toLocalFile();
            if (name.isEmpty())
                return QString();
            name = withDefaultSuffix(name, defaultSuffix);
            // Declining the replace question reopens the dialog at the chosen name, so the user
            // can pick another.
            if (!pathExists(name) || message(Kind::Warning, replaceQuestion(name), Yes | No) == Yes)
                return name;
            start = name;
        }
    }

    QString folder(const QString& caption, const QString& dir) override
    {
        return QFileDialog::getExistingDirectory(dialogParent(), caption, dir);
    }

    std::optional<QColor> colour(const QColor& initial) override
    {
        const QColor c = QColorDialog::getColor(initial, dialogParent());
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    std::optional<QFont> font(const QFont& initial) override
    {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, dialogParent());
        if (!ok)
            return std::nullopt;
        return f;
    }
};

Prompts* installedPrompts = nullptr;

} // namespace

Prompts& Prompts::instance()
{
    // install(nullptr) brings back the static QtPrompts.
    if (installedPrompts)
        return *installedPrompts;
    static QtPrompts qtPrompts;
    return qtPrompts;
}

void Prompts::install(Prompts* prompts)
{
    installedPrompts = prompts;
}

// Adds the suffix only when the last path component has none: with "html", "a/index" and
// "a/index." both give "a/index.html", while "a/index.txt" and a name ending in '/' are kept as
// they are.
QString withDefaultSuffix(const QString& name, const QString& suffix)
{
    if (name.isEmpty() || suffix.isEmpty())
        return name;
    const QString file = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty())
        return name;
    return name.endsWith(QLatin1Char('.')) ? QString(name + suffix) : QString(name + QLatin1Char('.') + suffix);
}

QString replaceQuestion(const QString& path)
{
    return displayFileName(QDir::toNativeSeparators(path)) + QStringLiteral(" already exists.\nDo you want to replace it?");
}

// "Text files|*.TXT;*.*" becomes "Text files (*.TXT *.txt *)": each upper-case pattern is followed
// by its lower-case twin, and "*.*" becomes "*". Entries are joined with ";;".
QString toQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // A trailing label without a pattern part is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (QString pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            // "*.*" means every file on Windows, also those without a dot.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
            // Empty and repeated patterns are skipped, so "*.txt;*.TXT" keeps just the two.
            if (pattern.isEmpty() || patterns.contains(pattern))
                continue;
            patterns << pattern;
            // Linux file names are case-sensitive; the tables give Windows patterns like *.TXT.
            const QString lower = pattern.toLower();
            if (!patterns.contains(lower))
                patterns << lower;
        }
        // An entry left with no patterns is left out rather than shown with empty brackets.
        if (patterns.isEmpty())
            continue;
        entries << parts.at(i).trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace platform
