// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

namespace repartix {

struct WavSound;

// The sound card's side of the cues: plays one decoded sound at a time and never waits.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    // Cuts off the sound playing, if any, and plays this one; the sound is copied.
    virtual void start(const WavSound &sound) = 0;
    // Cuts off the sound playing, if any.
    virtual void stop() = 0;
};

// The audio output lives in a module beside the program, loaded when the cues are made: Qt's
// audio classes bring some twenty libraries (the sound server's client and its codecs, the
// network) that would otherwise load before the title window's first frame.
//
// Loads the module from the folder (the program's own) and makes its output. Null, with one
// line on standard error, when the module is missing or cannot be loaded.
std::unique_ptr<AudioOutput> loadAudioOutput(const QString &folder);

// What the module exports, by this name: a function making its output.
using MakeAudioOutput = AudioOutput *(*)();
inline constexpr char MakeAudioOutputSymbol[] = "repartix_make_audio_output";

} // namespace repartix
