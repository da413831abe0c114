// SPDX-License-Identifier: GPL-3.0-or-later
// From the title window to the main window waiting for the child: the load sequence and assets.
#include "platform/controls/imagecontrol.h"
#include "platform/storage/languagefiles.h"
#include "platform/storage/pictures.h"
#include "startup/form3.h"
#include "startup/loadassets.h"
#include "tests/support/mainwindow.h"
#include "tests/support/messagecapture.h"

#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace repartix;
using namespace repartix::test;

namespace {

// A named pipe that notices being opened for reading: opening it for writing without waiting
// succeeds only while a reader has it open, and then closing it gives the reader its end at
// once, so a program that opens it is caught and never hangs.
class WatchedPipe
{
public:
    explicit WatchedPipe(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_watcher = std::thread([this] {
            while (!m_stop) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_opened = true;
                    ::close(fd);
                }
                ++m_polls;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~WatchedPipe()
    {
        m_stop = true;
        m_watcher.join();
    }
    WatchedPipe(const WatchedPipe &) = delete;
    WatchedPipe &operator=(const WatchedPipe &) = delete;

    bool isMade() const { return m_made; }
    bool wasOpened() const { return m_opened; }
    // How many times the pipe has been looked at; two more than now means one whole look after.
    int polls() const { return m_polls; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_opened = false;
    std::atomic<int> m_polls = 0;
    std::thread m_watcher;
};

// What a tooltip shows, as Qt decides it: markup when it looks like markup, else the text.
QString shownCharacters(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

// The main window's assets as the program loads them: the notes read first, for the title window.
LoadedAssets loadAssets(const LanguageSet &language,
                        const std::optional<std::string> &requestedMethod = std::nullopt)
{
    return LoadAssets(language, ReadNoteTexts(language), requestedMethod);
}

} // namespace

Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(repartix::DivisionMethod)

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void stateAfterLoad();
    void digitStylesLoaded();
    void missingPictureLeavesOnlyItEmpty();
    void digitPicturesOfTheScreensDensity_data();
    void digitPicturesOfTheScreensDensity();
    void tooltips_data();
    void tooltips();
    void markupInTextFilesShowsAsCharacters();
    void explanationsFallBackKeyByKey();
    void savedDivisionsFolderEmptied();
    void titleWindowLeadsToMainWindow_data();
    void titleWindowLeadsToMainWindow();
    void titleWindowKeys_data();
    void titleWindowKeys();
    void titleWindowNameFromTheLanguageFile();
    void titleWindowWordsFromTheLanguageSet_data();
    void titleWindowWordsFromTheLanguageSet();
    void titleAndMainWindowShareOneReadingOfTheNotes();
    void assetsCarryTheSetsMethodOrTheOneAsked_data();
    void assetsCarryTheSetsMethodOrTheOneAsked();
    void pupilsChosenOnTheTitleWindow_data();
    void pupilsChosenOnTheTitleWindow();
    void pupilsAreButtonsNamedByTheirNames_data();
    void pupilsAreButtonsNamedByTheirNames();
    void withAClassListOnlyAPupilGoesOn();
    void aPupilGivenByTheCommandLineHidesTheList();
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
    const Exercise &e = window.exercise();
    QCOMPARE(e.DividendExtraDigits, 4);
    QCOMPARE(e.DivisorDigits, 1);
    QCOMPARE(e.CellsToFill, 0);
    QCOMPARE(e.CellsFilled, 0);
    QCOMPARE(e.ErrorCount, 0);
    QCOMPARE(e.SelectedDigit, 0);
    QCOMPARE(window.form.savedDivisions().SavedCount(), 0);
    QCOMPARE(window.form.savedDivisions().BrowseIndex(), 0);
    for (int row = 0; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            QVERIFY(e.ExpectedDigit[row][column] == NoDigit && !e.MarkedWrong[row][column]
                    && !e.CellFilled[row][column]);

    QVERIFY(!window.board()->isEnabled());
    QVERIFY(!window.pointer()->isVisible());
    QCOMPARE(window.pointer()->picture(), window.palette(0)->picture());
    QCOMPARE(window.control<ImageControl>("Image5")->picture(),
             LoadPicture(window.folder.file("numerosgifsmal/0.gif")));
    QCOMPARE(window.text1()->text(), QStringLiteral("4"));
    QCOMPARE(window.text2()->text(), QStringLiteral("2"));
    QVERIFY(window.command2()->isEnabled() && window.text1()->isEnabled());
    QCOMPARE(window.form.windowTitle(),
             QStringLiteral("Repartix 2.0 - repartix@example.org - familias@example.org"));

    // The board shows only the white ruled grid: every cell interior is white.
    const QImage board = window.board()->image();
    QCOMPARE(board.size(), QSize(720, 360));
    for (int y = 1; y < 360; y += 40)
        for (int x = 1; x < 720; x += 40)
            QCOMPARE(board.pixel(x + 19, y + 19), qRgb(255, 255, 255));
}

void TestStartup::digitStylesLoaded()
{
    ProgramFolder folder;
    const LoadedAssets assets = loadAssets(LanguageSet(folder.path()));
    for (int k = 0; k < 10; ++k) {
        QVERIFY(!assets.Plain[k].isNull() && !assets.Wrong[k].isNull());
        QVERIFY(!assets.Corrected[k].isNull() && !assets.Statement[k].isNull());
        // Four different styles of the same digit, and ten different digits.
        QVERIFY(assets.Plain[k] != assets.Wrong[k]);
        QVERIFY(assets.Wrong[k] != assets.Corrected[k]);
        QVERIFY(assets.Corrected[k] != assets.Statement[k]);
        if (k > 0)
            QVERIFY(assets.Statement[k] != assets.Statement[k - 1]);
    }

    // Only the palette is in sight, digit k at place k.
    MainWindow window;
    for (int k = 0; k < 10; ++k) {
        QVERIFY(window.palette(k)->isVisible());
        QCOMPARE(window.palette(k)->picture(), assets.Plain[k]);
    }
}

void TestStartup::missingPictureLeavesOnlyItEmpty()
{
    ProgramFolder folder;
    QVERIFY(
        QFile::rename(folder.file("numerosgifsmal/7.gif"), folder.file("numerosgifsmal/x.gif")));
    const LoadedAssets assets = loadAssets(LanguageSet(folder.path()));
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(assets.Wrong[k].isNull(), k == 7);
        QVERIFY(!assets.Plain[k].isNull());
        QVERIFY(!assets.Statement[k].isNull());
    }
}

void TestStartup::digitPicturesOfTheScreensDensity_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("removed"); // dense files taken away: "*" for all of them
    QTest::addColumn<int>("side"); // of every picture loaded, in pixels
    QTest::addColumn<int>("plainThreeSide");

    // clang-format off
    QTest::newRow("an ordinary screen takes the ordinary pictures") << 1.0 << "" << 120 << 120;
    QTest::newRow("a screen of two device pixels a pixel takes the dense ones") << 2.0 << "" << 240 << 240;
    QTest::newRow("a screen of one and a half takes the dense ones too") << 1.5 << "" << 240 << 240;
    QTest::newRow("a screen of three takes the densest there are") << 3.0 << "" << 240 << 240;
    QTest::newRow("a skin without dense pictures keeps its own") << 2.0 << "*" << 120 << 120;
    QTest::newRow("a picture without its dense file keeps its own among dense ones")
        << 2.0 << "numerosgifs/3@2x.gif" << 240 << 120;
    // clang-format on
}

void TestStartup::digitPicturesOfTheScreensDensity()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, removed);
    QFETCH(int, side);
    QFETCH(int, plainThreeSide);

