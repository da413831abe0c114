// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recordline.h"
#include "results/record/divisionrecord.h"
#include "results/record/pupilhistory.h"
#include "tests/support/messagecapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace repartix;
using namespace repartix::test;

namespace {

// A division with a forgotten zero, of the pupil, in the method.
std::string forgottenZero(const std::string &pupil, DivisionMethod method)
{
    FinishedDivision division;
    division.dividend = "40506";
    division.divisor = "5";
    division.digitsToWrite = 9;
    division.wrongDigits = 1;
    division.mistakes[std::size_t(MistakeKind::MissingQuotientZero)] = 1;
    division.method = method;
    division.pupil = pupil;
    return RecordLine(division);
}

} // namespace

class TstPupilHistory : public QObject
{
    Q_OBJECT

private slots:
    void theirOwnLinesChooseTheirProblems_data();
    void theirOwnLinesChooseTheirProblems();
    void aPipeInTheRecordsPlaceIsNotRead();
};

void TstPupilHistory::theirOwnLinesChooseTheirProblems_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<bool>("practisesZeros");
    QTest::addColumn<QByteArray>("reported");

    QByteArray anas = QByteArray::fromStdString(RecordHeader());
    for (int i = 0; i < 3; ++i) {
        anas += QByteArray::fromStdString(forgottenZero("Ana", DivisionMethod::Abbreviated));
        anas += QByteArray::fromStdString(forgottenZero("Luis", DivisionMethod::Subtractions));
    }
    QTest::newRow("Ana's forgotten zeros choose zeros for her")
        << anas << "Ana" << true << QByteArray();
    QTest::newRow("not for Luis, whose were in another method")
        << anas << "Luis" << false << QByteArray();
    QTest::newRow("nor for a child without a name") << anas << "" << false << QByteArray();
    QTest::newRow("lines that do not read are passed over and said")
        << anas + "garbage\r\n\"cut"
        << "Ana" << true << QByteArray("registro.csv: 2 lines that do not read passed over");
    QTest::newRow("no record yet") << QByteArray() << "Ana" << false << QByteArray();
}

void TstPupilHistory::theirOwnLinesChooseTheirProblems()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, pupil);
    QFETCH(bool, practisesZeros);
    QFETCH(QByteArray, reported);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!record.isEmpty()) {
        QFile file(folder.filePath(DivisionRecord::FileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(record), record.size());
    }
    MessageCapture messages;
    const ProblemChooser chooser = ReadPupilHistory(folder.path(), pupil.toStdString());
    QCOMPARE(chooser.nextPractice(DivisionMethod::Abbreviated) == Practice::Zero, practisesZeros);
    const QByteArray said = messages.take();
    QVERIFY2(reported.isEmpty() ? said.isEmpty() : said.contains(reported), said.constData());
}

void TstPupilHistory::aPipeInTheRecordsPlaceIsNotRead()
{
    // Nobody writes into it: a reader that opened it for reading would wait for ever.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(DivisionRecord::FileName)).constData(), 0600)
            == 0);
    MessageCapture messages;
    const ProblemChooser chooser = ReadPupilHistory(folder.path(), "Ana");
    QVERIFY(!chooser.nextPractice(DivisionMethod::Abbreviated));
    QVERIFY(!messages.take().isEmpty());
}

QTEST_GUILESS_MAIN(TstPupilHistory)
#include "tst_pupilhistory.moc"
