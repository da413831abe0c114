// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the notebook. Lengths are in the writer's dots (300 an inch) unless named mm.
#include "results/notebook/notebookpdf.h"

#include "board/board.h"
#include "platform/support/countforms.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace repartix {

namespace {

constexpr int Dpi = 300;
// The board's pixels are doubled, so the 720 x 360 board prints 122 mm wide at 300 dots an inch
// with every pixel edge as sharp as on the screen. It goes into the file in cell-sized squares
// (see BoardTiles), whose seams fall on the grid lines.
constexpr int BoardScale = 2;

constexpr int TilePixels = 40; // a board cell

constexpr QRgb Ink = qRgb(0, 0, 0);
constexpr QRgb Praise = BracketBlue;
constexpr QRgb Mistakes = qRgb(192, 0, 0);
constexpr QRgb Faint = qRgb(160, 160, 160);

double mm(double millimetres)
{
    return millimetres * Dpi / 25.4;
}

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"), -1, bold ? QFont::Bold : QFont::Normal);
    f.setPointSizeF(points);
    return f;
}

// One line of text with its top at y; returns the y under it.
double line(QPainter &painter, double x, double y, const QString &text, const QFont &f,
            QRgb colour = Ink)
{
    painter.setFont(f);
    painter.setPen(QColor(colour));
    const QFontMetricsF metrics(f, painter.device());
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    return y + metrics.height();
}

QString problemCount(qsizetype count)
{
    return QString::number(count);
}

void drawFooter(QPainter &painter, const QRectF &page, int pageNumber, int pageCount)
{
    const QFont f = font(9);
    painter.setFont(f);
    painter.setPen(QColor(Faint));
    const QFontMetricsF metrics(f, painter.device());
    painter.drawText(
        QRectF(page.left(), page.bottom() - metrics.height(), page.width(), metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Repartix · %1 / %2").arg(pageNumber).arg(pageCount));
}

// Wrong digits of each division, one bar a division in the order they were done; a division
// without a wrong digit shows a blue mark on the base line.
void drawChart(QPainter &painter, const QRectF &area, const QList<NotebookDivision> &divisions)
{
    const QFont labels = font(8);
    const QFontMetricsF metrics(labels, painter.device());
    const double labelHeight = metrics.height();
    const double scaleWidth = metrics.horizontalAdvance(QStringLiteral("00000")) + mm(1);
    const QRectF plot(area.left() + scaleWidth, area.top() + labelHeight, area.width() - scaleWidth,
                      area.height() - 2.5 * labelHeight);
    int most = 1;
    for (const NotebookDivision &division : divisions)
        most = std::max<int>(most, division.errorCount);

    painter.setFont(labels);
    painter.setPen(QPen(QColor(Faint), mm(0.2)));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.right(), plot.top()));
    painter.setPen(QColor(Ink));
    const QRectF scale(area.left(), 0, scaleWidth - mm(1), labelHeight);
    painter.drawText(scale.translated(0, plot.bottom() - labelHeight / 2),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(scale.translated(0, plot.top() - labelHeight / 2),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(most));

    const qsizetype count = divisions.size();
    if (count == 0)
        return;
    const double slot = plot.width() / double(count);
    const double barWidth = std::max(1.0, slot * 0.6);
    // Numbers under the bars as often as they fit: every one, every 5th, every 10th, ...
    const double numberWidth = metrics.horizontalAdvance(problemCount(count)) + mm(1.5);
    int every = 1;
    for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        every = step;
        if (slot * step >= numberWidth)
            break;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const double centre = plot.left() + slot * (double(i) + 0.5);
        const int errors = divisions.at(i).errorCount;
        if (errors > 0) {
            const double height = plot.height() * errors / most;
            painter.fillRect(
                QRectF(centre - barWidth / 2, plot.bottom() - height, barWidth, height),
                QColor(Mistakes));
        } else {
            const double mark = std::min(barWidth, mm(2));
            painter.fillRect(
                QRectF(centre - barWidth / 2, plot.bottom() - mark / 2, barWidth, mark / 2),
                QColor(Praise));
        }
        if ((i + 1) % every == 0 || i == 0) {
            painter.setPen(QColor(Ink));
            painter.drawText(QRectF(centre - numberWidth / 2, plot.bottom() + labelHeight * 0.3,
                                    numberWidth, labelHeight),
                             Qt::AlignCenter, QString::number(i + 1));
        }
    }
}