    ProgramFolder folder;
    QDirIterator dense(folder.path(), {QStringLiteral("*@2x.gif")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int denseFiles = 0;
    while (dense.hasNext()) {
        const QString file = dense.next();
        ++denseFiles;
        if (removed == QLatin1String("*") || file == folder.file(removed))
            QVERIFY(QFile::remove(file));
    }
    QCOMPARE(denseFiles, 50); // every style ships its dense pictures

    const LoadedAssets assets = LoadAssets(
        LanguageSet(folder.path()), ReadNoteTexts(LanguageSet(folder.path())), std::nullopt, ratio);
    for (int k = 0; k < 10; ++k) {
        for (const auto *style : {&assets.Plain, &assets.Corrected, &assets.Wrong,
                                  &assets.Statement, &assets.Solution}) {
            const int expected = style == &assets.Plain && k == 3 ? plainThreeSide : side;
            QCOMPARE((*style)[k].size(), QSize(expected, expected));
        }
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
    bool written = true;
    MainWindow window(ProgramFolder::WithAssets, [&](ProgramFolder &folder) {
        QFile::remove(folder.file("idioma/ayuda.txt"));
        if (!file.isEmpty())
            written = folder.write("idioma/ayuda.txt", file);
    });
    QVERIFY(written);
    QStringList shown;
    for (int index = 0; index < 5; ++index)
        shown << window.command1(index)->toolTip();
    shown << window.command2()->toolTip();
    // Command1 is listed by index; the browse buttons are 3 and 4.
    QCOMPARE(shown, expected);
    QCOMPARE(window.command2()->accessibleName(), expected.last());
}

void TestStartup::markupInTextFilesShowsAsCharacters()
{
    QTemporaryDir outside;
    const QString pipe = outside.filePath(QStringLiteral("pipe"));
    WatchedPipe watched(pipe);
    QVERIFY(watched.isMade());
    const QString markup = QStringLiteral("<img src=\"%1\"><b>1 < 2</b>").arg(pipe);
    const QByteArray line = markup.toUtf8();

    bool written = true;
    MainWindow window(ProgramFolder::WithAssets, [&](ProgramFolder &folder) {
        QByteArray tips;
        for (int i = 0; i < 5; ++i)
            tips += QByteArray::number(i) + line + "\r\n";
        written = folder.write("idioma/ayuda.txt", tips)
            && folder.write("idioma/explicaciones.txt",
                            "ayuda.consejo=" + line + "\r\ncociente.pregunta=" + line + "\r\n")
            && folder.write("idioma/mensajebienmal.txt", line + "\r\n" + line + "\r\nOK\r\n")
            && folder.write("idioma/accesible.txt", line + "\r\n");
    });
    QVERIFY(written);

    // Every tooltip, shown as a pointer resting on its button shows it: the characters of the
    // line, none of them taken as markup.
    int shown = 0;
    for (QPushButton *button : window.form.findChildren<QPushButton *>()) {
        const QString tip = button->toolTip();
        if (tip.isEmpty())
            continue;
        QVERIFY2(shownCharacters(tip).endsWith(markup), qPrintable(tip));
        QToolTip::showText(button->mapToGlobal(QPoint(2, 2)), tip, button);
        QTRY_VERIFY(QToolTip::isVisible());
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible())
                top->grab(); // laid out and painted, as the child would see it
        }
        QToolTip::hideText();
        ++shown;
    }
    QCOMPARE(shown, 7); // five picture buttons, the start button and the help button

    // The note of a wrong digit is drawn from the file's text too.
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.pick(5);
    window.press(1, 10);
    window.form.grab();
    // A reader that opened the pipe during the paint is seen by the next whole look at it.
    const int seen = watched.polls();
    QTRY_VERIFY(watched.polls() >= seen + 2);
    QVERIFY2(!watched.wasOpened(), "a text file made the program open another file");
}

void TestStartup::explanationsFallBackKeyByKey()
{
    // A teacher's set without comments, shorter than the Spanish file: its own keys are its own,
    // whatever the Spanish lines after its length say; the rest are the Spanish ones.
    ProgramFolder folder;
    QVERIFY(folder.write("idioma/de/explicaciones.txt",
                         "aviso.dejar=Diese Division verlassen?\r\n"
                         "ayuda.consejo=Was mache ich jetzt? (F1)\r\n"));
    MessageCapture messages;
    const LoadedAssets assets = loadAssets(LanguageSet(folder.path(), QStringLiteral("de")));

    QCOMPARE(NoteText(assets.Notes, "aviso.dejar"), "Diese Division verlassen?");
    QCOMPARE(NoteText(assets.Notes, "ayuda.consejo"), "Was mache ich jetzt? (F1)");
    QCOMPARE(NoteText(assets.Notes, "cociente.pregunta"), "¿Cuántas veces cabe el {d} en el {P}?");
    // One line names the keys taken from Spanish.
    const QByteArray said = messages.take();
    QVERIFY2(said.contains("idioma/de/explicaciones.txt: no text for ")
                 && said.contains("cociente.pregunta"),
             said.constData());
}

void TestStartup::savedDivisionsFolderEmptied()
{
    QTemporaryDir outside;
    const QString outsideFile = outside.path() + "/keep.bmp";
    QVERIFY(QFile(outsideFile).open(QIODevice::WriteOnly));
    bool prepared = true;
    MainWindow window(ProgramFolder::WithAssets, [&](ProgramFolder &folder) {
        for (const char *name : {"1.bmp", "2.bmp", "10.bmp", ".hidden"})
            prepared = prepared && folder.write(QStringLiteral("guardadivisiones/") + name, "x");
        prepared = prepared && QDir().mkpath(folder.file("guardadivisiones/sub"))
            && QFile::link(outsideFile, folder.file("guardadivisiones/link.bmp"));
    });
    QVERIFY(prepared);

    // Ordinary files and the link itself go; the sub-folder, the hidden file and what the link
    // pointed at stay.
    const QStringList left
        = QDir(window.folder.file("guardadivisiones"))
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                         QDir::Name);
    QVERIFY2(!left.contains("1.bmp") && !left.contains("2.bmp") && !left.contains("10.bmp")
                 && !left.contains("link.bmp"),
             qPrintable(left.join(' ')));
    QCOMPARE(left, (QStringList {".hidden", ".repartix.lock", "sub"})); // the running copy's lock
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
    Program program(LanguageSet(folder.path()), std::make_unique<RecordingSounds>());
    QSignalSpy shown(&program, &Program::mainWindowShown);
    program.start();

