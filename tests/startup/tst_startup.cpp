// SPDX-License-Identifier: GPL-3.0-or-later
// From the title window to the main window waiting for the child: the load sequence and assets.
#include "platform/imagecontrol.h"
#include "startup/form3.h"
#include "startup/loadassets.h"
#include "tests/support/mainwindow.h"

#include <QtTest>
#include <memory>

using namespace repartix;
using namespace repartix::test;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void stateAfterLoad();
    void digitStylesLoaded();
    void missingPictureLeavesOnlyItEmpty();
    void tooltips_data();
    void tooltips();
    void savedDivisionsFolderEmptied();
    void titleWindowLeadsToMainWindow_data();
    void titleWindowLeadsToMainWindow();
    void cleanup();
};

void TestStartup::cleanup()
{
    // No window may outlive its test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestStartup::stateAfterLoad()
{
    MainWindow window;
    QVERIFY(window.exposed);
    const Form1 &form = window.form;
    const Exercise &e = form.exercise;
    QCOMPARE(e.DividendExtraDigits, 4);
    QCOMPARE(e.DivisorDigits, 1);
    QCOMPARE(e.CellsToFill, 0);
    QCOMPARE(e.CellsFilled, 0);
    QCOMPARE(e.ErrorCount, 0);
    QCOMPARE(e.SelectedDigit, 0);
    QCOMPARE(e.SavedCount, 0);
    QCOMPARE(e.BrowseIndex, 0);
    for (int row = 0; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            QVERIFY(e.ExpectedDigit[row][column] == NoDigit && !e.MarkedWrong[row][column]
                    && !e.CellFilled[row][column]);

    QVERIFY(!form.Picture1->isEnabled());
    QVERIFY(!form.Image2->isVisible());
    QCOMPARE(form.Image2->picture(), form.Image1[0]->picture());
    QCOMPARE(form.Image5->picture(), form.Image4[0]);
    QCOMPARE(form.Text1->text(), QStringLiteral("4"));
    QCOMPARE(form.Text2->text(), QStringLiteral("2"));
    QVERIFY(form.Command2->isEnabled() && form.Text1->isEnabled());
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("Repartix 2.0 - ")));

    // The board shows only the white ruled grid: every cell interior is white.
    const QImage board = form.Picture1->image();
    QCOMPARE(board.size(), QSize(720, 360));
    for (int y = 1; y < 360; y += 40)
        for (int x = 1; x < 720; x += 40)
            QCOMPARE(board.pixel(x + 19, y + 19), qRgb(255, 255, 255));
}

void TestStartup::digitStylesLoaded()
{
    MainWindow window;
    const Form1 &form = window.form;
    for (int k = 0; k < 10; ++k) {
        QVERIFY(!form.Image1[k]->picture().isNull());
        QVERIFY(form.Image1[k]->isVisible());
        QVERIFY(!form.Image4[k].isNull() && !form.Image6[k].isNull() && !form.Image8[k].isNull());
        // Four different styles of the same digit.
        QVERIFY(form.Image1[k]->picture() != form.Image4[k]);
        QVERIFY(form.Image4[k] != form.Image6[k]);
        QVERIFY(form.Image6[k] != form.Image8[k]);
        if (k > 0)
            QVERIFY(form.Image8[k] != form.Image8[k - 1]);
    }
}

void TestStartup::missingPictureLeavesOnlyItEmpty()
{
    ProgramFolder folder;
    QVERIFY(
        QFile::rename(folder.file("numerosgifsmal/7.gif"), folder.file("numerosgifsmal/x.gif")));
    RecordingSounds sounds;
    Form1 form(folder.path(), sounds);
    Form1_Load(form);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(form.Image4[k].isNull(), k == 7);
        QVERIFY(!form.Image1[k]->picture().isNull());
        QVERIFY(!form.Image8[k].isNull());
    }
}

