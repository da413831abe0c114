// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"
#include "results/window/form2.h"
#include "tests/support/testfiles.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace repartix;
using repartix::test::writeFile;

namespace {

// The pure colours the window is painted with: red when digits were wrong, blue when none were,
// and green on the button.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 255, 0);

// "Well done", "Wrong digits: " with its trailing space, "Close", as a translator would write.
const QByteArray ThreeLines = "Muy bien\r\nHas fallado \r\nCerrar\r\n";
// The same with what a screen reader says: the division in full, the count of wrong digits.
const QByteArray FiveLines = ThreeLines
    + "{D} entre {d} es {q} y {n, plural, =0 {no sobra nada} one {sobra #} other {sobran #}}.\r\n"
      "Cifras equivocadas: {n}\r\n";

} // namespace

class TestResultDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTextsAndColour_data();
    void showsTextsAndColour();
    void nameTellsTheDivisionInFull_data();
    void nameTellsTheDivisionInFull();
    void textStandsOutOnItsColour_data();
    void textStandsOutOnItsColour();
    void fileIsReadAtEveryShowing();
    void looksAsDesigned();
    void onlyTheButtonTakesFocus();
    void closingKeys_data();
    void closingKeys();
    void buttonClickClosesAndDestroys();
    void centredOnScreen();
    void openedDialogReturnsAtOnceAndTellsItsClosing();
    void besideTheDivisionEveryTime();

private:
    // Marked nodiscard so each caller has to check that the file was written.
    [[nodiscard]] bool writeLanguageFile(const QByteArray &bytes);
    // Created on the heap: the dialog deletes itself when closed.
    Form2 *showDialog(std::int16_t errorCount);

    // Held in an optional so that init makes a fresh folder for each test and cleanup removes it.
    std::optional<QTemporaryDir> m_programFolder;
    // A QPointer becomes null when the dialog deletes itself on closing, so isNull shows that it
    // was destroyed, and deleting a null pointer does nothing.
    QPointer<Form2> m_dialog;
};

void TestResultDialog::init()
{
    // A new empty folder each time, so one test's language file never reaches another test.
    m_programFolder.emplace();
    QVERIFY(m_programFolder->isValid());
}

