// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its controls, placed as the window design has them.
#include "ui/form1.h"

#include "core/digits.h"
#include "platform/controls/accessibleentry.h"
#include "platform/controls/accessiblegrid.h"
#include "platform/controls/accessiblerole.h"
#include "platform/controls/frame.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/twips.h"
#include "platform/sound/soundcues.h"
#include "results/window/form2.h"
#include "results/writer/divisionsaver.h"
#include "ui/form1design.h"
#include "ui/identity.h"
#include "ui/uiresources.h"

#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QValidator>

namespace repartix {

namespace {

// A straight stroke of the division bracket.
class LineControl : public QWidget
{
public:
    LineControl(QWidget *parent, QColor colour) : QWidget(parent), m_colour(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// A frame around the picked digit of the palette; presses go through to the digit.
class FrameControl : public QWidget
{
public:
    FrameControl(QWidget *parent, QColor colour, int thickness)
        : QWidget(parent), m_colour(colour), m_thickness(thickness)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintFrame(painter, rect(), m_colour, m_thickness);
    }

private:
    QColor m_colour;
    int m_thickness;
};

// A stroke from (x1, y1) to (x2, y2) in twips, horizontal or vertical, widthPixels thick and
// centred on the line, as a drawn line is.
void placeStroke(QWidget &stroke, int x1, int y1, int x2, int y2, int widthPixels)
{
    const int half = widthPixels / 2;
    if (x1 == x2) {
        stroke.setGeometry(twipsToPixels(x1) - half, twipsToPixels(y1), widthPixels,
                           twipsToPixels(y2 - y1) + 1);
    } else {
        stroke.setGeometry(twipsToPixels(x1), twipsToPixels(y1) - half, twipsToPixels(x2 - x1) + 1,
                           widthPixels);
    }
}

QPushButton *pictureButton(QWidget *parent, const char *name, const char *icon, int left)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    setGeometryTwips(*button, left, 0, form1design::ButtonSize, form1design::ButtonSize);
    button->setIconSize(button->size() - QSize(10, 10));
    // Graphical style: only the picture, centred on white.
    button->setStyleSheet(topButtonStyle());
    return button;
}

// Whatever goes into a box by another way than the keys (the middle button's paste, the box's
// menu, a drop) keeps only its digits, and is refused whole where it would make more than eight.
class DigitsOnly : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input.at(i) < QLatin1Char('0') || input.at(i) > QLatin1Char('9')) {
                input.remove(i, 1);
                if (i < position)
                    --position;
            }
        }
        return input.size() > qsizetype(MaxDigits) ? Invalid : Acceptable;
    }
};

QLineEdit *entryBox(QWidget *parent, const char *name, const char *text, int left, int width)
{
    auto *box = new QLineEdit(QLatin1String(text), parent);
    box->setObjectName(QLatin1String(name));
    readWholeEntryText(*box);
    setGeometryTwips(*box, left, 0, width, form1design::TopRowHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(27.75);
    box->setFont(font);
    box->setMaxLength(int(MaxDigits));
    box->setValidator(new DigitsOnly(box));
    // Greyed during a division, the boxes still show the problem the child is working on: the
    // style's light grey on grey (some 1.6:1) is too faint for a child with low vision to read.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0x59, 0x59, 0x59));
    box->setPalette(colours);
    return box;
}

ImageControl *imageControl(QWidget *parent, const QString &name, form1design::Place place,
                           bool shown)
{
    auto *image = new ImageControl(parent);
    image->setObjectName(name);
    image->Move(place.Left, place.Top);
    image->setWidth(place.Width);
    image->setHeight(place.Height);
    image->setVisible(shown);
    return image;
}

} // namespace