    QPointer<Form3> title(program.titleWindow());
    QVERIFY(title);
    QVERIFY(QTest::qWaitForWindowExposed(title));
    QVERIFY(title->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(title->size(), QSize(568, 427));
    const QRect screen = title->screen()->geometry();
    QVERIFY(qAbs(title->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(title->frameGeometry().center().y() - screen.center().y()) <= 1);
    // While the title is up, the main window is made where no one sees it, and every window
    // gets the program's icon.
    QTRY_VERIFY(program.mainWindow());
    QVERIFY(!program.mainWindow()->isVisible());
    const QImage icon = QImage(QStringLiteral(":/ui/repartix-32.png"))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!icon.isNull());
    QCOMPARE(title->windowIcon().pixmap(32).toImage().convertToFormat(icon.format()), icon);

    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(shown.count(), 1);
    Form1 *form1 = program.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    QTRY_VERIFY(title.isNull()); // closed for good
    QCOMPARE(form1->windowIcon().pixmap(32).toImage().convertToFormat(icon.format()), icon);
    // Centred across, and 200 twips (13 pixels) above the centre.
    const QRect frame = form1->frameGeometry();
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(frame.center().x()).arg(screen.center().x())));
    QVERIFY2(qAbs(frame.center().y() + 13 - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(frame.center().y()).arg(screen.center().y())));
    QCOMPARE(withAssets,
             !form1->findChild<ImageControl *>(QStringLiteral("Image1_0"))->picture().isNull());
}

