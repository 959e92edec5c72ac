/*
 * Plays one sound clip in a modal dialog with Play, Stop and Close buttons and a bar showing how
 * far it has played. The first Play creates the player, and the player's signals feed back into
 * the dialog: lengthChanged sets the bar's maximum, finished clears m_playing, and failed drops
 * the player so the next Play starts over. A one-second timer starts in the constructor and copies
 * the player's position into the bar. m_playing decides whether the bar shows that position or
 * zero.
 */
#include "dialogs/TWavPreview.h"

#include "app/ExceptionHandler.h"
#include "platform/FileNames.h"
#include "platform/Prompts.h"
#include "platform/SoundPreview.h"

#include <QBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>

TWavPreview::TWavPreview(QWidget* parent, const QUrl& clip) : QDialog(parent), m_clip(clip)
{
    setObjectName(QStringLiteral("TWavPreview"));
    setWindowTitle(QStringLiteral("WAV Preview"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    PlayBtn = new QPushButton(QStringLiteral("&Play"), this);
    PlayBtn->setObjectName(QStringLiteral("PlayBtn"));
    StopBtn = new QPushButton(QStringLiteral("&Stop"), this);
    StopBtn->setObjectName(QStringLiteral("StopBtn"));
    controls->addWidget(PlayBtn);
    controls->addWidget(StopBtn);
    controls->addStretch();
    layout->addLayout(controls);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(QStringLiteral("Played"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(280);
    // The range is 0..1 until the player reports the clip's length, so the bar has a valid maximum
    // before any length is known.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    CloseBtn = new QPushButton(QStringLiteral("&Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    row->addWidget(CloseBtn);
    layout->addLayout(row);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TWavPreview::Timer1Timer);
    Timer1->start();
    connect(PlayBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { PlayBtnClick(); }); });
    connect(StopBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { StopBtnClick(); }); });
    // Close only rejects; stopping the sound is left to the destructor.
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TWavPreview::~TWavPreview()
{
    if (m_player)
        m_player->stop();
}

void TWavPreview::PlayBtnClick()
{
    // A player is created and opened only on the first Play, or on the first Play after a failure;
    // later Plays resume the same player.
    if (!m_player) {
        QString error;
        m_player = platform::createSoundPreview(this, &error);
        if (!m_player) {
            platform::Prompts::instance().error(QStringLiteral("Sounds cannot be played here: ") + error);
            return;
        }
        connect(m_player, &platform::SoundPreview::lengthChanged, this, [this](qint64 length) {
            // The length is clamped to 1..INT_MAX, so a zero length cannot leave an empty range
            // and a qint64 length cannot overflow the int maximum; e.g. 0 gives maximum 1 and 5000
            // gives 5000.
            ProgressBar1->setMaximum(int(std::clamp<qint64>(length, 1, INT_MAX)));
        });
        connect(m_player, &platform::SoundPreview::finished, this, [this] { m_playing = false; });
        connect(m_player, &platform::SoundPreview::failed, this, &TWavPreview::failed);
        m_player->open(m_clip);
    }
    // m_playing is set before play(), so a finished or failed signal raised during play() is not
    // overwritten afterwards.
    m_playing = true;
    m_player->play();
}

void TWavPreview::StopBtnClick()
{
    if (m_player)
        m_player->stop();
    // m_playing is cleared even without a player, so the next tick shows zero.
    m_playing = false;
}

void TWavPreview::Timer1Timer()
{
    // The position is clamped into 0..maximum; e.g. with maximum 5000, a position of 5200 shows
    // 5000 and -1 shows 0.
    ProgressBar1->setValue(m_playing && m_player ? int(std::clamp<qint64>(m_player->position(), 0, ProgressBar1->maximum())) : 0);
}

void TWavPreview::failed(const QString& message)
{
    m_playing = false;
    // The next Play opens the clip afresh (it may have been mended meanwhile).
    m_player->disconnect(this);
    // This runs from the player's own failed signal, so the player is released with deleteLater
    // rather than deleted while it may still be emitting.
    m_player->deleteLater();
    m_player = nullptr;
    // Local clips are named by their file name as displayFileName formats it; other URLs are named
    // by their full text.
    const QString name = m_clip.isLocalFile() ? platform::displayFileName(m_clip.toLocalFile()) : m_clip.toString();
    platform::Prompts::instance().error(QStringLiteral("The sound ") + name + QStringLiteral(" cannot be played.\n\n")
                                        + message);
}
