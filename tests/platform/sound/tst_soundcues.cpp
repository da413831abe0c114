// SPDX-License-Identifier: GPL-3.0-or-later
// Runs without an audio device as well: the files are still read, playing is silently skipped.
#include "platform/sound/soundcues.h"
#include "tests/support/messagecapture.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>

using namespace repartix;
using namespace repartix::test;

namespace {

// The sound module as built beside the program.
std::unique_ptr<AudioOutput> builtAudioOutput()
{
    // REPARTIX_AUDIO_MODULE_DIR is a build-time macro naming the folder that holds the module;
    // loadAudioOutput returns null when it cannot load one, as withoutTheModuleEveryCueBeeps
    // shows.
    return loadAudioOutput(QStringLiteral(REPARTIX_AUDIO_MODULE_DIR));
}

// The fields that vary between test files; the defaults give 16-bit mono PCM at 8000 samples a
// second with 1600 bytes of samples, which is 800 frames.
struct WavShape
{
    quint16 formatTag = 1; // PCM
    quint16 channels = 1;
    quint16 bits = 16;
    int dataBytes = 1600;
    // Raw bytes, chunk header included, placed between the format chunk and the data chunk.
    QByteArray chunkBeforeData;
    // Bytes added after the 16 standard format bytes, the first two of them a size field; 2 makes
    // an 18-byte format chunk.
    int formatExtraBytes = 0;
    // With formatTag 0xFFFE, the extensible format: the real format's code in its sub-format.
    quint16 subFormat = 0;
};

constexpr quint16 Extensible = 0xFFFE;

QByteArray wav(const WavShape &shape)
{
    QByteArray format;
    auto put16 = [](QByteArray &to, quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        to.append(bytes, 2);
    };
    auto put32 = [](QByteArray &to, quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        to.append(bytes, 4);
    };
    // Bytes per frame, in whole bytes: 16-bit mono gives 2, 8-bit stereo 2, and 12-bit mono 12 / 8
    // = 1.
    const quint16 frameBytes = quint16(shape.channels * shape.bits / 8);
    put16(format, shape.formatTag);
    put16(format, shape.channels);
    // The 16 standard bytes: tag, channel count, 8000 samples a second, bytes a second (16000 for
    // 2-byte frames), frame size and bits.
    put32(format, 8000);
    put32(format, 8000u * frameBytes);
    put16(format, frameBytes);
    put16(format, shape.bits);
    if (shape.formatTag == Extensible) {
        // As sox writes it: 22 bytes more, the valid bits, the speaker mask and the sub-format's
        // GUID, whose first two bytes are the real format's code.
        put16(format, 22);
        put16(format, shape.bits);
        put32(format, shape.channels == 1 ? 0x4 : 0x3);
        put16(format, shape.subFormat);
        format.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    } else if (shape.formatExtraBytes > 0) {
        // A size field of 0, followed by zeros that make up formatExtraBytes in all.
        put16(format, 0);
        format.append(shape.formatExtraBytes - 2, '\0');
    }

    // These tests only count sample bytes; their values never matter.
    QByteArray samples;
    for (int i = 0; i < shape.dataBytes; ++i)
        samples.append(char((i * 37) % 256)); // a rough saw tone

    // Chunk order is WAVE, fmt with its size, the extra chunk if any, then data last, so the
    // samples are always the file's final bytes, which the decodeWav test relies on.
    QByteArray body("WAVE");
    body.append("fmt ");
    put32(body, quint32(format.size()));
    body.append(format);
    body.append(shape.chunkBeforeData);
    body.append("data");
    put32(body, quint32(samples.size()));
    body.append(samples);

    // The RIFF size counts everything after its own 8-byte header; with the defaults the file is
    // 44 header bytes plus 1600 bytes of samples.
    QByteArray file("RIFF");
    put32(file, quint32(body.size()));
    file.append(body);
    return file;
}

// Starts from the default shape, lets a test change only the fields it is about, and builds the
// file.
QByteArray wavWith(const std::function<void(WavShape &)> &change)
{
    WavShape shape;
    change(shape);
    return wav(shape);
}

QByteArray undecodable()
{
    return wavWith(
        [](WavShape &shape) { shape.formatTag = 85; }); // compressed: Qt cannot decode it
}

} // namespace