void TestStartup::tooltips_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QStringList>("expected"); // Command1(0..4), then Command2

    // clang-format off
    QTest::newRow("five lines") << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n")
                                << QStringList { "a", "b", "c", "d", "d", "e" };
    QTest::newRow("a sixth line changes nothing")
        << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n") << QStringList { "a", "b", "c", "d", "d", "e" };
    QTest::newRow("three lines repeat the last") << QByteArray("a\r\nb\r\nc\r\n")
                                                 << QStringList { "a", "b", "c", "c", "c", "c" };
    QTest::newRow("missing file") << QByteArray() << QStringList { "", "", "", "", "", "" };
    // clang-format on
}

void TestStartup::tooltips()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    ProgramFolder folder;
    QFile::remove(folder.file("idioma/ayuda.txt"));
    if (!file.isEmpty())
        QVERIFY(folder.write("idioma/ayuda.txt", file));
    RecordingSounds sounds;
    Form1 form(folder.path(), sounds);
    LoadAssets(form);
    QStringList shown;
    for (QPushButton *button : form.Command1)
        shown << button->toolTip();
    shown << form.Command2->toolTip();
    // Command1 is listed by index; the browse buttons are 3 and 4.
    QCOMPARE(shown, expected);
    QCOMPARE(form.Command2->accessibleName(), expected.last());
}

void TestStartup::savedDivisionsFolderEmptied()
{
    ProgramFolder folder;
    QTemporaryDir outside;
    const QString outsideFile = outside.path() + "/keep.bmp";
    for (const char *name : {"1.bmp", "2.bmp", "10.bmp", ".hidden"})
        QVERIFY(folder.write(QStringLiteral("guardadivisiones/") + name, "x"));
    QVERIFY(QDir().mkpath(folder.file("guardadivisiones/sub")));
    QVERIFY(QFile(outsideFile).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(outsideFile, folder.file("guardadivisiones/link.bmp")));

    RecordingSounds sounds;
    Form1 form(folder.path(), sounds);
    Form1_Load(form);

    QCOMPARE(form.savedDivisions.listing(), (QStringList {"1.bmp", "10.bmp", "2.bmp", "link.bmp"}));
    QCOMPARE(QDir(folder.file("guardadivisiones"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                            QDir::Name),
             (QStringList {".hidden", ".repartix.lock", "sub"})); // the running copy's lock
    QVERIFY(QFileInfo::exists(outsideFile));
}

void TestStartup::titleWindowLeadsToMainWindow_data()
{
    QTest::addColumn<bool>("withAssets");
    // clang-format off
    QTest::newRow("asset tree present") << true;
    QTest::newRow("asset tree missing altogether") << false;
    // clang-format on
}

void TestStartup::titleWindowLeadsToMainWindow()
{
    QFETCH(bool, withAssets);
    ProgramFolder folder(withAssets ? ProgramFolder::WithAssets : ProgramFolder::WithoutAssets);
    RecordingSounds sounds;
    std::unique_ptr<Form1> form1;

    auto *form3 = new Form3([&] {
        form1 = std::make_unique<Form1>(folder.path(), sounds);
        Form1_Load(*form1);
        form1->show();
    });
    QPointer<Form3> title(form3);
    form3->Form_Load();
    form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(form3));
    QVERIFY(form3->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form3->size(), QSize(568, 427));
    const QRect screen = form3->screen()->geometry();
    QVERIFY(qAbs(form3->frameGeometry().center().x() - screen.center().x()) <= 1);

    QTest::mouseClick(form3, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(form1);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
    QTRY_VERIFY(title.isNull()); // closed for good
    // The window sits 200 twips above the centre. It is placed before it is first shown, when
    // the window system has not yet given it a frame, so its outer size is its client size then.
    const QSize placed = form1->geometry().size();
    const int left = ((screen.width() - placed.width()) * 15 / 2) / 15;
    const int top = (((screen.height() - placed.height()) * 15 / 2) - 200) / 15;
    QCOMPARE(form1->frameGeometry().topLeft(), QPoint(left, top));
    QCOMPARE(withAssets, !form1->Image1[0]->picture().isNull());
    form1.reset();
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
