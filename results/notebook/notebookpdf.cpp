// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the notebook. Lengths are in the writer's dots (300 an inch) unless named mm.
#include "results/notebook/notebookpdf.h"

#include "platform/support/countforms.h"
#include "platform/support/inks.h"
#include "platform/support/paper.h"
#include "results/notebook/pdfbinder.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace repartix {

namespace {

constexpr int Dpi = paper::Dpi;
// The board's pixels are doubled, so the 720 x 360 board prints 122 mm wide at 300 dots an inch
// with every pixel edge as sharp as on the screen. It goes into the file in cell-sized squares
// (see BoardTiles), whose seams fall on the grid lines.
constexpr int BoardScale = 2;

constexpr int TilePixels = 40; // a board cell

constexpr QRgb Ink = qRgb(0, 0, 0);
constexpr QRgb Praise = ink::BracketBlue;
constexpr QRgb Mistakes = qRgb(192, 0, 0);
constexpr QRgb Faint = qRgb(160, 160, 160);

using paper::font;
using paper::mm;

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

// What the first page counts of a division.
struct Counted
{
    std::int16_t errorCount = 0;
    bool left = false;
    MistakeCounts mistakes {};
    DivisionMethod method = DivisionMethod::Abbreviated;
};

// Wrong digits of each division, one bar a division in the order they were done; a division
// without a wrong digit shows a blue mark on the base line.
void drawChart(QPainter &painter, const QRectF &area, const QList<Counted> &divisions)
{
    const QFont labels = font(8);
    const QFontMetricsF metrics(labels, painter.device());
    const double labelHeight = metrics.height();
    const double scaleWidth = metrics.horizontalAdvance(QStringLiteral("00000")) + mm(1);
    const QRectF plot(area.left() + scaleWidth, area.top() + labelHeight, area.width() - scaleWidth,
                      area.height() - 2.5 * labelHeight);
    int most = 1;
    for (const Counted &division : divisions)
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

// The methods the run's divisions were written in, in the order first used, in the words of
// texts ("Método: división con las restas escritas").
QString methodLine(const QList<Counted> &divisions, const NoteTexts &texts)
{
    QStringList names;
    QList<DivisionMethod> seen;
    for (const Counted &division : divisions) {
        if (seen.contains(division.method))
            continue;
        seen.append(division.method);
        const std::string name(MethodName(division.method));
        const std::string words = NoteText(texts, "cuaderno.metodo." + name);
        names.append(QString::fromStdString(words.empty() ? name : words));
    }
    if (names.isEmpty())
        return {};
    const std::string label = NoteText(texts, "cuaderno.metodo");
    return followed(label.empty() ? QStringLiteral("Método:") : QString::fromStdString(label),
                    names.join(QStringLiteral(", ")));
}

// The pupil's last weeks in black and white: a bar a week, outlined, as tall as its divisions,
// with their number over it, the part of them without a wrong digit filled black; under the base
// line the day each week starts and the share without a wrong digit, each row with its head.
void drawWeeks(QPainter &painter, const QRectF &area, const std::vector<WeekFigures> &weeks,
               const NotebookWords &words)
{
    const double captionBottom
        = line(painter, area.left(), area.top(), words.WeeksCaption, font(11));
    if (weeks.empty())
        return;
    const QFont labels = font(8);
    const QFont heads = font(8, true);
    const QFontMetricsF metrics(labels, painter.device());
    const QFontMetricsF headMetrics(heads, painter.device());
    const double labelHeight = metrics.height();
    const double headWidth = std::max(headMetrics.horizontalAdvance(words.WeekOf),
                                      headMetrics.horizontalAdvance(words.WeekShare))
        + mm(3);
    const double rowsTop = area.bottom() - 2 * labelHeight;
    const QRectF plot(area.left() + headWidth, captionBottom + mm(2) + labelHeight,
                      area.width() - headWidth,
                      rowsTop - mm(1) - captionBottom - mm(2) - labelHeight);
    int most = 1;
    for (const WeekFigures &week : weeks)
        most = std::max(most, week.done);

    const double slot = plot.width() / double(weeks.size());
    const double barWidth = std::min(slot * 0.55, mm(12));
    const QLocale locale(words.DateLocale);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const WeekFigures &week = weeks[i];
        const double centre = plot.left() + slot * (double(i) + 0.5);
        const double height = plot.height() * week.done / most;
        const QRectF bar(centre - barWidth / 2, plot.bottom() - height, barWidth, height);
        if (week.done > 0) {
            const double cleanHeight = plot.height() * week.clean / most;
            painter.fillRect(QRectF(bar.left(), plot.bottom() - cleanHeight, barWidth, cleanHeight),
                             QColor(Ink));
            painter.setPen(QPen(QColor(Ink), mm(0.3)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(bar);
        }
        painter.setFont(labels);
        painter.setPen(QColor(Ink));
        const QRectF cell(centre - slot / 2, 0, slot, labelHeight);
        painter.drawText(cell.translated(0, bar.top() - labelHeight - mm(0.5)), Qt::AlignCenter,
                         QString::number(week.done));
        const CivilDate monday = DateOfDay(week.monday);
        painter.drawText(
            cell.translated(0, rowsTop), Qt::AlignCenter,
            locale.toString(QDate(monday.year, monday.month, monday.day), QStringLiteral("d MMM")));
        const QString share = week.done == 0
            ? QStringLiteral("\u2013")
            : QString(words.SharePattern)
                  .replace(QStringLiteral("{n}"),
                           QString::number(std::lround(100.0 * week.clean / week.done)));
        painter.drawText(cell.translated(0, rowsTop + labelHeight), Qt::AlignCenter, share);
    }
    painter.setPen(QPen(QColor(Ink), mm(0.2)));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    painter.setFont(heads);
    const QRectF head(area.left(), rowsTop, headWidth - mm(2), labelHeight);
    painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, words.WeekOf);
    painter.drawText(head.translated(0, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     words.WeekShare);
}

void drawFirstPage(QPainter &painter, const QRectF &page, const QList<Counted> &divisions,
                   const QDateTime &made, const NotebookWords &words, const NoteTexts &texts,
                   const std::optional<NotebookWeeks> &weeks)
{
    double y = page.top();
    y = line(painter, page.left(), y, QStringLiteral("Repartix"), font(30, true));
    y = line(painter, page.left(), y, words.Heading, font(16));
    if (!words.Pupil.isEmpty())
        y = line(painter, page.left(), y + mm(1), words.Pupil, font(18, true));
    const QLocale dateLocale(words.DateLocale);
    y = line(painter, page.left(), y + mm(2), dateLocale.toString(made.date(), QLocale::LongFormat),
             font(12));
    const QString method = methodLine(divisions, texts);
    if (!method.isEmpty())
        y = line(painter, page.left(), y, method, font(12));

    const qsizetype withoutMistakes
        = std::count_if(divisions.cbegin(), divisions.cend(),
                        [](const Counted &d) { return !d.left && d.errorCount == 0; });
    const qsizetype left = std::count_if(divisions.cbegin(), divisions.cend(),
                                         [](const Counted &d) { return d.left; });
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
    for (const Counted &division : divisions) {
        for (std::size_t kind = 0; kind < totals.size(); ++kind)
            totals[kind] += division.mistakes[kind];
    }
    const std::string summary = MistakeSummary(totals, texts, countFormsFor(words.Language));
    y = chart.bottom() + mm(12);
    y = line(painter, page.left(), y, QString::fromStdString(NoteText(texts, "cuaderno.totales")),
             font(14));
    painter.setFont(font(12));
    painter.setPen(QColor(Ink));
    QRectF summaryBounds;
    painter.drawText(
        QRectF(page.left(), y + mm(1), page.width(), mm(40)),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QString::fromStdString(summary.empty() ? NoteText(texts, "cuaderno.sinfallos") : summary),
        &summaryBounds);

    // The band of the pupil's last weeks, above the footer.
    if (!weeks)
        return;
    y = summaryBounds.bottom() + mm(10);
    if (!weeks->earlier) {
        line(painter, page.left(), y, words.NoEarlierWeeks, font(11));
        return;
    }
    const double bottom = page.bottom() - mm(8);
    drawWeeks(painter, QRectF(page.left(), y, page.width(), std::min(mm(50), bottom - y)),
              weeks->weeks, words);
}

// A cell-sized square of a board picture, its pixels doubled.
struct BoardTile
{
    QPoint at; // top-left, in board pixels
    QImage picture; // 2 x 2 of its pixels for each board pixel
};

// A board picture cut into cell-sized squares, their pixels doubled, every distinct square held
// as one picture: the PDF embeds each once (a board has many blank squares), and the seams fall
// on the grid lines.
class BoardTiles
{
public:
    QList<BoardTile> cut(const QImage &board);

private:
    QHash<QByteArray, QImage> m_distinct; // by the square's pixels
};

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

void drawDivision(QPainter &painter, const QRectF &block, int number,
                  const NotebookDivision &division, const NotebookWords &words,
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
    BoardTiles tiles;
    for (const BoardTile &tile : tiles.cut(division.board))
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

// One A4 page drawn by QPdfWriter on its own, as a PDF of its own; nothing when it fails. draw
// gets the page's area inside the margins.
std::optional<QByteArray> drawnPage(const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(Dpi);
        // The margins are kept here rather than in the layout, so that whole dots of the writer
        // are whole dots of the page and the board's pixels fall on them.
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return std::nullopt;
        // Deflate rather than JPEG for the boards: their one-pixel lines and flat digits stay
        // exact.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        const double margin = std::round(mm(15));
        draw(painter, QRectF(margin, margin, pdf.width() - 2 * margin, pdf.height() - 2 * margin));
        if (!painter.end())
            return std::nullopt;
    }
    return buffer.data();
}

} // namespace

struct NotebookPdf::Kept
{
    NotebookWords words;
    NoteTexts texts;
    QList<Counted> divisions;
    std::optional<NotebookWeeks> weeks;
    QList<int> blocks; // each division's form in the binder
    PdfBinder binder;
    int drawings = 0;
    bool failed = false;
};

NotebookPdf::NotebookPdf(NotebookWords words, NoteTexts texts) : m_kept(std::make_unique<Kept>())
{
    m_kept->words = std::move(words);
    m_kept->texts = std::move(texts);
}

NotebookPdf::~NotebookPdf() = default;

int NotebookPdf::count() const
{
    return int(m_kept->divisions.size());
}

int NotebookPdf::drawings() const
{
    return m_kept->drawings;
}

void NotebookPdf::setWeeks(std::optional<NotebookWeeks> weeks)
{
    m_kept->weeks = std::move(weeks);
}

bool NotebookPdf::add(const NotebookDivision &division)
{
    Kept &kept = *m_kept;
    const int index = int(kept.divisions.size());
    kept.divisions.append({division.errorCount, division.left, division.mistakes, division.method});
    ++kept.drawings;
    // Its block in the place it has on its page, which no later division changes.
    const std::optional<QByteArray> drawn = drawnPage([&](QPainter &painter, const QRectF &page) {
        const double blockHeight = (page.height() - mm(8)) / NotebookDivisionsPerPage;
        const int onPage = index % NotebookDivisionsPerPage;
        drawDivision(
            painter,
            QRectF(page.left(), page.top() + blockHeight * onPage, page.width(), blockHeight),
            index + 1, division, kept.words, kept.texts);
    });
    const std::optional<int> block = drawn ? kept.binder.keep(*drawn) : std::nullopt;
    if (!block) {
        kept.failed = true;
        return false;
    }
    kept.blocks.append(*block);
    return true;
}

bool NotebookPdf::write(const QDateTime &made, QIODevice &device)
{
    Kept &kept = *m_kept;
    if (kept.failed)
        return false;
    ++kept.drawings;
    // The footer is written with the pages: its number of pages changes with each new one. It is
    // set in Helvetica, whose widths are those of the pages' typeface, measured at a thousand
    // pixels to the em so that no rounding to whole pixels shifts it.
    constexpr double PointsPerDot = 72.0 / Dpi;
    constexpr double FooterPoints = 9;
    QFont footerFont = font(FooterPoints);
    footerFont.setPixelSize(1000);
    const QFontMetricsF footerWidths(footerFont);
    bool drawn = false;
    double footerRight = 0; // points
    double footerBaseline = 0; // points from the page's top
    const std::optional<QByteArray> first = drawnPage([&](QPainter &painter, const QRectF &page) {
        drawFirstPage(painter, page, kept.divisions, made, kept.words, kept.texts, kept.weeks);
        const QFontMetricsF footer(font(FooterPoints), painter.device());
        footerRight = page.right() * PointsPerDot;
        footerBaseline = (page.bottom() - footer.descent()) * PointsPerDot;
        drawn = true;
    });
    if (!first || !drawn)
        return false;
    const qsizetype pageCount
        = 1 + (kept.blocks.size() + NotebookDivisionsPerPage - 1) / NotebookDivisionsPerPage;
    QList<PdfBinder::Page> pages;
    for (qsizetype number = 1; number <= pageCount; ++number) {
        PdfBinder::Page page;
        if (number == 1)
            page.passing = *first;
        else
            page.kept = kept.blocks.mid((number - 2) * NotebookDivisionsPerPage,
                                        NotebookDivisionsPerPage);
        page.footer = QStringLiteral("Repartix · %1 / %2").arg(number).arg(pageCount);
        page.footerLeft
            = footerRight - footerWidths.horizontalAdvance(page.footer) * FooterPoints / 1000;
        page.footerBaseline = footerBaseline;
        page.footerPoints = FooterPoints;
        page.footerGrey = qGray(Faint) / 255.0;
        pages.append(page);
    }
    return kept.binder.write(device, pages, kept.words.Title, QStringLiteral("Repartix"));
}

bool writeNotebookPdf(const QList<NotebookDivision> &divisions, const QDateTime &made,
                      QIODevice &device, const NotebookWords &words, const NoteTexts &texts)
{
    NotebookPdf pdf(words, texts);
    for (const NotebookDivision &division : divisions) {
        if (!pdf.add(division))
            return false;
    }
    return pdf.write(made, device);
}

} // namespace repartix