// A text of the language file and what it introduces.
QString followed(const QString &text, const QString &value)
{
    return text + QLatin1Char(' ') + value;
}

void drawFirstPage(QPainter &painter, const QRectF &page, const QList<NotebookDivision> &divisions,
                   const QDateTime &made, const NotebookWords &words, const NoteTexts &texts)
{
    double y = page.top();
    y = line(painter, page.left(), y, QStringLiteral("Repartix"), font(30, true));
    y = line(painter, page.left(), y, words.Heading, font(16));
    const QLocale dateLocale(words.DateLocale);
    y = line(painter, page.left(), y + mm(2), dateLocale.toString(made.date(), QLocale::LongFormat),
             font(12));

    const qsizetype withoutMistakes
        = std::count_if(divisions.cbegin(), divisions.cend(),
                        [](const NotebookDivision &d) { return !d.left && d.errorCount == 0; });
    const qsizetype left = std::count_if(divisions.cbegin(), divisions.cend(),
                                         [](const NotebookDivision &d) { return d.left; });
    y += mm(10);
    y = line(painter, page.left(), y,
             followed(words.Finished, QString::number(divisions.size() - left)), font(14));
    y = line(painter, page.left(), y,
             followed(words.WithoutMistakes, QString::number(withoutMistakes)), font(14));
    if (left > 0)
        y = line(painter, page.left(), y,
                 followed(QString::fromStdString(NoteText(texts, "cuaderno.dejadas")),
                          QString::number(left)),
                 font(14));
    y += mm(10);
    y = line(painter, page.left(), y, words.ChartCaption, font(11));
    const QRectF chart(page.left(), y + mm(2), page.width(), mm(70));
    drawChart(painter, chart, divisions);

    // Which step to teach again: the run's wrong digits by kind.
    MistakeCounts totals {};
    for (const NotebookDivision &division : divisions) {
        for (std::size_t kind = 0; kind < totals.size(); ++kind)
            totals[kind] += division.mistakes[kind];
    }
    const std::string summary = MistakeSummary(totals, texts, countFormsFor(words.Language));
    y = chart.bottom() + mm(12);
    y = line(painter, page.left(), y, QString::fromStdString(NoteText(texts, "cuaderno.totales")),
             font(14));
    painter.setFont(font(12));
    painter.setPen(QColor(Ink));
    painter.drawText(
        QRectF(page.left(), y + mm(1), page.width(), mm(40)),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QString::fromStdString(summary.empty() ? NoteText(texts, "cuaderno.sinfallos") : summary));
}

