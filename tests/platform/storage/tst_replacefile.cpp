// SPDX-License-Identifier: GPL-3.0-or-later
// A file written whole or not at all, and why not in the system's words.
#include "platform/storage/replacefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cerrno>
#include <cstring>

using namespace repartix;

namespace {

// Gives "<unreadable>" when the file cannot be opened, so a failed open never matches real
// contents such as "old".
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the file opens and every byte is written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace

class TstReplaceFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own Spanish texts are installed as the program installs them, so the later failure test
    // shows that reasons still come in the system's words from strerror rather than from Qt's
    // translations. QVERIFY ends the run if qtbase_es cannot be loaded.
    void initTestCase()
    {
        // The program installs Qt's own texts in the run's language; Spanish is the default.
        auto *qtTexts = new QTranslator(this);
        QVERIFY(qtTexts->load(QStringLiteral("qtbase_es"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(qtTexts);
    }

    void replacesWholeAsAnOrdinaryFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("cuaderno.pdf"));
        QVERIFY(writeBytes(path, "old"));
        QString why;
        // The writer writes in two pieces and reports success only when both write counts match.
        QVERIFY(replaceFile(
            path,
            [](QIODevice &device) { return device.write("new ") == 4 && device.write("one") == 3; },
            &why));
        QCOMPARE(contents(path), QByteArray("new one"));
        // The replaced file must end with owner read and write and read for group and others.
        QCOMPARE(QFile::permissions(path),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                     | QFile::ReadGroup | QFile::ReadOther);
        // The listing, hidden files included, shows that no temporary file is left beside the
        // result.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList {QStringLiteral("cuaderno.pdf")});
    }

    void failureSaysWhyInTheSystemsWords_data()
    {
        QTest::addColumn<QString>("folderIs"); // "missing", "a file", "there"
        QTest::addColumn<QString>("why");
        // strerror's text is read with fromLocal8Bit, so the expected text follows the C library's
        // locale.
        QTest::newRow("a folder that is missing")
            << "missing" << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("a file where the folder should be")
            << "a file" << QString::fromLocal8Bit(std::strerror(ENOTDIR));
        // When the writer itself gives up, the reason is this fixed text rather than a system
        // message.
        QTest::newRow("a writer that gives up leaves the old file")
            << "there" << QStringLiteral("nothing written");
    }

    void failureSaysWhyInTheSystemsWords()
    {
        QFETCH(QString, folderIs);
        QFETCH(QString, why);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QString folder = top.filePath(QStringLiteral("guardadivisiones"));
        if (folderIs == QLatin1String("a file"))
            QVERIFY(writeBytes(folder, "not a folder"));
        if (folderIs == QLatin1String("there")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeBytes(folder + QStringLiteral("/cuaderno.pdf"), "old"));
        }
        QString said;
        QVERIFY(!replaceFile(
            folder + QStringLiteral("/cuaderno.pdf"),
            [](QIODevice &device) {
                // The writer writes "half" before giving up, yet the old file must still read
                // "old".
                device.write("half");
                return false;
            },
            &said));
        QCOMPARE(said, why);
        if (folderIs == QLatin1String("there")) {
            QCOMPARE(contents(folder + QStringLiteral("/cuaderno.pdf")), QByteArray("old"));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                     QStringList {QStringLiteral("cuaderno.pdf")});
        }
    }
};

QTEST_GUILESS_MAIN(TstReplaceFile)
#include "tst_replacefile.moc"