class TestSoundCues : public QObject
{
    Q_OBJECT

private slots:
    // Completeness is about structure only; the cuts below follow from the 44-byte default header:
    // 30 ends inside the format chunk, which runs from byte 20 to 36, 36 ends right after it, 44
    // ends after the data chunk's header, and 44 + 200 gives 200 of 1600 declared bytes.
    void isCompleteWav_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        const QByteArray good = wav(WavShape());
        QTest::newRow("16-bit mono PCM") << good << true;
        QTest::newRow("8-bit stereo PCM") << wavWith([](WavShape &shape) {
            shape.channels = 2;
            shape.bits = 8;
        }) << true;
        QTest::newRow("list chunk before the data") << wavWith([](WavShape &shape) {
            shape.chunkBeforeData = QByteArray("LIST\x04\0\0\0INFO", 12);
        }) << true;
        // A 3-byte chunk is followed by one pad byte, 12 bytes in all, so a reader that ignores
        // the padding lands one byte short of the data chunk.
        QTest::newRow("odd-sized chunk before the data, padded to even") << wavWith(
            [](WavShape &shape) { shape.chunkBeforeData = QByteArray("junk\x03\0\0\0abc\0", 12); })
                                                                         << true;
        QTest::newRow("18-byte format chunk")
            << wavWith([](WavShape &shape) { shape.formatExtraBytes = 2; }) << true;
        QTest::newRow("no samples")
            << wavWith([](WavShape &shape) { shape.dataBytes = 0; }) << true;
        QTest::newRow("a compressed format is complete, if not playable") << undecodable() << true;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("random bytes") << randomBytes(4096) << false;
        QTest::newRow("shorter than the RIFF header") << good.left(8) << false;
        QTest::newRow("RIFF header followed by junk")
            << QByteArray("RIFF\x20\0\0\0WAVEjunkjunkjunk", 24) << false;
        QTest::newRow("not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << false;
        QTest::newRow("cut inside the format chunk") << good.left(30) << false;
        // A format chunk whose declared size is 4.
        QTest::newRow("format chunk shorter than 16 bytes")
            << QByteArray("RIFF\x1c\0\0\0WAVEfmt \x04\0\0\0\x01\0\x01\0data\0\0\0\0", 32) << false;
        QTest::newRow("no data chunk") << good.left(36) << false;
        QTest::newRow("data chunk header without data") << good.left(44) << false;
        QTest::newRow("data shorter than declared") << good.left(44 + 200) << false;
        // 3 bytes is one and a half 2-byte frames.
        QTest::newRow("data not whole frames")
            << wavWith([](WavShape &shape) { shape.dataBytes = 3; }) << false;
        QTest::newRow("data before any format chunk")
            << QByteArray("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20) << false;
    }

    void isCompleteWav()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QCOMPARE(repartix::isCompleteWav(bytes), complete);
    }