void drawDivision(QPainter &painter, const QRectF &block, int number,
                  const NotebookDivision &division, BoardTiles &tiles, const NotebookWords &words,
                  const NoteTexts &texts)
{
    // Its number and the problem, the time on the right; the board; the result beside it.
    const QFont numberFont = font(12);
    const QFont problemFont = font(18, true);
    const QFontMetricsF problemMetrics(problemFont, painter.device());
    const double baseline = block.top() + problemMetrics.ascent();
    painter.setFont(numberFont);
    painter.setPen(QColor(Faint));
    const QString label = QStringLiteral("%1.").arg(number);
    painter.drawText(QPointF(block.left(), baseline), label);
    const double problemLeft = block.left() + mm(12);
    painter.setFont(problemFont);
    painter.setPen(QColor(Ink));
    painter.drawText(QPointF(problemLeft, baseline), division.problem);
    const QFont timeFont = font(10);
    const QString time
        = followed(division.left ? QString::fromStdString(NoteText(texts, "cuaderno.dejada"))
                                 : words.FinishedAt,
                   division.finished.time().toString(QStringLiteral("HH:mm:ss")));
    painter.setFont(timeFont);
    painter.drawText(
        QPointF(block.right() - QFontMetricsF(timeFont, painter.device()).horizontalAdvance(time),
                baseline),
        time);
    const double y = block.top() + problemMetrics.height() + mm(2);

    const QSizeF boardSize = division.board.isNull() ? QSizeF(720 * BoardScale, 360 * BoardScale)
                                                     : QSizeF(division.board.size() * BoardScale);
    const QRectF boardArea(QPointF(std::round(problemLeft), std::round(y)), boardSize);
    const QList<BoardTile> squares
        = division.tiles.isEmpty() ? tiles.cut(division.board) : division.tiles;
    for (const BoardTile &tile : squares)
        painter.drawImage(boardArea.topLeft() + QPointF(tile.at * BoardScale), tile.picture);
    // A thin frame just outside the picture, so that none of its pixels is covered.
    painter.setPen(QPen(QColor(Faint), mm(0.2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(boardArea.adjusted(-mm(0.5), -mm(0.5), mm(0.5), mm(0.5)));

    const double textLeft = boardArea.right() + mm(5);
    painter.setFont(font(12));
    painter.setPen(QColor(division.left ? Ink : division.errorCount == 0 ? Praise : Mistakes));
    const QRectF textArea(textLeft, y, block.right() - textLeft, boardArea.height());
    QRectF resultBounds;
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, division.result,
                     &resultBounds);
    if (!division.notes.isEmpty()) {
        painter.setFont(font(10));
        painter.setPen(QColor(Ink));
        painter.drawText(textArea.adjusted(0, resultBounds.height() + mm(3), 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, division.notes);
    }
}

} // namespace

QList<BoardTile> BoardTiles::cut(const QImage &board)
{
    QList<BoardTile> tiles;
    const QImage pixels = board.format() == QImage::Format_RGB32
        ? board
        : board.convertToFormat(QImage::Format_RGB32);
    QByteArray key;
    for (int y = 0; y < pixels.height(); y += TilePixels) {
        for (int x = 0; x < pixels.width(); x += TilePixels) {
            const int width = std::min(TilePixels, pixels.width() - x);
            const int height = std::min(TilePixels, pixels.height() - y);
            // The square's size and its pixels, row by row, without copying it as a picture.
            const qsizetype rowBytes = qsizetype(width) * 4;
            key.resize(2 * sizeof(int) + rowBytes * height);
            char *to = key.data();
            std::memcpy(to, &width, sizeof(int));
            std::memcpy(to + sizeof(int), &height, sizeof(int));
            to += 2 * sizeof(int);
            for (int row = 0; row < height; ++row, to += rowBytes)
                std::memcpy(to, pixels.constScanLine(y + row) + qsizetype(x) * 4, rowBytes);
            auto distinct = m_distinct.constFind(key);
            if (distinct == m_distinct.constEnd()) {
                // Whole pixels doubled, unsmoothed: each edge stays as sharp as on the screen.
                distinct
                    = m_distinct.insert(key,
                                        pixels.copy(x, y, width, height)
                                            .scaled(QSize(width, height) * BoardScale,
                                                    Qt::IgnoreAspectRatio, Qt::FastTransformation));
            }
            tiles.append({QPoint(x, y), *distinct});
        }
    }
    return tiles;
}

bool writeNotebookPdf(const QList<NotebookDivision> &divisions, const QDateTime &made,
                      QIODevice &device, BoardTiles *tiles, const NotebookWords &words,
                      const NoteTexts &texts)
{
    BoardTiles ownTiles;
    BoardTiles &boardTiles = tiles ? *tiles : ownTiles;
    QPdfWriter pdf(&device);
    pdf.setResolution(Dpi);
    // The margins are kept here rather than in the layout, so that whole dots of the writer are
    // whole dots of the page and the board's pixels fall on them.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(words.Title);
    pdf.setCreator(QStringLiteral("Repartix"));

    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // Deflate rather than JPEG for the boards: their one-pixel lines and flat digits stay exact.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const double margin = std::round(mm(15));
    const QRectF page(margin, margin, pdf.width() - 2 * margin, pdf.height() - 2 * margin);
    const int pageCount
        = 1 + int((divisions.size() + NotebookDivisionsPerPage - 1) / NotebookDivisionsPerPage);

    drawFirstPage(painter, page, divisions, made, words, texts);
    drawFooter(painter, page, 1, pageCount);
    const double blockHeight = (page.height() - mm(8)) / NotebookDivisionsPerPage;
    for (qsizetype i = 0; i < divisions.size(); ++i) {
        const int onPage = int(i % NotebookDivisionsPerPage);
        if (onPage == 0) {
            if (!pdf.newPage())
                return false;
            drawFooter(painter, page, 2 + int(i / NotebookDivisionsPerPage), pageCount);
        }
        drawDivision(
            painter,
            QRectF(page.left(), page.top() + blockHeight * onPage, page.width(), blockHeight),
            int(i + 1), divisions.at(i), boardTiles, words, texts);
    }
    return painter.end();
}

} // namespace repartix
