// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/audiooutput.h"

#include "platform/support/diagnostics.h"

#include <QLibrary>

namespace repartix {

std::unique_ptr<AudioOutput> loadAudioOutput(const QString &folder)
{
    // Never unloaded: the output's code must outlive every output made.
    QLibrary module(folder + QStringLiteral("/" REPARTIX_AUDIO_MODULE_FILE));
    // resolve loads the module first, so a missing file and a missing symbol both give a null
    // make; errorString then tells which it was.
    const auto make = reinterpret_cast<MakeAudioOutput>(module.resolve(MakeAudioOutputSymbol));
    AudioOutput *output = make ? make() : nullptr;
    // A make that returns null is reported just like a module that failed to load.
    if (!output)
        reportProblem(QStringLiteral("%1: the sound module could not be loaded (%2); the cues are "
                                     "the system's beep")
                          .arg(module.fileName(), module.errorString()));
    return std::unique_ptr<AudioOutput>(output);
}

} // namespace repartix
