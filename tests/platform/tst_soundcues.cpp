// SPDX-License-Identifier: GPL-3.0-or-later
// Runs without an audio device as well: decoding still happens, playing is silently skipped.
#include "platform/soundcues.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>

using namespace repartix;
using namespace repartix::test;

namespace {

// Describes a WAV file to build. The defaults give a 16-bit mono PCM file of 1600 data bytes:
// 2-byte frames, so 800 frames, which is 0.1 s at the fixed 8000 frames per second.
struct WavShape
{
    quint16 formatTag = 1; // PCM
    quint16 channels = 1;
    quint16 bits = 16;
    // Both the data chunk's declared size and the number of sample bytes written, so it need not
    // be a whole number of frames.
    int dataBytes = 1600;
    // Appended as is between the format and data chunks, so it must carry its own id and size.
    QByteArray chunkBeforeData;
    // When positive, the format chunk grows by this many bytes, the first two being a zero
    // extra-size field; 2 makes it 18 bytes instead of 16.
    int formatExtraBytes = 0;
};

// Builds the file as the RIFF id, the size of everything after it, then the format chunk, the
// optional extra chunk and the data chunk. With the defaults the header is 44 bytes (12 RIFF, 8 +
// 16 format, 8 data header), the offsets the truncation rows below cut at.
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
    // Integer division, so 12-bit mono gives 1 byte per frame, while 8-bit stereo and 16-bit mono
    // both give 2.
    const quint16 frameBytes = quint16(shape.channels * shape.bits / 8);
    put16(format, shape.formatTag);
    put16(format, shape.channels);
    put32(format, 8000);
    put32(format, 8000u * frameBytes);
    put16(format, frameBytes);
    put16(format, shape.bits);
    if (shape.formatExtraBytes > 0) {
        put16(format, 0);
        format.append(shape.formatExtraBytes - 2, '\0');
    }

    QByteArray samples;
    for (int i = 0; i < shape.dataBytes; ++i)
        samples.append(char((i * 37) % 256)); // a rough saw tone

    QByteArray body("WAVE");
    body.append("fmt ");
    put32(body, quint32(format.size()));
    body.append(format);
    body.append(shape.chunkBeforeData);
    body.append("data");
    put32(body, quint32(samples.size()));
    body.append(samples);

    QByteArray file("RIFF");
    // The RIFF size counts the body, which starts with "WAVE", but not the RIFF id or this size
    // field.
    put32(file, quint32(body.size()));
    file.append(body);
    return file;
}

// Starts from the defaults and applies one change, so each row states only what differs from a
// good file.
QByteArray wavWith(const std::function<void(WavShape &)> &change)
{
    WavShape shape;
    change(shape);
    return wav(shape);
}

// The decoding outcome of a few hundred samples arrives long before this.
constexpr int SettleMs = 500;
// Upper bound for the QTRY checks, which return as soon as the count is reached.
constexpr int BeepTimeoutMs = 5000;

} // namespace

