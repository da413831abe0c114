// SPDX-License-Identifier: GPL-3.0-or-later
// The program left alone as a child thinking leaves it: started through its one way in with its
// real sound cues, the title window clicked, one division started (its start cue played), then
// nothing. Prints when the cue started and how long it lasts, then stays in its event loop until
// the runner, which counts the process's wake-ups from outside, ends it.
// Usage: bench_idle <program folder>.
#include "bench/probe.h"
#include "platform/sound/audiooutput.h"
#include "platform/sound/soundcues.h"
#include "startup/program.h"
#include "ui/form1.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace repartix;
using namespace repartix::bench;

namespace {

const QString StartCue = QStringLiteral("empezar.wav");

// The cue's length, nanoseconds; -1 when the file cannot be played.
std::int64_t cueLengthNs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const std::optional<WavSound> sound = decodeWav(file.readAll());
    if (!sound)
        return -1;
    const int sampleBytes = sound->sample == WavSound::Sample::UInt8 ? 1
        : sound->sample == WavSound::Sample::Int16                   ? 2
                                                                     : 4;
    const double frames = double(sound->samples.size()) / (sampleBytes * sound->channels);
    return std::int64_t(frames / sound->sampleRate * 1e9);
}

} // namespace

int main(int argc, char *argv[])
{
    ProbeApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_idle <program folder>\n");
        return 2;
    }
    const QString language = setUpApplication(app).code();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::unique_ptr<AudioOutput> output
        = loadAudioOutput(QStringLiteral(REPARTIX_BENCH_MODULE_DIR));
    if (!output) {
        std::fprintf(stderr, "bench_idle: no sound module\n");
        return 1;
    }
    auto cues
        = std::make_unique<SystemSoundCues>(folder + QStringLiteral("/sonidos"), std::move(output));
    SystemSoundCues *sounds = cues.get();
    Program program(LanguageSet(folder, language), std::move(cues));

    QObject::connect(sounds, &SystemSoundCues::cueStarted, &app, [&](const QString &name) {
        if (name != StartCue)
            return;
        report("cue_started_ns", monotonicNs());
        report("cue_length_ns", cueLengthNs(folder + QStringLiteral("/sonidos/") + StartCue));
    });

    QObject::connect(&program, &Program::mainWindowShown, &app, [&] {
        Form1 *form1 = program.mainWindow();
        app.watchFirstExpose(form1, [&app, form1] {
            QTimer::singleShot(0, &app, [form1] {
                form1->findChild<QLineEdit *>(QStringLiteral("Text1"))
                    ->setText(QStringLiteral("98765"));
                form1->findChild<QLineEdit *>(QStringLiteral("Text2"))
                    ->setText(QStringLiteral("43"));
                form1->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
            });
        });
    });
    app.watchFirstWindowExpose([&] {
        QTimer::singleShot(0, &app, [&] {
            if (Form3 *title = program.titleWindow())
                pressCentre(*title);
        });
    });
    program.start();
    return app.exec();
}
