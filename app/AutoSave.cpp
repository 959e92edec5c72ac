#include "app/AutoSave.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/RecoveryIndex.h"
#include "app/TMainForm.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>

namespace {

// The caption the recovery index keeps. A file whose name is not UTF-8 is
// kept as its file:// URL: the caption only shows the name, and the index is
// text.
QString recoveryCaption(TMainForm& form, DocumentTab* doc)
{
    const QString file = documentFile(form, doc);
    return QStringView(file).isValidUtf16() ? captionOf(form, doc) : platform::storableFileName(file);
}

// The file such a kept URL names; empty for every other caption.
QString fileOfRecoveryCaption(const QString& caption)
{
    const QString file = platform::fileOfStoredName(caption);
    return QStringView(file).isValidUtf16() ? QString() : file;
}

const QString IndexName = QStringLiteral("AutoSave.SAV");
const QString SessionPrefix = QStringLiteral("session-");

QString copyName(int id)
{
    return QString::number(id) + QStringLiteral(".sav");
}

// The index: one line per document (see RecoveryIndex.h).
QList<RecoveredDocument> readIndex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::FileError(
            QStringLiteral("Cannot read the recovery file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw platform::FileError(
            QStringLiteral("Cannot read the recovery file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return parseRecoveryIndex(bytes);
}

} // namespace

AutoSave::AutoSave(TMainForm& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("AutoSave"));
    m_writer.setMaxThreadCount(1);
    connect(form.AutoSaveCounter, &QTimer::timeout, this, [this] { guarded(&m_form, [this] { tick(); }); });
    connect(&form, &TMainForm::documentCreated, this, &AutoSave::track);
    connect(&form, &TMainForm::documentClosing, this, &AutoSave::forget);
}

AutoSave::~AutoSave()
{
    // Copies already started are finished; the folder stays unless shutdown() ran.
    m_writer.waitForDone();
}

QString AutoSave::folder() const
{
    if (!m_form.AutoSaveDir.isEmpty())
        return m_form.AutoSaveDir;
    return platform::paths::userDataDir() + QStringLiteral("/autosave");
}

int autoSaveInterval(bool configureDialog, qint64 number)
{
    // The Configure dialog's field runs from 0 to 100 minutes; with the switch
    // on, 0 would never save, so the least is one minute. A period stored in
    // milliseconds keeps to the same most, and to a second at the least.
    if (configureDialog)
        return int(std::clamp<qint64>(number, 1, 100) * 60'000);
    return int(std::clamp<qint64>(number, 1'000, 100 * 60'000));
}

void AutoSave::configureTimer()
{
    QTimer* timer = m_form.AutoSaveCounter;
    // The Configure dialog's switch and period in minutes win when stored.
    const QString section = QStringLiteral("Saving\\AutoSave");
    bool on = false;
    int interval = 0;
    if (const auto stored = storedSetting(ConfigurationKey, section, QStringLiteral("AutoSave"))) {
        on = *stored == SettingTrue;
        if (on)
            interval = autoSaveInterval(true, readNumberSetting(NumberSettings::AutoSaveMinutes));
    } else {
        on = ReadSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::Boolean, QString(),
                         QStringLiteral("AutoSave"))
            == SettingTrue;
        if (on)
            interval = autoSaveInterval(false, readNumberSetting(NumberSettings::AutoSaveMilliseconds));
    }
    if (on) {
        timer->setInterval(interval);
        timer->start();
    } else {
        timer->stop();
    }
}

void AutoSave::track(DocumentTab* doc)
{
    Entry entry;
    entry.id = m_nextId++;
    entry.changed = true;
    m_entries.insert(doc, entry);
    connect(doc->editor(), &platform::TSyntaxMemo::textChanged, this, [this, doc] {
        auto it = m_entries.find(doc);
        if (it != m_entries.end())
            it->changed = true;
    });
}

void AutoSave::forget(DocumentTab* doc)
{
    const auto it = m_entries.find(doc);
    if (it == m_entries.end())
        return;
    const bool copied = it->copied;
    const QString copy = m_session + QLatin1Char('/') + copyName(it->id);
    m_entries.erase(it);
    if (!copied)
        return;
    writeIndex();
    m_writer.start([copy] { QFile::remove(copy); });
}

bool AutoSave::openSession()
{
    if (m_lock)
        return true;
    const QString name = SessionPrefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
        + QString::number(QRandomGenerator::global()->generate(), 16);
    const QString path = folder() + QLatin1Char('/') + name;
    if (!QDir().mkpath(path)) {
        reportOnce(QStringLiteral("Cannot create the auto-save folder \"%1\".").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral("/lock"));
    if (!lock->tryLock(0)) {
        reportOnce(QStringLiteral("Cannot lock the auto-save folder \"%1\".").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    m_session = path;
    m_lock = std::move(lock);
    return true;
}

void AutoSave::tick()
{
    bool indexChanged = false;
    for (int i = 0; i < m_form.PageControl1->count(); ++i) {
        DocumentTab* doc = m_form.documentAt(i);
        if (!doc)
            continue;
        auto it = m_entries.find(doc);
        if (it == m_entries.end())
            continue;
        Entry& entry = *it;
        const QString caption = recoveryCaption(m_form, doc);
        if (doc->isClean()) {
            // Saved (or never changed): its copy is of no more use.
            if (entry.copied) {
                const QString copy = m_session + QLatin1Char('/') + copyName(entry.id);
                m_writer.start([copy] { QFile::remove(copy); });
                entry.copied = false;
                indexChanged = true;
            }
            entry.changed = true;
            continue;
        }
        const platform::TextEncoding encoding = doc->editor()->encoding();
        const platform::LineBreak lineBreak = doc->editor()->lineBreak();
        if (entry.encoding != encoding || entry.lineBreak != lineBreak) {
            entry.encoding = encoding;
            entry.lineBreak = lineBreak;
            indexChanged = indexChanged || entry.copied;
        }
        if (entry.copied && !entry.changed) {
            if (entry.caption != caption) {
                entry.caption = caption;
                indexChanged = true;
            }
            continue;
        }
        if (!openSession())
            return;
        QByteArray bytes = doc->editor()->Lines().utf8();
        const QString copy = m_session + QLatin1Char('/') + copyName(entry.id);
        m_writer.start([this, copy, bytes = std::move(bytes)] {
            try {
                // The text as UTF-8 after a byte order mark, so a U+FEFF that
                // starts the text is read back as text.
                platform::AtomicFile file(copy);
                file.open();
                file.write("\xEF\xBB\xBF");
                file.write(bytes);
                file.commit();
            } catch (const platform::Error& e) {
                const QString message = e.message();
                QMetaObject::invokeMethod(this, [this, message] { reportOnce(message); }, Qt::QueuedConnection);
            }
        });
        indexChanged = indexChanged || !entry.copied || entry.caption != caption;
        entry.copied = true;
        entry.changed = false;
        entry.caption = caption;
    }
    if (indexChanged)
        writeIndex();
}

void AutoSave::writeIndex()
{
    if (m_session.isEmpty())
        return;
    QList<RecoveredDocument> listed;
    for (int i = 0; i < m_form.PageControl1->count(); ++i) {
        const auto it = m_entries.constFind(m_form.documentAt(i));
        if (it != m_entries.constEnd() && it->copied)
            listed.append({it->id, it->caption, it->encoding, it->lineBreak});
    }
    const QString path = m_session + QLatin1Char('/') + IndexName;
    const QByteArray bytes = formatRecoveryIndex(listed);
    // Written after the copies it lists, by the same worker.
    m_writer.start([this, path, bytes] {
        try {
            platform::writeFileAtomically(path, bytes);
        } catch (const platform::Error& e) {
            const QString message = e.message();
            QMetaObject::invokeMethod(this, [this, message] { reportOnce(message); }, Qt::QueuedConnection);
        }
    });
}

void AutoSave::reportOnce(const QString& message)
{
    if (m_reported)
        return;
    m_reported = true;
    reportError(&m_form, QStringLiteral("EFileError"), message);
}

void AutoSave::flush()
{
    m_writer.waitForDone();
}

void AutoSave::recover()
{
    const QDir dir(folder());
    struct Found {
        QString session;
        QList<RecoveredDocument> listed;
    };
    QList<Found> found;
    for (const QString& name : dir.entryList({SessionPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString session = dir.filePath(name);
        if (session == m_session)
            continue;
        // A lock still held belongs to a program that is running.
        auto lock = std::make_shared<QLockFile>(session + QStringLiteral("/lock"));
        if (!lock->tryLock(0))
            continue;
        m_claimed << session;
        m_claimedLocks.insert(session, lock);
        const QString index = session + QLatin1Char('/') + IndexName;
        if (!QFileInfo::exists(index))
            continue;
        try {
            const QList<RecoveredDocument> listed = readIndex(index);
            if (!listed.isEmpty())
                found.append({session, listed});
        } catch (const std::exception& e) {
            // Left as it is for the user to look at.
            m_claimed.removeLast();
            m_claimedLocks.remove(session);
            handleException(&m_form, e);
        }
    }
    if (found.isEmpty())
        return;

    const auto answer = platform::Prompts::instance().message(
        platform::Prompts::Kind::Information,
        QStringLiteral("File: AutoSave.SAV has been found.  This usually means that Tavrel Edit has crashed")
            + QStringLiteral(" and has not exited properly.  Do you want to restore the file?"),
        platform::Prompts::Yes | platform::Prompts::No);
    if (answer != platform::Prompts::Yes)
        return; // kept until this run ends normally

    for (const Found& f : found) {
        QList<RecoveredDocument> failed;
        for (const RecoveredDocument& l : f.listed) {
            const QString copy = f.session + QLatin1Char('/') + copyName(l.id);
            const int counter = m_form.UntitledCounter;
            m_form.CreateNewTab(true);
            DocumentTab* doc = m_form.activeDocument();
            const QString ownFile = fileOfRecoveryCaption(l.caption);
            try {
                // The document stands for its file again: loaded first, then the recovered text.
                if (!ownFile.isEmpty()) {
                    try {
                        doc->loadFromFile(ownFile);
                    } catch (const std::exception&) {
                        // Gone or unreadable: the recovered text is what counts.
                    }
                }
                doc->editor()->Lines().loadFromFile(copy);
                // Saved as the document was: its encoding and byte order mark, its line break.
                doc->editor()->setEncoding(l.encoding);
                doc->editor()->setLineBreak(l.lineBreak);
            } catch (const std::exception& e) {
                m_form.CloseTab(m_form.PageControl1->indexOf(doc));
                m_form.UntitledCounter = counter;
                failed << l;
                handleException(&m_form, e);
                continue;
            }
            // An untitled document keeps the number it was just given; others their file or address.
            if (!l.caption.startsWith(QLatin1String("Untitled ")))
                setCaption(m_form, doc, ownFile.isEmpty() ? l.caption : platform::displayFileName(ownFile));
            // The restored text exists nowhere else: it must not be closed without asking.
            doc->setClean(false);
            doc->editor()->SetFocus();
        }
        if (failed.isEmpty()) {
            m_claimedLocks.remove(f.session);
            QDir(f.session).removeRecursively();
            m_claimed.removeAll(f.session);
        } else {
            // What could not be restored stays for the next start.
            m_claimed.removeAll(f.session);
            try {
                platform::writeFileAtomically(f.session + QLatin1Char('/') + IndexName, formatRecoveryIndex(failed));
            } catch (const std::exception& e) {
                handleException(&m_form, e);
            }
        }
    }
}

void AutoSave::shutdown()
{
    m_form.AutoSaveCounter->stop();
    m_writer.waitForDone();
    m_claimedLocks.clear();
    for (const QString& session : std::as_const(m_claimed))
        QDir(session).removeRecursively();
    m_claimed.clear();
    if (!m_session.isEmpty()) {
        m_lock.reset();
        QDir(m_session).removeRecursively();
        m_session.clear();
    }
}

void installAutoSave(TMainForm& form)
{
    auto* autoSave = new AutoSave(form);
    form.onHook(autoSave, [autoSave](Hook point) {
        switch (point) {
        case Hook::ActivationAutoSaveTimer:
        case Hook::ConfigurationWritten: autoSave->configureTimer(); break;
        case Hook::ActivationRecovery: autoSave->recover(); break;
        case Hook::ShutdownRecovery: autoSave->shutdown(); break;
        default: break;
        }
    });
}
