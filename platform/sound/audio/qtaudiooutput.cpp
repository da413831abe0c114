// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output module: the cues' sounds through Qt's audio output.
#include "platform/sound/audiooutput.h"
#include "platform/sound/soundcues.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDebug>
#include <QMediaDevices>
#include <QTimer>
#include <QtGlobal>

namespace repartix {

namespace {

QAudioFormat audioFormat(const WavSound &sound)
{
    QAudioFormat format;
    switch (sound.sample) {
    case WavSound::Sample::UInt8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case WavSound::Sample::Int16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case WavSound::Sample::Int32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case WavSound::Sample::Float:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    }
    format.setChannelCount(sound.channels);
    format.setSampleRate(sound.sampleRate);
    return format;
}

// Time given beyond a cue's length and the output's buffer before its stream is stopped.
constexpr int ReleaseMarginMs = 150;
// The output's buffer: short, so that a cue starts at once and the stream can go soon after it.
constexpr qint64 BufferUs = 100'000;

class QtAudioOutput : public AudioOutput
{
public:
    QtAudioOutput()
    {
        m_release.setSingleShot(true);
        m_release.setTimerType(Qt::CoarseTimer);
        QObject::connect(&m_release, &QTimer::timeout, [this] { stop(); });
    }

    ~QtAudioOutput() override { stop(); }

    // The output pulls the samples ahead of playing them and reports being idle once it has
    // taken the last ones, while the end is still in its buffer: the stream is stopped only once
    // the whole cue has played through the buffer, so that a click of a few milliseconds is heard
    // to its end. A stream left open keeps the sound server's output running, the sound card
    // awake and the client library's thread waking.
    void start(const WavSound &sound) override
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            // No sound card or sound server: the cues stay silent. Qt would say so at every cue;
            // once a run is enough for whoever reads standard error.
            if (!m_toldNoDevice)
                qWarning().noquote() << "repartix: no sound device; the cues are silent";
            m_toldNoDevice = true;
            return;
        }
        const QAudioFormat format = audioFormat(sound);
        m_playing = std::make_unique<QBuffer>();
        m_playing->setData(sound.samples);
        m_playing->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setBufferSize(format.bytesForDuration(BufferUs));
        m_sink->start(m_playing.get());
        const qint64 playUs = format.durationForBytes(qint32(sound.samples.size()))
            + format.durationForBytes(qint32(m_sink->bufferSize()));
        m_release.start(int(playUs / 1000) + ReleaseMarginMs);
    }

    void stop() override
    {
        m_release.stop();
        if (m_sink)
            m_sink->stop();
        m_sink.reset();
        m_playing.reset();
    }

private:
    // The sound playing: its output and the samples it reads.
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_playing;
    QTimer m_release; // stops the stream once the cue has played out
    bool m_toldNoDevice = false;
};

} // namespace

} // namespace repartix

extern "C" Q_DECL_EXPORT repartix::AudioOutput *repartix_make_audio_output()
{
    return new repartix::QtAudioOutput;
}