void TestStartup::titleWindowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("passes");
    // clang-format off
    QTest::newRow("Enter passes the title") << int(Qt::Key_Return) << true;
    QTest::newRow("the keypad's Enter passes it") << int(Qt::Key_Enter) << true;
    QTest::newRow("the space bar passes it") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter does not") << int(Qt::Key_A) << false;
    QTest::newRow("Escape does not") << int(Qt::Key_Escape) << false;
    // clang-format on
}

void TestStartup::titleWindowKeys()
{
    QFETCH(int, key);
    QFETCH(bool, passes);
    ProgramFolder folder;
    Program program(LanguageSet(folder.path()), std::make_unique<RecordingSounds>());
    QSignalSpy shown(&program, &Program::mainWindowShown);
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(QTest::qWaitForWindowActive(title));
    // The keys reach the window itself: a screen reader's user has nothing else to press.
    QCOMPARE(QApplication::focusWidget(), title.data());

    QTest::keyClick(title, Qt::Key(key));
    QCOMPARE(shown.count(), passes ? 1 : 0);
    if (passes)
        QTRY_VERIFY(title.isNull());
    else
        QVERIFY(title && title->isVisible());
}

void TestStartup::titleWindowNameFromTheLanguageFile()
{
    // Before the language file is read the title window has its Spanish name; once the main
    // window is prepared, the file's thirteenth line.
    ProgramFolder folder;
    QVERIFY(folder.write("idioma/accesible.txt",
                         QByteArray("Grid\r\n").repeated(12) + "Repartix: press Enter\r\n"));
    Program program(LanguageSet(folder.path()), std::make_unique<RecordingSounds>());
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(title);
    QCOMPARE(title->accessibleName(),
             QStringLiteral("Repartix: pulsa Intro o la barra espaciadora para empezar"));
    QTRY_VERIFY(program.mainWindow());
    QCOMPARE(title->accessibleName(), QStringLiteral("Repartix: press Enter"));
}

