// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/soundcues.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace repartix {

namespace {

struct WavChunks
{
    QByteArrayView format; // the body of the "fmt " chunk
    QByteArrayView data; // the body of the "data" chunk
};

// The format and data chunks of a WAV file whose chunks up to the data are all there. Nothing
// when a chunk is cut short, the format chunk is missing or short, or there is no data chunk.
std::optional<WavChunks> wavChunks(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavChunks chunks;
    qint64 offset = 12;
    while (offset + 8 <= size) {
        const char *header = bytes.constData() + offset;
        const quint32 chunkBytes = qFromLittleEndian<quint32>(header + 4);
        const qint64 body = offset + 8;
        if (body + chunkBytes > size)
            return std::nullopt;
        const QByteArrayView id(header, 4);
        const QByteArrayView content(bytes.constData() + body, chunkBytes);
        if (id == "fmt ") {
            if (chunkBytes < 16)
                return std::nullopt;
            chunks.format = content;
        } else if (id == "data") {
            if (chunks.format.isNull())
                return std::nullopt;
            chunks.data = content;
            return chunks;
        }
        offset = body + chunkBytes + (chunkBytes & 1); // chunks are padded to an even size
    }
    return std::nullopt;
}

quint16 read16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 read32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

} // namespace

bool isCompleteWav(const QByteArray &bytes)
{
    const std::optional<WavChunks> chunks = wavChunks(bytes);
    if (!chunks)
        return false;
    const quint16 frameBytes = read16(chunks->format, 12);
    return frameBytes > 0 && chunks->data.size() % frameBytes == 0;
}

std::optional<WavSound> decodeWav(const QByteArray &bytes)
{
    if (!isCompleteWav(bytes))
        return std::nullopt;
    const WavChunks chunks = *wavChunks(bytes);
    constexpr quint16 Pcm = 1, IeeeFloat = 3, Extensible = 0xFFFE;
    quint16 formatTag = read16(chunks.format, 0);
    const quint16 channels = read16(chunks.format, 2);
    const quint32 sampleRate = read32(chunks.format, 4);
    const quint16 frameBytes = read16(chunks.format, 12);
    const quint16 bits = read16(chunks.format, 14);
    // An extensible format names the real one in the first two bytes of its sub-format.
    if (formatTag == Extensible && chunks.format.size() >= 26)
        formatTag = read16(chunks.format, 24);

    WavSound sound;
    if (formatTag == Pcm && bits == 8)
        sound.sample = WavSound::Sample::UInt8;
    else if (formatTag == Pcm && bits == 16)
        sound.sample = WavSound::Sample::Int16;
    else if (formatTag == Pcm && bits == 32)
        sound.sample = WavSound::Sample::Int32;
    else if (formatTag == IeeeFloat && bits == 32)
        sound.sample = WavSound::Sample::Float;
    else
        return std::nullopt;
    if (channels == 0 || sampleRate == 0 || sampleRate > 384000
        || frameBytes != channels * bits / 8)
        return std::nullopt;
    sound.channels = channels;
    sound.sampleRate = int(sampleRate);
    sound.samples = chunks.data.toByteArray();
    return sound;
}

SystemSoundCues::SystemSoundCues(QString folder, std::unique_ptr<AudioOutput> output, Beep beep,
                                 QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_beep(beep ? std::move(beep) : Beep([] { QApplication::beep(); }))
    , m_output(std::move(output))
{
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*.wav")}, QDir::Files);
    for (const QString &name : names)
        cueFor(name);
}

SystemSoundCues::~SystemSoundCues() = default;

const SystemSoundCues::Cue &SystemSoundCues::cueFor(const QString &fileName)
{
    const QFileInfo info(m_folder + QLatin1Char('/') + fileName);
    Cue &cue = m_cues[fileName];
    if (cue.size == info.size() && cue.modified == info.lastModified())
        return cue;
    cue.size = info.size();
    cue.modified = info.lastModified();
    cue.sound.reset();
    QFile file(info.filePath());
    // A sound is a few seconds at most; a larger file is no cue.
    constexpr qint64 MaxWavBytes = 16 * 1024 * 1024;
    if (info.isFile() && info.size() <= MaxWavBytes && file.open(QIODevice::ReadOnly))
        cue.sound = decodeWav(file.readAll());
    return cue;
}

void SystemSoundCues::play(const QString &fileName)
{
    if (m_output)
        m_output->stop();
    const QString path = m_folder + QLatin1Char('/') + fileName;
    const Cue *cue = QFileInfo(path).isFile() ? &cueFor(fileName) : nullptr;
    if (!cue || !cue->sound || !m_output) {
        m_beep();
        return;
    }
    m_output->start(*cue->sound);
    emit cueStarted(fileName);
}

} // namespace repartix
