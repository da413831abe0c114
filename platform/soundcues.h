// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSoundEffect;

namespace repartix {

// Plays the short WAV cues of the program, one at a time. play() never waits.
class SoundCues
{
public:
    virtual ~SoundCues() = default;
    // fileName is a name inside the sounds folder, such as "boton.wav".
    virtual void play(const QString &fileName) = 0;
};

// Cues from the WAV files of a folder through Qt Multimedia. A new cue cuts off the one playing.
// A file that is missing or cannot be decoded gives the system's default sound instead; a
// machine without audio output plays nothing and goes on.
class SystemSoundCues : public QObject, public SoundCues
{
    Q_OBJECT

public:
    using Beep = std::function<void()>;

    explicit SystemSoundCues(QString folder, Beep beep = {}, QObject *parent = nullptr);
    ~SystemSoundCues() override;

    void play(const QString &fileName) override;

private:
    void onStatusChanged();

    QString m_folder;
    Beep m_beep;
    // Made at the first cue, so that start-up does not wait for the audio system.
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace repartix