void TestStartup::titleWindowWordsFromTheLanguageSet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");

    // clang-format off
    QTest::newRow("Spanish by default") << "es"
        << QStringList {"VERSIÓN 2.0", "Programa para practicar la división", "Software gratuito",
                        "Resolución mínima 800x600", "Hecho por el equipo de Repartix"};
    QTest::newRow("French from the French set") << "fr"
        << QStringList {"VERSION 2.0", "Programme pour s'entraîner à la division", "Logiciel gratuit",
                        "Résolution minimale 800x600", "Fait par l'équipe de Repartix"};
    QTest::newRow("English from the English set") << "en"
        << QStringList {"VERSION 2.0", "A program to practise long division", "Free software",
                        "Minimum resolution 800x600", "Made by the Repartix team"};
    // clang-format on
}

void TestStartup::titleWindowWordsFromTheLanguageSet()
{
    QFETCH(QString, language);
    QFETCH(QStringList, words);

    ProgramFolder folder;
    Program program(LanguageSet(folder.path(), language), std::make_unique<RecordingSounds>());
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(title);
    // Set before its first frame.
    QCOMPARE(title->words(), words);
    QVERIFY(QTest::qWaitForWindowExposed(title));

    // The words are drawn, soon after the picture: the line of what the program is differs from
    // the bare picture there, and from another text in its place.
    const QRect line(0, 140, 568, 30);
    const QImage bare = QImage(QStringLiteral(":/startup/title.png")).copy(line);
    QTRY_VERIFY(title->wordsShown());
    const QImage shown = title->grab().toImage().convertToFormat(bare.format()).copy(line);
    QVERIFY(shown != bare);
    title->setWords({words.at(0), QStringLiteral("x")});
    QVERIFY(!title->wordsShown());
    title->grab(); // the picture alone, the new words on their way
    QTRY_VERIFY(title->wordsShown());
    QVERIFY(title->grab().toImage().convertToFormat(bare.format()).copy(line) != shown);
    title->close();
}