    void missingFileOrFolderBeepsAtOnce()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("carpeta.wav")));
        int beeps = 0;
        SystemSoundCues cues(folder.path(), builtAudioOutput(), [&] { ++beeps; });
        // The beep is counted right after play() returns, so it is called within play(); a second
        // cue for the same file beeps again.
        cues.play(QStringLiteral("boton.wav"));
        QCOMPARE(beeps, 1);
        cues.play(QStringLiteral("boton.wav"));
        QCOMPARE(beeps, 2);
        cues.play(QStringLiteral("carpeta.wav")); // a folder is no sound file either
        QCOMPARE(beeps, 3);
    }

    void decodeWav_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("dataBytes");
        using Sample = WavSound::Sample;
        QTest::newRow("16-bit mono PCM")
            << wav(WavShape()) << true << int(Sample::Int16) << 1 << 1600;
        QTest::newRow("8-bit stereo PCM") << wavWith([](WavShape &shape) {
            shape.channels = 2;
            shape.bits = 8;
        }) << true << int(Sample::UInt8) << 2
                                          << 1600;
        QTest::newRow("32-bit PCM") << wavWith([](WavShape &shape) { shape.bits = 32; }) << true
                                    << int(Sample::Int32) << 1 << 1600;
        QTest::newRow("32-bit float") << wavWith([](WavShape &shape) {
            shape.formatTag = 3;
            shape.bits = 32;
        }) << true << int(Sample::Float)
                                      << 1 << 1600;
        QTest::newRow("a list chunk before the data is skipped") << wavWith([](WavShape &shape) {
            shape.chunkBeforeData = QByteArray("LIST\x04\0\0\0INFO", 12);
        }) << true << int(Sample::Int16) << 1 << 1600;
        QTest::newRow("no samples") << wavWith([](WavShape &shape) { shape.dataBytes = 0; }) << true
                                    << int(Sample::Int16) << 1 << 0;
        QTest::newRow("16-bit PCM in the extensible format") << wavWith([](WavShape &shape) {
            shape.formatTag = Extensible;
            shape.subFormat = 1;
        }) << true << int(Sample::Int16) << 1 << 1600;
        QTest::newRow("32-bit float in the extensible format, as sox writes float")
            << wavWith([](WavShape &shape) {
                   shape.formatTag = Extensible;
                   shape.subFormat = 3;
                   shape.bits = 32;
               })
            << true << int(Sample::Float) << 1 << 1600;
        // The extensible wrapper changes no rule: 24-bit samples are refused inside it as outside
        // it.
        QTest::newRow("24-bit PCM in the extensible format is not played")
            << wavWith([](WavShape &shape) {
                   shape.formatTag = Extensible;
                   shape.subFormat = 1;
                   shape.bits = 24;
               })
            << false << 0 << 0 << 0;
        QTest::newRow("compressed format") << undecodable() << false << 0 << 0 << 0;
        // The file is complete, but 12 bits fits no sample type.
        QTest::newRow("12-bit samples")
            << wavWith([](WavShape &shape) { shape.bits = 12; }) << false << 0 << 0 << 0;
        QTest::newRow("24-bit samples")
            << wavWith([](WavShape &shape) { shape.bits = 24; }) << false << 0 << 0 << 0;
        QTest::newRow("float of 64 bits") << wavWith([](WavShape &shape) {
            shape.formatTag = 3;
            shape.bits = 64;
        }) << false << 0 << 0 << 0;
        QTest::newRow("no channels")
            << wavWith([](WavShape &shape) { shape.channels = 0; }) << false << 0 << 0 << 0;
        QTest::newRow("cut short") << wav(WavShape()).left(300) << false << 0 << 0 << 0;
    }

    void decodeWav()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        const std::optional<WavSound> sound = repartix::decodeWav(bytes);
        QCOMPARE(sound.has_value(), playable);
        if (!playable)
            return;
        QFETCH(int, sample);
        QFETCH(int, channels);
        QFETCH(int, dataBytes);
        QCOMPARE(int(sound->sample), sample);
        QCOMPARE(sound->channels, channels);
        QCOMPARE(sound->sampleRate, 8000);
        // The data chunk is last in every file wav() builds, so the samples are the final
        // dataBytes bytes; right(0) is empty for the no-samples row.
        QCOMPARE(sound->samples, bytes.right(dataBytes));
    }

    // Decided before anything reaches the audio output, so the beep comes within play().
    void unplayableFileBeepsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = wav(WavShape());
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("random bytes") << randomBytes(4096);
        QTest::newRow("no data chunk") << good.left(36);
        QTest::newRow("data shorter than declared") << good.left(44 + 200);
        QTest::newRow("compressed format") << undecodable();
        QTest::newRow("12-bit samples") << wavWith([](WavShape &shape) { shape.bits = 12; });
    }

    // The program goes on: a good cue afterwards plays, quietly.
    void unplayableFileBeepsAtOnce()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("mal.wav")), bytes));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("bien.wav")), wav(WavShape())));
        int beeps = 0;
        SystemSoundCues cues(folder.path(), builtAudioOutput(), [&] { ++beeps; });
        QSignalSpy started(&cues, &SystemSoundCues::cueStarted);
        cues.play(QStringLiteral("mal.wav"));
        QCOMPARE(beeps, 1);
        cues.play(QStringLiteral("mal.wav"));
        QCOMPARE(beeps, 2);
        QVERIFY(started.isEmpty());
        cues.play(QStringLiteral("bien.wav"));
        // cueStarted carries the cue's file name as its first argument; the bad cues never emitted
        // it, and the good cue after them adds no beep.
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.constFirst().constFirst().toString(), QStringLiteral("bien.wav"));
        QCOMPARE(beeps, 2);
    }

    void playableWavStartsAtEveryCueAndNeverBeeps_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("16-bit mono PCM") << wav(WavShape());
        QTest::newRow("8-bit stereo PCM") << wavWith([](WavShape &shape) {
            shape.channels = 2;
            shape.bits = 8;
        });
        QTest::newRow("list chunk before the data") << wavWith(
            [](WavShape &shape) { shape.chunkBeforeData = QByteArray("LIST\x04\0\0\0INFO", 12); });
        // 80 bytes is 40 two-byte frames, and 40 / 8000 s is 5 ms.
        QTest::newRow("a click of 5 ms") << wavWith([](WavShape &shape) { shape.dataBytes = 80; });
    }

    void playableWavStartsAtEveryCueAndNeverBeeps()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("bien.wav")), bytes));
        int beeps = 0;
        SystemSoundCues cues(folder.path(), builtAudioOutput(), [&] { ++beeps; });
        QSignalSpy started(&cues, &SystemSoundCues::cueStarted);
        for (int cue = 1; cue <= 3; ++cue) {
            cues.play(QStringLiteral("bien.wav"));
            // Each play() of a playable file emits cueStarted before it returns, even on a machine
            // where no device plays it.
            QCOMPARE(started.size(), cue);
        }
        QCOMPARE(beeps, 0);
    }

    // A computer without a sound device (none here, or no sound server) hears nothing, and its
    // standard error says so once a run, not at every cue.
    void aMissingSoundDeviceIsToldAtMostOnceARun()
    {
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("bien.wav")), wav(WavShape())));
        MessageCapture messages;
        {
            // The cues live in an inner scope so that anything said while they are destroyed is
            // captured too.
            SystemSoundCues cues(folder.path(), builtAudioOutput(), [] { });
            for (int cue = 0; cue < 5; ++cue)
                cues.play(QStringLiteral("bien.wav"));
        }
        const QByteArray said = messages.take();
        // At most one line whether a device is present or not; the captured text is printed if the
        // check fails.
        QVERIFY2(said.count('\n') <= 1, said.constData());
    }

    // A file is named afresh at every cue: replacing it on disk changes what the next cue plays.
    void aReplacedFileIsLoadedAgain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("boton.wav"));
        QVERIFY(writeFile(path, undecodable()));
        int beeps = 0;
        SystemSoundCues cues(folder.path(), builtAudioOutput(), [&] { ++beeps; });
        QSignalSpy started(&cues, &SystemSoundCues::cueStarted);
        cues.play(QStringLiteral("boton.wav"));
        QCOMPARE(beeps, 1);

        // 2000 bytes of samples, a new decodable file under the same name.
        QVERIFY(writeFile(path, wavWith([](WavShape &shape) { shape.dataBytes = 2000; })));
        cues.play(QStringLiteral("boton.wav"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(beeps, 1);

        // 100 bytes is the 44-byte header and 56 of the declared samples, so the file is
        // incomplete again; the new beep shows the earlier good decode is not reused.
        QVERIFY(writeFile(path, wav(WavShape()).left(100)));
        cues.play(QStringLiteral("boton.wav"));
        QCOMPARE(beeps, 2);
        QCOMPARE(started.size(), 1);
    }

    // The other tests load the module the same way; this checks that the load itself returns an
    // output.
    void theBuiltModuleLoads() { QVERIFY(builtAudioOutput()); }

    void withoutTheModuleEveryCueBeeps_data()
    {
        // A null array writes no file; QByteArray("") is empty but not null, so it writes a
        // zero-byte file.
        QTest::addColumn<QByteArray>("module"); // null: no file at all
        QTest::newRow("no module") << QByteArray();
        QTest::newRow("garbage under the module's name") << randomBytes(4096);
        QTest::newRow("empty file under the module's name") << QByteArray("");
    }

    // An installation that lost its sound module still answers every cue, with the beep, and
    // says once why.
    void withoutTheModuleEveryCueBeeps()
    {
        QFETCH(QByteArray, module);
        QTemporaryDir programFolder;
        // Only the module's file name comes from the build; it is placed in an empty temporary
        // folder, so the built module is never found there.
        const QString moduleFile = programFolder.filePath(
            QFileInfo(QStringLiteral(REPARTIX_AUDIO_MODULE_FILE)).fileName());
        if (!module.isNull())
            QVERIFY(writeFile(moduleFile, module));
        // ignoreMessage also fails the test if this warning is never emitted, so a failed load
        // must say why.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^repartix: .*sound module could "
                                                               "not be loaded.*system's beep$")));
        std::unique_ptr<AudioOutput> output = loadAudioOutput(programFolder.path());
        QVERIFY(!output);

        QTemporaryDir sounds;
        QVERIFY(writeFile(sounds.filePath(QStringLiteral("bien.wav")), wav(WavShape())));
        int beeps = 0;
        // A null output is accepted: every cue then beeps and none starts.
        SystemSoundCues cues(sounds.path(), std::move(output), [&] { ++beeps; });
        QSignalSpy started(&cues, &SystemSoundCues::cueStarted);
        cues.play(QStringLiteral("bien.wav"));
        cues.play(QStringLiteral("bien.wav"));
        QCOMPARE(beeps, 2);
        QVERIFY(started.isEmpty());
    }
};

QTEST_MAIN(TestSoundCues)
#include "tst_soundcues.moc"
