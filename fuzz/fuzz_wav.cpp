// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files: the completeness check, the decoder, and the cues reading a folder of them.
#include "fuzz/scratchfolder.h"
#include "platform/sound/soundcues.h"

using namespace repartix;
using namespace repartix::fuzz;

namespace {

int sampleBytes(WavSound::Sample sample)
{
    switch (sample) {
    case WavSound::Sample::UInt8:
        return 1;
    case WavSound::Sample::Int16:
        return 2;
    case WavSound::Sample::Int32:
    case WavSound::Sample::Float:
        return 4;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceReports();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const bool complete = isCompleteWav(bytes);
    const std::optional<WavSound> sound = decodeWav(bytes);
    if (sound) {
        require(complete, "only a complete file decodes");
        // RIFF header, format chunk of 16 bytes at least, data chunk header: 44 bytes.
        require(sound->samples.size() + 44 <= bytes.size(),
                "the samples are never more than the file holds past its headers");
        require(bytes.contains(sound->samples), "the samples are the file's own bytes");
        require(sound->channels > 0 && sound->sampleRate > 0, "a playable format");
        require(sound->samples.size() % (sound->channels * sampleBytes(sound->sample)) == 0,
                "whole frames only");
    }

    // The cues read every WAV file of their folder when they are made.
    const QString folder = scratchFolder();
    writeScratchFile(QStringLiteral("cue.wav"), bytes);
    SystemSoundCues cues(folder, nullptr, [] {});
    return 0;
}
