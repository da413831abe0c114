// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/audiooutput.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace repartix {

// Plays the short WAV cues of the program, one at a time. play() never waits.
class SoundCues
{
public:
    virtual ~SoundCues() = default;
    // fileName is a name inside the sounds folder, such as "boton.wav".
    virtual void play(const QString &fileName) = 0;
};

// True when the bytes are a RIFF WAVE file whose chunks up to the sound data are all there, with
// a format chunk before the data and the data in whole frames.
bool isCompleteWav(const QByteArray &bytes);

// The samples of a WAV file and their format.
struct WavSound
{
    enum class Sample { UInt8, Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int channels = 1;
    int sampleRate = 0; // frames a second
    QByteArray samples; // interleaved frames, little endian
};

// The sound of a complete WAV file (isCompleteWav) in a sample format the audio output takes:
// PCM of 8, 16 or 32 bits, or 32-bit float, any sample rate and channel count. Nothing for
// other files (compressed, 12- or 24-bit samples, cut short, not a WAV file).
std::optional<WavSound> decodeWav(const QByteArray &bytes);

// Cues from the WAV files of a folder through an audio output. The files are read when the cues
// are made and again at a cue after a file has changed on disk. A new cue cuts off the one
// playing; a cue that has been handed over plays to its end, however short. A file that is
// missing, cut short or cannot be decoded gives the system's default sound instead, and so does
// every cue without an output (no sound module); a machine without a sound card plays nothing
// and goes on.
class SystemSoundCues : public QObject, public SoundCues
{
    Q_OBJECT

public:
    using Beep = std::function<void()>;

    SystemSoundCues(QString folder, std::unique_ptr<AudioOutput> output, Beep beep = {},
                    QObject *parent = nullptr);
    ~SystemSoundCues() override;

    void play(const QString &fileName) override;

signals:
    // A cue's sound has been handed to the audio output (which may be none).
    void cueStarted(const QString &fileName);

private:
    struct Cue
    {
        std::optional<WavSound> sound; // none for a file that cannot be played
        qint64 size = -1;
        QDateTime modified;
    };

    // The cue of the file as it is on disk now, read afresh when the file has changed.
    const Cue &cueFor(const QString &fileName);

    QString m_folder;
    Beep m_beep;
    std::map<QString, Cue> m_cues;
    std::unique_ptr<AudioOutput> m_output;
};

} // namespace repartix