void TestResultDialog::cleanup()
{
    // This deletes a dialog left open; a dialog that has already closed itself leaves the pointer
    // null.
    delete m_dialog;
    m_programFolder.reset();
    // QTRY_VERIFY keeps processing events until every top-level window is gone, so that deferred
    // deletions finish before the next test starts.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

bool TestResultDialog::writeLanguageFile(const QByteArray &bytes)
{
    // The language file sits in the "idioma" folder of the program folder that LanguageSet is
    // given.
    return writeFile(m_programFolder->filePath(QStringLiteral("idioma/mensajebienmal.txt")), bytes);
}

Form2 *TestResultDialog::showDialog(std::int16_t errorCount)
{
    // Stored in m_dialog so that cleanup deletes it if the test leaves it open.
    m_dialog = new Form2(LanguageSet(m_programFolder->path()), errorCount);
    m_dialog->show();
    // Null if the window never appears; each caller checks it with QVERIFY.
    if (!QTest::qWaitForWindowExposed(m_dialog))
        return nullptr;
    return m_dialog;
}

void TestResultDialog::showsTextsAndColour_data()
{
    // QByteArray() is null, so no file is written; QByteArray("") is empty but not null, so an
    // empty file is written.
    QTest::addColumn<QByteArray>("file"); // null: no language file at all
    QTest::addColumn<int>("errorCount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");

    QTest::newRow("no errors: line 1 on blue") << ThreeLines << 0 << "Muy bien"
                                               << "Cerrar" << Blue;
    QTest::newRow("errors: line 2 and its trailing space, then the count")
        << ThreeLines << 3 << "Has fallado 3"
        << "Cerrar" << Red;
    QTest::newRow("no separator added without a trailing space")
        << QByteArray("Bien\nErrores:\nVale\n") << 12 << "Errores:12"
        << "Vale" << Red;
    QTest::newRow("missing file, no errors: empty message") << QByteArray() << 0 << ""
                                                            << "" << Blue;
    // With no file, the message is only the count's digits and the caption is empty.
    QTest::newRow("missing file, errors: only the digits") << QByteArray() << 3 << "3"
                                                           << "" << Red;
    QTest::newRow("one line serves as all three, no errors") << QByteArray("Solo\n") << 0 << "Solo"
                                                             << "Solo" << Blue;
    QTest::newRow("one line serves as all three, errors") << QByteArray("Solo\n") << 3 << "Solo3"
                                                          << "Solo" << Red;
    QTest::newRow("two lines: line 2 is the caption too")
        << QByteArray("Uno\r\nDos\r\n") << 0 << "Uno"
        << "Dos" << Blue;
    // An empty file has no lines at all, so as with no file, only the digits show.
    QTest::newRow("empty file: all texts empty") << QByteArray("") << 5 << "5"
                                                 << "" << Red;
    QTest::newRow("last line without a line end") << QByteArray("Uno\nDos \nTres") << 1 << "Dos 1"
                                                  << "Tres" << Red;
    QTest::newRow("lines after the third are not used")
        << QByteArray("Uno\nDos\nTres\nCuatro\n") << 0 << "Uno"
        << "Tres" << Blue;
    // These bytes are not valid UTF-8; the expected text is what they give when read as
    // Windows-1252, with 0xa1 as ¡ and 0xf1 as ñ.
    QTest::newRow("Windows-1252 file")
        << QByteArray("\xa1Muy bien, ni\xf1o!\r\nErrores: \r\nSalir y continuar\r\n") << 0
        << QString::fromUtf8("¡Muy bien, niño!") << "Salir y continuar" << Blue;
    // A valid UTF-8 sequence is read as UTF-8 here, even in a file of the same program.
    QTest::newRow("UTF-8 file") << QByteArray("Bien\nHas cometido \xc3\xa9rrores: \nOK\n") << 2
                                << QString::fromUtf8("Has cometido érrores: 2") << "OK" << Red;
    QTest::newRow("markup-like text shown as written")
        << QByteArray("<b>Bien</b>\nMal\nOK\n") << 0 << "<b>Bien</b>"
        << "OK" << Blue;
}

void TestResultDialog::showsTextsAndColour()
{
    QFETCH(QByteArray, file);
    QFETCH(int, errorCount);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(QColor, background);

    // A null file means the row tests a missing language file, so nothing is written.
    if (!file.isNull())
        QVERIFY(writeLanguageFile(file));
    Form2 *dialog = showDialog(std::int16_t(errorCount));
    QVERIFY(dialog);
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(label && button);
    QCOMPARE(label->text(), message);
    QCOMPARE(button->text(), caption);
    // A screen reader says the window's name as it opens: its message.
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), message);

    // The window is grabbed as an image so that the colours are checked as they were actually
    // drawn.
    const QImage window = dialog->grab().toImage();
    // A corner of the window, and a corner of the label box: the label lets the colour through.
    QCOMPARE(window.pixelColor(2, 2), background);
    QCOMPARE(window.pixelColor(label->geometry().topLeft() + QPoint(2, 2)), background);
    // Six pixels in from the button's corner lands on its painted face, clear of its edge.
    QCOMPARE(window.pixelColor(button->geometry().topLeft() + QPoint(6, 6)), Green);
}

void TestResultDialog::nameTellsTheDivisionInFull_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("errorCount");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("wrong digits: quotient, remainder, then their count")
        << FiveLines << "9876" << "7" << 5 << "9876 entre 7 es 1410 y sobran 6. Cifras equivocadas: 5";
    QTest::newRow("none wrong: the division, then the praise")
        << FiveLines << "845" << "13" << 0 << "845 entre 13 es 65 y no sobra nada. Muy bien";
    // 4 × 21 = 84, so 85 leaves 1 and takes the "one" form, "sobra 1".
    QTest::newRow("a remainder of one in its own form")
        << FiveLines << "85" << "4" << 1 << "85 entre 4 es 21 y sobra 1. Cifras equivocadas: 1";
    QTest::newRow("an older file of three lines: the message shown")
        << ThreeLines << "9876" << "7" << 2 << "Has fallado 2";
    // With no dividend or divisor there is no division to tell, so again the message is used.
    QTest::newRow("no problem given: the message shown")
        << FiveLines << "" << "" << 2 << "Has fallado 2";
    // clang-format on
}

void TestResultDialog::nameTellsTheDivisionInFull()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, errorCount);
    QFETCH(QString, name);
    QVERIFY(writeLanguageFile(file));
    // The dialog is never shown: its name is read straight after construction. It is kept in
    // m_dialog so that cleanup deletes it.
    m_dialog = new Form2(LanguageSet(m_programFolder->path()), std::int16_t(errorCount), nullptr,
                         {}, ResultProblem {dividend, divisor});
    QCOMPARE(QAccessible::queryAccessibleInterface(m_dialog)->text(QAccessible::Name), name);
    // The window shows its message as before.
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             errorCount ? QStringLiteral("Has fallado %1").arg(errorCount)
                        : QStringLiteral("Muy bien"));
}

void TestResultDialog::textStandsOutOnItsColour_data()
{
    QTest::addColumn<int>("errorCount");
    QTest::newRow("praise on blue") << 0;
    QTest::newRow("wrong digits on red") << 3;
}