class TestSoundCues : public QObject
{
    Q_OBJECT

private slots:
    // Compared without waiting, so a missing file or a folder must beep inside play() itself.
    void missingFileOrFolderBeepsAtOnce()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("carpeta.wav")));
        int beeps = 0;
        SystemSoundCues cues(folder.path(), [&] { ++beeps; });
        cues.play(QStringLiteral("boton.wav"));
        QCOMPARE(beeps, 1);
        // Playing the same missing name again beeps again: the failure is reported every time, not
        // only once.
        cues.play(QStringLiteral("boton.wav"));
        QCOMPARE(beeps, 2);
        cues.play(QStringLiteral("carpeta.wav")); // a folder is no sound file either
        QCOMPARE(beeps, 3);
    }

    // Each row also checks that the program goes on: a good cue after the failed ones must
    // return and stay silent.
    void undecodableFileBeepsAtEveryCue_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = wav(WavShape());
        QTest::newRow("random bytes") << randomBytes(4096);
        QTest::newRow("empty file") << QByteArray();
        // Only the RIFF id and size remain.
        QTest::newRow("shorter than the RIFF header") << good.left(8);
        // The length is given because of the embedded zero bytes; "WAVE" is followed by junk
        // instead of a format chunk.
        QTest::newRow("RIFF header followed by junk")
            << QByteArray("RIFF\x20\0\0\0WAVEjunkjunkjunk", 24);
        // Cut after 10 of the 16 format bytes, which start at byte 20.
        QTest::newRow("cut inside the format chunk") << good.left(30);
        // Ends just after the format chunk.
        QTest::newRow("no data chunk") << good.left(36);
        // The data header declares 1600 bytes but none follow.
        QTest::newRow("data chunk header without data") << good.left(44);
        QTest::newRow("data shorter than declared") << good.left(44 + 200);
        // 3 bytes with 2-byte frames is one and a half frames.
        QTest::newRow("data not whole frames")
            << wavWith([](WavShape &shape) { shape.dataBytes = 3; });
        QTest::newRow("compressed format")
            << wavWith([](WavShape &shape) { shape.formatTag = 85; });
        QTest::newRow("12-bit samples") << wavWith([](WavShape &shape) { shape.bits = 12; });
    }

    void undecodableFileBeepsAtEveryCue()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("mal.wav")), bytes);
        writeFile(folder.filePath(QStringLiteral("bien.wav")), wav(WavShape()));
        int beeps = 0;
        SystemSoundCues cues(folder.path(), [&] { ++beeps; });

        cues.play(QStringLiteral("mal.wav"));
        // The beep for a bad file may come later, so the count is polled rather than compared at
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(beeps, 1, BeepTimeoutMs);
        cues.play(QStringLiteral("mal.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(beeps, 2, BeepTimeoutMs);
        cues.play(QStringLiteral("bien.wav"));
        // Silence can only be shown by waiting; the good cue must not add a beep after two failed
        // ones.
        QTest::qWait(SettleMs);
        QCOMPARE(beeps, 2);
    }

    void playableWavNeverBeeps_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("16-bit mono PCM") << wav(WavShape());
        QTest::newRow("8-bit stereo PCM") << wavWith([](WavShape &shape) {
            shape.channels = 2;
            shape.bits = 8;
        });
        // A 12-byte chunk: an 8-byte header declaring 4 bytes, then those 4 bytes.
        QTest::newRow("list chunk before the data") << wavWith(
            [](WavShape &shape) { shape.chunkBeforeData = QByteArray("LIST\x04\0\0\0INFO", 12); });
        QTest::newRow("18-byte format chunk")
            << wavWith([](WavShape &shape) { shape.formatExtraBytes = 2; });
        // An empty data chunk still counts as playable.
        QTest::newRow("no samples") << wavWith([](WavShape &shape) { shape.dataBytes = 0; });
    }

    void playableWavNeverBeeps()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("bien.wav")), bytes);
        int beeps = 0;
        SystemSoundCues cues(folder.path(), [&] { ++beeps; });
        cues.play(QStringLiteral("bien.wav"));
        // Each cue gets time to report a failure before the next.
        QTest::qWait(SettleMs);
        cues.play(QStringLiteral("bien.wav"));
        QTest::qWait(SettleMs);
        QCOMPARE(beeps, 0);
    }

    // The cues object is destroyed right after the cue of an undecodable file; no beep may reach
    // the callback afterwards.
    void destroyedWhileLoadingStaysQuiet()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("mal.wav")),
                  wavWith([](WavShape &shape) { shape.formatTag = 85; }));
        int beeps = 0;
        {
            SystemSoundCues cues(folder.path(), [&] { ++beeps; });
            cues.play(QStringLiteral("mal.wav"));
        }
        QTest::qWait(SettleMs);
        QCOMPARE(beeps, 0);
    }
};

QTEST_MAIN(TestSoundCues)
#include "tst_soundcues.moc"