void Form1::fitBoardRows(int rows)
{
    const GridGeometry &grid = board().geometry();
    if (rows == grid.RowCount)
        return;
    // Everything under the board's top moves by the rows added to the abbreviated method's board.
    const int extra = (rows - AbbreviatedRows) * grid.CellHeight;
    setFixedSizeTwips(*this, ClientWidth, ClientHeight + extra);
    setGeometryTwips(*Picture2, FrameLeft, FrameTop, FrameWidth, FrameHeight + extra);
    for (int i = 0; i < 10; ++i)
        Image1[i]->Move(PaletteLeft(i), PaletteTop + extra);
    m_paletteFrame->setGeometry(Image1[exercise().SelectedDigit]->geometry());
    board().SetRowCount(rows);
    m_boardCells->setSize(board().geometry().RowCount, board().geometry().ColumnCount);
}

void Form1::drawRules(const CellTable<bool> &filled)
{
    board().DrawRules(m_division.guide().rulesToDraw(filled));
}

Form1::Form1(LanguageSet language, SoundCues &sounds, QWidget *parent)
    : QWidget(parent)
    , m_language(std::move(language))
    , m_sounds(sounds)
    , m_savedDivisions(savedDivisionsFolder(m_language.programFolder()))
    , m_random([this] { return m_randomSource(); })
{
    registerUiResources();
    // A window to assistive technology, one that is active while it has the keyboard.
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(
        QStringLiteral("Repartix " REPARTIX_VERSION " - %1 - %2")
            .arg(QLatin1String(FirstContactAddress), QLatin1String(SecondContactAddress)));
    // Fixed border, close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSizeTwips(*this, ClientWidth, ClientHeight);
    setAutoFillBackground(true);

    createControls();
    m_board = std::make_unique<Board>(
        BoardControls {*Picture1, *Picture2, *Image2, *Image3, *Image5, *Image7}, Image8);
    setResultPresenter({});
}

Form1::~Form1() = default;

void Form1::setResultPresenter(ResultPresenter presenter)
{
    if (!presenter)
        presenter = [this](std::int16_t ErrorCount, std::function<void()> closed) {
            // The cells under the quotient hold no digit: the one part of the board it may cover.
            const GridGeometry &grid = board().geometry();
            const QRect spare
                = twipsToPixels(NoteLeftColumn * grid.CellWidth, NoteTopRow * grid.CellHeight,
                                (NoteRightColumn - NoteLeftColumn + 1) * grid.CellWidth,
                                (NoteBottomRow - NoteTopRow + 1) * grid.CellHeight);
            OpenResultDialog(this, m_language, ErrorCount, std::move(closed),
                             QRect(Picture1->mapToGlobal(spare.topLeft()), spare.size()),
                             ResultProblem {Text1->text(), Text2->text()});
        };
    m_showResult = std::move(presenter);
}

void Form1::setDivisionMethod(DivisionMethod method)
{
    m_division.setMethod(method);
    // The bracket goes where the method writes, for the problem in the boxes.
    if (!m_division.running() && m_board) {
        board().SetStatementPlace(StatementPlaceOf(
            method, static_cast<int>(std::max<qsizetype>(1, Text2->text().size()))));
        board().ClearBoard();
    }
}

int Form1::divisionsBeingSaved() const
{
    return m_saver ? m_saver->unfinished() : 0;
}

bool Form1::finishWriting(std::chrono::steady_clock::time_point deadline)
{
    return m_saver ? m_saver->finish(deadline) : true;
}

void Form1::setBeforeSave(std::function<void()> hook)
{
    if (m_saver)
        m_saver->setBeforeSave(std::move(hook));
}

void Form1::setRandomDraw(RandomDraw random)
{
    m_random = std::move(random);
}