void TestResultDialog::textStandsOutOnItsColour()
{
    // The colours as drawn: the window's at its corner, the text's as the most common colour of
    // the label's pixels that are not the window's (the inside of the strokes).
    QFETCH(int, errorCount);
    QVERIFY(writeLanguageFile(ThreeLines));
    Form2 *dialog = showDialog(std::int16_t(errorCount));
    QVERIFY(dialog);
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    const QImage window = dialog->grab().toImage();
    // The corner at (2, 2) gives the window's colour as drawn, which the label lets through.
    const QColor background = window.pixelColor(2, 2);
    QHash<QRgb, int> inks;
    const QRect box = label->geometry();
    // Every pixel in the label box that differs from the background is counted by its exact RGB
    // value. Smoothed edges spread over many shades, while the insides of the strokes share one
    // colour, the most frequent.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (window.pixelColor(x, y) != background)
                ++inks[window.pixel(x, y)];
    // With no text pixels there would be no colour to compare.
    QVERIFY(!inks.isEmpty());
    const QRgb text
        = std::max_element(inks.keyValueBegin(), inks.keyValueEnd(), [](auto a, auto b) {
              return a.second < b.second;
          })->first;
    const double ratio = ContrastRatio({background.red(), background.green(), background.blue()},
                                       {qRed(text), qGreen(text), qBlue(text)});
    // 4.5 to 1 is the WCAG minimum contrast for normal text.
    QVERIFY2(ratio >= 4.5, QByteArray::number(ratio));
}

void TestResultDialog::fileIsReadAtEveryShowing()
{
    QVERIFY(writeLanguageFile("Primera\nMal \nCerrar\n"));
    QPointer<Form2> first = showDialog(0);
    QVERIFY(first);
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label1"))->text(), "Primera");
    // Clicking closes the first dialog before the file is written again.
    first->findChild<QPushButton *>(QStringLiteral("Command1"))->click();

    // The second dialog must show the new texts, so the file cannot be read only once and kept.
    QVERIFY(writeLanguageFile("Segunda\nFallos: \nSeguir\n"));
    Form2 *second = showDialog(4);
    QVERIFY(second);
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("Label1"))->text(), "Fallos: 4");
    QCOMPARE(second->findChild<QPushButton *>(QStringLiteral("Command1"))->text(), "Seguir");
}

void TestResultDialog::looksAsDesigned()
{
    // A praise longer than one line of the label.
    QVERIFY(writeLanguageFile("Muy bien: la divisi\xc3\xb3n entera sin un fallo\n"
                              "Mal \nCerrar\n"));
    Form2 *dialog = showDialog(0);
    QVERIFY(dialog);
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    // At 15 twips to a pixel, 5235 / 15 = 349 and 2520 / 15 = 168.
    QCOMPARE(dialog->size(), QSize(349, 168)); // 5235 x 2520 twips

    // The fonts as they resolve on this machine: Arial, or its metric twin Liberation Sans.
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
    const QFontInfo labelFont(label->font());
    const QFontInfo buttonFont(button->font());
    for (const QFontInfo *font : {&labelFont, &buttonFont})
        QVERIFY2(font->family() == "Arial" || font->family() == "Liberation Sans",
                 qPrintable(font->family()));
    QCOMPARE(labelFont.pointSize(), 24);
    QVERIFY(!labelFont.bold());
    QCOMPARE(buttonFont.pointSize(), 18);
    QVERIFY(buttonFont.bold());

    // The long message breaks into lines that fit the label, which sits above the button.
    const QRect text = QFontMetrics(label->font())
                           .boundingRect(label->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap,
                                         label->text());
    QVERIFY(text.height() > QFontMetrics(label->font()).height());
    QVERIFY(label->contentsRect().contains(text));
    QVERIFY(label->geometry().bottom() < button->geometry().top());
    QVERIFY(dialog->rect().contains(label->geometry())
            && dialog->rect().contains(button->geometry()));
}

void TestResultDialog::onlyTheButtonTakesFocus()
{
    QVERIFY(writeLanguageFile(ThreeLines));
    Form2 *dialog = showDialog(0);
    QVERIFY(dialog);
    // The window is activated and the test waits for it, so focusWidget reports real keyboard
    // focus.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(dialog->focusWidget(), button);

    // Every other child refuses focus, so Tab has nowhere else to go.
    const auto children = dialog->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child != button)
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), button);
}

void TestResultDialog::closingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    // Escape is expected to leave the dialog open.
    QTest::newRow("Escape: there is no cancel button") << int(Qt::Key_Escape) << false;
}