void TestStartup::titleAndMainWindowShareOneReadingOfTheNotes()
{
    // explicaciones.txt is read once, before the title window's first frame: a file changed
    // while the title is up reaches neither window, so the two never disagree.
    ProgramFolder folder;
    QVERIFY(folder.write("idioma/en/explicaciones.txt",
                         "titulo.programa=A program to practise long division\r\n"
                         "ayuda.consejo=What now? (F1)\r\n"));
    Program program(LanguageSet(folder.path(), QStringLiteral("en")),
                    std::make_unique<RecordingSounds>());
    MessageCapture messages;
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(title);
    QCOMPARE(title->words().value(1), QStringLiteral("A program to practise long division"));
    QVERIFY(folder.write("idioma/en/explicaciones.txt",
                         "titulo.programa=Changed\r\nayuda.consejo=Changed (F1)\r\n"));

    QTest::mouseClick(title, Qt::LeftButton);
    QVERIFY(program.mainWindow());
    const auto *help = program.mainWindow()->findChild<QPushButton *>(QStringLiteral("HelpButton"));
    QVERIFY(help);
    QCOMPARE(help->accessibleName(), QStringLiteral("What now? (F1)"));
    // The keys the set lacks are named once, not once a reading.
    const QByteArray said = messages.take();
    QCOMPARE(said.count("explicaciones.txt: no text for "), 1);
}

void TestStartup::assetsCarryTheSetsMethodOrTheOneAsked_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<std::string>>("requested");
    QTest::addColumn<DivisionMethod>("method");

    using Asked = std::optional<std::string>;
    QTest::newRow("Spanish of Spain does the subtractions in the head")
        << "es" << Asked() << DivisionMethod::Abbreviated;
    QTest::newRow("French writes them") << "fr" << Asked() << DivisionMethod::Subtractions;
    QTest::newRow("--method restas writes them in Spanish")
        << "es" << Asked("restas") << DivisionMethod::Subtractions;
    QTest::newRow("--method abreviado does them in the head in French")
        << "fr" << Asked("abreviado") << DivisionMethod::Abbreviated;
    QTest::newRow("an unknown --method keeps the French set's")
        << "fr" << Asked("long") << DivisionMethod::Subtractions;
}

void TestStartup::assetsCarryTheSetsMethodOrTheOneAsked()
{
    QFETCH(QString, language);
    QFETCH(std::optional<std::string>, requested);
    QFETCH(DivisionMethod, method);

    ProgramFolder folder;
    MessageCapture messages;
    QCOMPARE(loadAssets(LanguageSet(folder.path(), language), requested).Method, method);
}

void TestStartup::pupilsChosenOnTheTitleWindow_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");

    const auto keys = [](std::initializer_list<Qt::Key> list) {
        QList<int> all;
        for (const Qt::Key key : list)
            all << int(key);
        return all;
    };
    QTest::newRow("the first pupil has the keyboard at once")
        << 3 << keys({Qt::Key_Return}) << "Pupil 1";
    QTest::newRow("Tab and Enter choose the second")
        << 3 << keys({Qt::Key_Tab, Qt::Key_Return}) << "Pupil 2";
    QTest::newRow("the down arrow and the space bar choose the second")
        << 3 << keys({Qt::Key_Down, Qt::Key_Space}) << "Pupil 2";
    QTest::newRow("up from the first stays on the first")
        << 3 << keys({Qt::Key_Up, Qt::Key_Enter}) << "Pupil 1";
    QTest::newRow("down from the last stays on the last")
        << 3 << keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) << "Pupil 3";
    QTest::newRow("of 30 pupils in three columns, the right arrow goes to the eleventh")
        << 30 << keys({Qt::Key_Right, Qt::Key_Return}) << "Pupil 11";
    QTest::newRow("and the left arrow back to the first row's next")
        << 30 << keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return})
        << "Pupil 12";
}

