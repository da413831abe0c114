// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/soundcues.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace repartix {

namespace {

// Qt's sample loader waits without end for bytes that a cut-short WAV never delivers, and the
// next cue then blocks the program for good. Only a file whose chunks up to the sound data are
// all there, with whole frames of data, is handed to it.
bool isCompleteWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    qint64 offset = 12;
    quint16 frameBytes = 0;
    while (offset + 8 <= size && file.seek(offset)) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return false;
        const quint32 chunkBytes = qFromLittleEndian<quint32>(header.constData() + 4);
        const qint64 body = offset + 8;
        if (body + chunkBytes > size)
            return false;
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            if (chunkBytes < 16 || format.size() < 16)
                return false;
            frameBytes = qFromLittleEndian<quint16>(format.constData() + 12);
        } else if (header.startsWith("data")) {
            return frameBytes > 0 && chunkBytes % frameBytes == 0;
        }
        offset = body + chunkBytes + (chunkBytes & 1); // chunks are padded to an even size
    }
    return false;
}

} // namespace

SystemSoundCues::SystemSoundCues(QString folder, Beep beep, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_beep(beep ? std::move(beep) : Beep([] { QApplication::beep(); }))
{ }

SystemSoundCues::~SystemSoundCues() = default;

void SystemSoundCues::play(const QString &fileName)
{
    const QString path = m_folder + QLatin1Char('/') + fileName;
    if (!QFileInfo(path).isFile() || !isCompleteWav(path)) {
        if (m_effect)
            m_effect->stop();
        m_beep();
        return;
    }
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        connect(m_effect.get(), &QSoundEffect::statusChanged, this,
                &SystemSoundCues::onStatusChanged);
    }
    m_effect->stop();
    const QUrl source = QUrl::fromLocalFile(path);
    // The same source is not loaded again, so a file that failed would stay silent from then on.
    if (m_effect->source() == source && m_effect->status() == QSoundEffect::Error)
        m_effect->setSource(QUrl());
    m_effect->setSource(source);
    m_effect->play();
}

void SystemSoundCues::onStatusChanged()
{
    // Decoding happens after play() has returned; a file that turns out unreadable still gets
    // the default sound.
    if (m_effect && m_effect->status() == QSoundEffect::Error)
        m_beep();
}

} // namespace repartix
