// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output module: the cues' sounds through Qt's audio output.
#include "platform/sound/audiooutput.h"
#include "platform/sound/soundcues.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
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

class QtAudioOutput : public AudioOutput
{
public:
    ~QtAudioOutput() override { stop(); }

    // The output pulls the samples ahead of playing them and reports being idle once it has
    // taken the last ones; it is left alone then, so that a click of a few milliseconds is heard
    // to its end.
    void start(const WavSound &sound) override
    {
        stop();
        m_playing = std::make_unique<QBuffer>();
        m_playing->setData(sound.samples);
        m_playing->open(QIODevice::ReadOnly);
        m_sink
            = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), audioFormat(sound));
        m_sink->start(m_playing.get());
    }

    void stop() override
    {
        if (m_sink)
            m_sink->stop();
        m_sink.reset();
        m_playing.reset();
    }

private:
    // The sound playing: its output and the samples it reads.
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_playing;
};

} // namespace

} // namespace repartix

extern "C" Q_DECL_EXPORT repartix::AudioOutput *repartix_make_audio_output()
{
    return new repartix::QtAudioOutput;
}
