// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/soundcues.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace repartix {

SystemSoundCues::SystemSoundCues(QString folder, Beep beep, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_beep(beep ? std::move(beep) : Beep([] { QApplication::beep(); }))
{
}

SystemSoundCues::~SystemSoundCues() = default;

void SystemSoundCues::play(const QString &fileName)
{
    const QString path = m_folder + QLatin1Char('/') + fileName;
    if (!QFileInfo(path).isFile()) {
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
    m_effect->setSource(QUrl::fromLocalFile(path));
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