void TestStartup::pupilsChosenOnTheTitleWindow()
{
    QFETCH(int, pupils);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    ProgramFolder folder;
    QByteArray list = "# 4th B\r\n";
    for (int i = 1; i <= pupils; ++i)
        list += "Pupil " + QByteArray::number(i) + "\r\n";
    QVERIFY(folder.write(QStringLiteral("ejercicios/alumnos.txt"), list));
    Program program(LanguageSet(folder.path()), std::make_unique<RecordingSounds>());
    QSignalSpy shown(&program, &Program::mainWindowShown);
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(QTest::qWaitForWindowActive(title));
    QCOMPARE(title->pupilButtons().size(), pupils);
    // A screen reader is told to choose a name, before and after the main window is prepared
    // behind the title, never to press any key.
    const QString askForName
        = u"Repartix: elige tu nombre con el tabulador o las flechas, y pulsa Intro"_qs;
    QCOMPARE(title->accessibleName(), askForName);
    QTRY_VERIFY(program.mainWindow());
    QCOMPARE(title->accessibleName(), askForName);

    for (const int key : keys) {
        QVERIFY(title);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QCOMPARE(shown.count(), 1);
    QTRY_VERIFY(title.isNull());
    QCOMPARE(program.mainWindow()->pupil(), chosen);
}

void TestStartup::pupilsAreButtonsNamedByTheirNames_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("a UTF-16 list with comments and blank lines")
        << QByteArray("\xFF\xFE") + QByteArray("A\0n\0a\0\n\0\n\0#\0x\0\n\0L\0u\0z\0", 22)
        << QStringList {"Ana", "Luz"} << QStringList {"Ana", "Luz"};
    QTest::newRow("markup and an ampersand are characters of the name")
        << QByteArray("<b>Ana</b>\nLuz & Sol\n") << QStringList {"<b>Ana</b>", "Luz & Sol"}
        << QStringList {"<b>Ana</b>", "Luz && Sol"};
    QTest::newRow("a Windows-1252 list")
        << QByteArray("Jos\xE9\r\nIn\xE9s\r\n")
        << QStringList {QString::fromUtf8("Jos\xC3\xA9"), QString::fromUtf8("In\xC3\xA9s")}
        << QStringList {QString::fromUtf8("Jos\xC3\xA9"), QString::fromUtf8("In\xC3\xA9s")};
}

void TestStartup::pupilsAreButtonsNamedByTheirNames()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, shown);
    ProgramFolder folder;
    QVERIFY(folder.write(QStringLiteral("ejercicios/alumnos.txt"), file));
    Program program(LanguageSet(folder.path()), std::make_unique<RecordingSounds>());
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(QTest::qWaitForWindowExposed(title));
    QStringList accessible, texts;
    for (QPushButton *button : title->pupilButtons()) {
        accessible << button->accessibleName();
        texts << button->text();
        // Large enough for a child's finger and eyes.
        QVERIFY(button->height() >= 24 && button->font().pixelSize() >= 13);
    }
    QCOMPARE(accessible, names);
    QCOMPARE(texts, shown);
    title->close();
}

void TestStartup::withAClassListOnlyAPupilGoesOn()
{
    ProgramFolder folder;
    QVERIFY(folder.write(QStringLiteral("ejercicios/alumnos.txt"), "Ana\nLuz\n"));
    Program program(LanguageSet(folder.path()), std::make_unique<RecordingSounds>());
    QSignalSpy shown(&program, &Program::mainWindowShown);
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(QTest::qWaitForWindowActive(title));
    // The picture beside the buttons and the window's own keys choose no one.
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(4, 420));
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(shown.count(), 0);
    QVERIFY(title && title->isVisible());
    QTest::mouseClick(title->pupilButtons().at(1), Qt::LeftButton);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(program.mainWindow()->pupil(), QStringLiteral("Luz"));
}

void TestStartup::aPupilGivenByTheCommandLineHidesTheList()
{
    ProgramFolder folder;
    QVERIFY(folder.write(QStringLiteral("ejercicios/alumnos.txt"), "Ana\nLuz\n"));
    Program program(LanguageSet(folder.path()), std::make_unique<RecordingSounds>());
    program.setPupil(QStringLiteral("Marta"));
    QSignalSpy shown(&program, &Program::mainWindowShown);
    program.start();
    QPointer<Form3> title(program.titleWindow());
    QVERIFY(QTest::qWaitForWindowActive(title));
    QVERIFY(title->pupilButtons().isEmpty());
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(program.mainWindow()->pupil(), QStringLiteral("Marta"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