void TestResultDialog::closingKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);

    Form2 *dialog = showDialog(2);
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The key goes to whatever holds focus, which the previous test shows is the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // The dialog deletes itself with deferred deletion; sending those events now lets m_dialog
    // show the result at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_dialog.isNull(), closes);
}

void TestResultDialog::buttonClickClosesAndDestroys()
{
    Form2 *dialog = showDialog(0);
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_dialog.isNull());
}

void TestResultDialog::centredOnScreen()
{
    Form2 *dialog = showDialog(1);
    QVERIFY(dialog);
    // The whole screen, not just its available part, since centring is checked against the full
    // geometry.
    const QRect screen = dialog->screen()->geometry();
    const QRect frame = dialog->frameGeometry();
    // Equal margins, give or take the half pixel of an odd difference; no lift toward the top.
    const int left = frame.left() - screen.left();
    const int right = screen.right() - frame.right();
    const int top = frame.top() - screen.top();
    const int bottom = screen.bottom() - frame.bottom();
    QVERIFY2(left >= 0 && qAbs(left - right) <= 1,
             qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    QVERIFY2(top >= 0 && qAbs(top - bottom) <= 1,
             qPrintable(QStringLiteral("top %1, bottom %2").arg(top).arg(bottom)));
}

void TestResultDialog::openedDialogReturnsAtOnceAndTellsItsClosing()
{
    QVERIFY(writeLanguageFile(ThreeLines));
    // An ordinary window stands in for the owner that opens the result.
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    int closings = 0;
    // Returns with the window up: no event loop of its own runs inside the caller.
    QPointer<Form2> shown = OpenResultDialog(&mainWindow, LanguageSet(m_programFolder->path()), 3,
                                             [&closings] { ++closings; });
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The dialog is modal and is the active modal widget, so the owner cannot be used while it is
    // open.
    QVERIFY(shown->isModal());
    QCOMPARE(QApplication::activeModalWidget(), shown.data());
    QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("Label1"))->text(), "Has fallado 3");
    // Nothing has closed yet, so the callback has not run.
    QCOMPARE(closings, 0);

    // Return closes the dialog, and the callback runs within that key press, once.
    QTest::keyClick(shown, Qt::Key_Return);
    QCOMPARE(closings, 1);
    // The deletion comes later, from the event loop.
    QTRY_VERIFY(shown.isNull()); // deleted once closed
    // Deleting the dialog does not call the callback a second time.
    QCOMPARE(closings, 1);
    // No Form2 remains among the owner's children after it is destroyed.
    QVERIFY(mainWindow.findChildren<Form2 *>().isEmpty());
}

void TestResultDialog::besideTheDivisionEveryTime()
{
    QVERIFY(writeLanguageFile(ThreeLines));
    // The available geometry leaves out the desktop's panels, and the dialog has to fit inside it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A frameless owner, so its frame geometry is just its own rectangle and its right edge can be
    // predicted.
    QWidget owner(nullptr, Qt::FramelessWindowHint);
    // Room on its right first; then as large as the screen, with no room beside it.
    for (const QRect &ownerPlace :
         {QRect(screen.topLeft() + QPoint(20, 40), QSize(300, 200)), screen}) {
        owner.setGeometry(ownerPlace);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // The cells with nothing written in them, the one part of the owner it may cover.
        const QRect spare(owner.mapToGlobal(QPoint(150, 60)), QSize(120, 120));
        QList<QRect> places;
        // Two results in a row are opened from the same place, and they must land in the same
        // spot.
        for (int division = 0; division < 2; ++division) {
            QPointer<Form2> shown
                = OpenResultDialog(&owner, LanguageSet(m_programFolder->path()), 0, {}, spare);
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            places << shown->frameGeometry();
            QTest::keyClick(shown, Qt::Key_Return);
            QTRY_VERIFY(shown.isNull());
        }
        QCOMPARE(places.at(1), places.at(0));
        const QRect placed = places.at(0);
        QVERIFY(screen.contains(placed));
        if (ownerPlace != screen) {
            QVERIFY(!placed.intersects(owner.frameGeometry()));
            // With room beside it, the dialog's left edge is one pixel past the owner's right
            // edge, and its top matches the spare cells. For example, an owner at 20 pixels with a
            // width of 300 ends at 319, so the dialog starts at 320.
            QCOMPARE(placed.topLeft(), QPoint(owner.frameGeometry().right() + 1, spare.top()));
        } else {
            // With the owner filling the screen, the dialog's corner goes on the spare cells'
            // corner.
            QCOMPARE(placed.topLeft(), spare.topLeft());
        }
    }
}

// Widgets are drawn and shown here, so a full QApplication is needed.
QTEST_MAIN(TestResultDialog)
#include "tst_resultdialog.moc"
