// SPDX-License-Identifier: GPL-3.0-or-later
// The board with the controls of the main window around it, at their designed sizes, and a way
// to read the board back at cell scale.
#pragma once

#include "board/board.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/twips.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

namespace repartix::test {

inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Black = 0xff000000;
inline constexpr int CellPixels = 40;
inline constexpr QRgb BracketBlue = 0xff0000c0;

// The pixels of the division bracket: 3 pixels centred on the left edge of column 10 over row 0,
// and on the bottom edge of row 0 from there to the right edge, corners closed.
inline bool inBracket(QPoint pixel)
{
    const int x = pixel.x();
    const int y = pixel.y();
    const bool vertical = x >= 399 && x <= 401 && y >= 0 && y <= 41;
    const bool horizontal = x >= 399 && y >= 39 && y <= 41;
    return vertical || horizontal;
}

// True when every bracket pixel of the board is bracket blue.
[[nodiscard]] inline bool bracketWhole(const QImage &board)
{
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (inBracket({x, y}) && board.pixel(x, y) != test::BracketBlue)
                return false;
        }
    }
    return true;
}

// Digit k as a 120 x 120 picture: white, with a black bar whose place tells k. Stretched into a
// cell of 40 pixels the bar covers columns 5 + 3k and 6 + 3k, rows 10 to 29, nothing else.
inline QImage digitPicture(int k)
{
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(White);
    for (int y = 30; y < 90; ++y) {
        for (int x = 15 + 9 * k; x < 21 + 9 * k; ++x)
            picture.setPixel(x, y, Black);
    }
    return picture;
}

// What the inside of a cell (all but its left column and top row) shows: '.' white, the digit
// whose bar alone is there, '#' any other ink. The bracket's pixels are left to bracketWhole.
inline char cellInside(const QImage &board, int row, int column)
{
    const int left = column * CellPixels;
    const int top = row * CellPixels;
    auto matches = [&](int digit) {
        for (int y = 1; y < CellPixels; ++y) {
            for (int x = 1; x < CellPixels; ++x) {
                if (inBracket({left + x, top + y}))
                    continue;
                const bool bar
                    = digit >= 0 && y >= 10 && y < 30 && (x == 5 + 3 * digit || x == 6 + 3 * digit);
                if (board.pixel(left + x, top + y) != (bar ? Black : White))
                    return false;
            }
        }
        return true;
    };
    if (matches(-1))
        return '.';
    for (int digit = 0; digit <= 9; ++digit) {
        if (matches(digit))
            return char('0' + digit);
    }
    return '#';
}

// '+' / '-' / '|' where every pixel is black, ' ' where every pixel is white, '?' otherwise;
// the bracket's pixels are left out (an edge under the bracket reads as a line).
inline char edge(const QImage &board, QPoint from, QPoint step, int length, char line)
{
    int counted = 0;
    int black = 0;
    int white = 0;
    for (int i = 0; i < length; ++i) {
        if (inBracket(from + step * i))
            continue;
        const QRgb pixel = board.pixel(from + step * i);
        ++counted;
        black += pixel == Black;
        white += pixel == White;
    }
    return black == counted ? line : white == counted ? ' ' : '?';
}

// The board at cell scale: two characters a cell on two text lines a row, every pixel counted
// but the bracket's.
// The first line holds each cell's top-left corner pixel and the rest of its top edge, the second
// the rest of its left edge and its inside (see cellInside). A cleared board reads
//   +-+-+-
//    .|.|.
inline QString sketch(const QImage &board, int firstRow, int lastRow, int firstColumn,
                      int lastColumn)
{
    QString text;
    for (int row = firstRow; row <= lastRow; ++row) {
        QString top;
        QString middle;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QPoint corner(column * CellPixels, row * CellPixels);
            top += QLatin1Char(edge(board, corner, {0, 0}, 1, '+'));
            top += QLatin1Char(edge(board, corner + QPoint(1, 0), {1, 0}, CellPixels - 1, '-'));
            middle += QLatin1Char(edge(board, corner + QPoint(0, 1), {0, 1}, CellPixels - 1, '|'));
            middle += QLatin1Char(cellInside(board, row, column));
        }
        text += top + u'\n' + middle + u'\n';
    }
    return text;
}

inline QString sketch(const QImage &board)
{
    return sketch(board, 0, board.height() / CellPixels - 1, 0, board.width() / CellPixels - 1);
}

// Lets an expected sketch start on the line after R"(.
inline QString picture(const char *raw)
{
    return QString::fromLatin1(raw).mid(1);
}

// The frame, the board and the four cell-sized image controls at their designed sizes, with
// white blank and test digit pictures, before SetUpGrid.
struct BoardFixture
{
    explicit BoardFixture(int boardWidth = 10815, int boardHeight = 5655, int frameWidth = 11175,
                          int frameHeight = 6015)
    {
        setGeometryTwips(frame, 0, 0, frameWidth, frameHeight);
        Picture1.setWidth(boardWidth);
        Picture1.setHeight(boardHeight);
        Picture1.Move(120, 120);
        const std::array<std::pair<ImageControl *, QSize>, 4> designed {{
            {&Image2, {615, 615}},
            {&Image3, {570, 585}},
            {&Image5, {615, 615}},
            {&Image7, {615, 615}},
        }};
        for (const auto &[control, size] : designed) {
            control->setWidth(size.width());
            control->setHeight(size.height());
        }
        QImage blank(134, 132, QImage::Format_RGB32);
        blank.fill(White);
        Image3.setPicture(blank);
        for (int k = 0; k < 10; ++k)
            Image8[k] = digitPicture(k);
    }

    QWidget frame;
    PictureBox &Picture1 = *new PictureBox(&frame);
    ImageControl &Image2 = *new ImageControl(&Picture1);
    ImageControl &Image3 = *new ImageControl(&Picture1);
    ImageControl &Image5 = *new ImageControl(&Picture1);
    ImageControl &Image7 = *new ImageControl(&Picture1);
    std::array<QImage, 10> Image8;
    Board board {BoardControls {Picture1, frame, Image2, Image3, Image5, Image7}, Image8};
};

} // namespace repartix::test