void Form1::createControls()
{
    using namespace form1design;
    Command1[0] = pictureButton(this, "Command1_0", ":/ui/new-problem.svg", NewProblemLeft);
    Command1[1] = pictureButton(this, "Command1_1", ":/ui/more-dividend-digits.svg",
                                MoreDividendDigitsLeft);
    Command1[2]
        = pictureButton(this, "Command1_2", ":/ui/more-divisor-digits.svg", MoreDivisorDigitsLeft);
    Text1 = entryBox(this, "Text1", "4", DividendBoxLeft, DividendBoxWidth);
    auto *Line1 = new LineControl(this, QColor(BracketBlue));
    Line1->setObjectName(QStringLiteral("Line1"));
    placeStroke(*Line1, BracketX, 0, BracketX, BracketBottom, BracketStrokePixels);
    Text2 = entryBox(this, "Text2", "2", DivisorBoxLeft, DivisorBoxWidth);
    auto *Line2 = new LineControl(this, QColor(BracketBlue));
    Line2->setObjectName(QStringLiteral("Line2"));
    placeStroke(*Line2, BracketX, BracketBottom, StartLeft, BracketBottom, BracketBarPixels);
    Command2 = pictureButton(this, "Command2", ":/ui/start.svg", StartLeft);
    Command1[4]
        = pictureButton(this, "Command1_4", ":/ui/previous-division.svg", PreviousDivisionLeft);
    Command1[3] = pictureButton(this, "Command1_3", ":/ui/next-division.svg", NextDivisionLeft);

    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Picture2 = frame;
    setAccessibleRole(*Picture2, QAccessible::Pane);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    setGeometryTwips(*Picture2, FrameLeft, FrameTop, FrameWidth, FrameHeight);
    // The frame keeps its place in the focus order but passes the focus on to the board it holds.
    Picture2->setFocusPolicy(Qt::NoFocus);

    Picture1 = new PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(BoardInset, BoardInset);
    Picture1->setWidth(BoardWidth);
    Picture1->setHeight(BoardHeight);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    // Before anything asks for the board's accessible interface; sized once the grid is ruled.
    m_boardCells = new AccessibleGrid(*Picture1, 0, 0, [this](int row, int column) {
        // A saved division shown by the browse buttons is read as it was finished.
        return AccessibleGrid::CellText {cellWords(row, column), m_keyboard.cellPlace(row, column)};
    });

    Image2 = imageControl(Picture1, QStringLiteral("Image2"), PlainDigit, false);
    Image3 = imageControl(Picture1, QStringLiteral("Image3"), BlankCell, false);
    Image3->setPicture(QImage(QStringLiteral(":/ui/blank-cell.gif")));
    Image5 = imageControl(Picture1, QStringLiteral("Image5"), WrongDigit, false);
    Image7 = imageControl(Picture1, QStringLiteral("Image7"), CorrectedDigit, false);

    for (int i = 0; i < 10; ++i) {
        Image1[i] = imageControl(
            this, QStringLiteral("Image1_%1").arg(i),
            {PaletteLeft(i), PaletteTop, PaletteDigitWidth, PaletteDigitHeight}, true);
        Image1[i]->setClickable(true);
        Image1[i]->setAccessibleName(QString::number(i));
        // One of ten choices for a screen reader, checked while it is the digit in hand.
        Image1[i]->setChecked(i == 0);
        Image1[i]->setCursor(Qt::PointingHandCursor);
        connect(Image1[i], &ImageControl::clicked, this, [this, i] { pickDigit(i); });
    }
    m_paletteFrame = new FrameControl(this, KeyboardOrange, 3);
    m_paletteFrame->setObjectName(QStringLiteral("PaletteFrame"));
    m_paletteFrame->setGeometry(Image1[0]->geometry());

    for (int i = 0; i < 5; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Picture1, &PictureBox::mouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &PictureBox::mouseMove, this, &Form1::Picture1_MouseMove);
    connect(Image2, &ImageControl::mouseMoved, this, &Form1::Image2_MouseMove);
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    for (QWidget *control : {static_cast<QWidget *>(Command2), Picture2})
        control->installEventFilter(this);
    for (QWidget *control : Command1)
        control->installEventFilter(this);
    for (QWidget *control : Image1)
        control->installEventFilter(this);
    installBoardInput();
    createHelpControl();

    // The browse buttons as they stand on screen: the previous division, then the next.
    QWidget *focusOrder[] = {Picture2,    Picture1,    Command1[0], Command1[1], Command1[2],
                             Command1[4], Command1[3], Text1,       Text2,       Command2};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // Presses on the board stop there; what arrives here was pressed elsewhere, a disabled entry
    // box or button included, whose typing must not land on the board.
    Picture1->clearFocus();
    QWidget::mousePressEvent(event);
}

} // namespace repartix
