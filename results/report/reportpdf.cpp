// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the class report. Lengths are in the writer's dots (300 an inch) unless named mm.
#include "results/report/reportpdf.h"

#include "platform/support/paper.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>

namespace repartix {

namespace {

// Lengths here are in paper::Dpi dots; mm() converts millimetres to them.
constexpr int Dpi = paper::Dpi;
constexpr QRgb Ink = qRgb(0, 0, 0);
constexpr QRgb Faint = qRgb(150, 150, 150);

// The built-in texts that ReportText falls back on when the caller's words lack a key; they are
// built once on first use.
const NoteTexts &spanishWords()
{
    static const NoteTexts words {
        {"informe.pdf", "Repartix: informe de la clase"},
        {"informe.titulo", "Informe de la clase"},
        {"informe.periodo", "Periodo: {a} a {b}"},
        {"informe.alumno", "Alumno"},
        {"informe.terminadas", "Terminadas"},
        {"informe.dejadas", "Dejadas"},
        {"informe.sinfallos", "Sin fallos"},
        {"informe.tendencia", "Tendencia"},
        {"informe.mejor", "mejor"},
        {"informe.igual", "igual"},
        {"informe.peor", "peor"},
        {"informe.pocas", "pocas"},
        {"informe.tipos",
         "Cifras equivocadas por tipo: el número en cada casilla, más oscura "
         "cuantas más"},
        {"informe.ayuda", "Necesitan ayuda ahora"},
        {"informe.ayuda.tipo", "{p}: le frena {k}"},
        {"informe.ayuda.deja", "{p}: deja las divisiones sin terminar"},
        {"informe.nadie", "Nadie, de momento."},
        {"informe.frecuentes", "Los fallos más frecuentes de la clase"},
        {"informe.semanas", "Divisiones cada semana (rayado: dejadas)"},
        {"informe.porcentaje", "Divisiones sin fallos cada semana, en %"},
        {"informe.tiposemana", "Cifras equivocadas por tipo, cada semana"},
        {"informe.metodos", "Método:"},
        {"informe.ultimas", "Últimas divisiones"},
        {"informe.dejada", "dejada"},
        {"informe.bien", "sin fallos"},
        {"informe.mal", "{n, plural, one {# cifra equivocada} other {# cifras equivocadas}}"},
        {"informe.total", "Terminadas: {t}. Dejadas: {l}. Sin fallos: {s}."},
        {"informe.regla",
         "Tendencia: las dos últimas semanas frente a las dos anteriores (15 "
         "puntos o más; pocas: menos de 3 divisiones). Ayuda: 3 de las 5 "
         "últimas divisiones dejadas o con fallos."},
        {"informe.k.grande", "Cociente grande"},
        {"informe.k.pequeno", "Cociente pequeño"},
        {"informe.k.cero", "Cero olvidado"},
        {"informe.k.resta", "Al restar"},
        {"informe.k.baja", "Al bajar"},
        {"informe.k.nada", "Sin cifra"},
        {"informe.k.producto", "Al multiplicar"},
    };
    return words;
}

// In MistakeKind's order.
constexpr std::array<const char *, MistakeKindCount> KindKeys {
    "informe.k.grande", "informe.k.pequeno", "informe.k.cero",    "informe.k.resta",
    "informe.k.baja",   "informe.k.nada",    "informe.k.producto"};

// A pattern for each kind, so that the stacked bars read on a grey printout.
constexpr std::array<Qt::BrushStyle, MistakeKindCount> KindPatterns {
    Qt::SolidPattern,     Qt::BDiagPattern, Qt::Dense5Pattern, Qt::FDiagPattern,
    Qt::DiagCrossPattern, Qt::HorPattern,   Qt::VerPattern};

using paper::font;
using paper::mm;

// A name from a record, shown as the characters it holds, without controls that would draw as
// boxes or turn the line around.
QString shownName(const std::string &name)
{
    // Control and format characters become spaces, then simplified() trims the name and folds runs
    // of spaces. A result longer than 60 characters keeps 59 and ends with an ellipsis, so it is
    // 60 long.
    QString shown = QString::fromUtf8(name);
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u' ';
    }
    shown = shown.simplified();
    return shown.size() > 60 ? shown.left(59) + u'…' : shown;
}

// Day and zero-padded month, such as 5/03, for the week labels under the charts.
QString dayText(std::int64_t day)
{
    const CivilDate date = DateOfDay(day);
    return QStringLiteral("%1/%2").arg(date.day).arg(date.month, 2, 10, QLatin1Char('0'));
}

QString fullDayText(std::int64_t day)
{
    const CivilDate date = DateOfDay(day);
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

// Rounds to a whole percent: 0.666 gives 67%.
QString percent(double share)
{
    return QString::number(std::lround(share * 100)) + u'%';
}

// Tracks the page number and draws the footer of each page as the writer leaves it.
class Pages
{
public:
    Pages(QPdfWriter &writer, QPainter &painter) : m_writer(writer), m_painter(painter) { }

    QPainter &painter() { return m_painter; }
    // The writing area is 15 mm in from the left, 180 mm wide, and runs from 12 mm down to 279 mm
    // on the 297 mm A4 page, leaving room for the footer at 283 mm.
    QRectF area() const { return QRectF(mm(15), mm(12), mm(180), mm(297 - 12 - 18)); }
    // The footer goes on the page being left, before newPage(), so each page carries its own
    // number; the last page needs a separate footer() call.
    void next()
    {
        footer();
        m_writer.newPage();
        ++m_page;
    }
    void footer()
    {
        m_painter.setFont(font(8));
        m_painter.setPen(QColor(Faint));
        m_painter.drawText(QRectF(mm(15), mm(297 - 14), mm(180), mm(6)), Qt::AlignCenter,
                           QStringLiteral("Repartix · %1").arg(m_page));
    }

private:
    QPdfWriter &m_writer;
    QPainter &m_painter;
    // The first page is 1 and each next() adds one.
    int m_page = 1;
};

// One line of text with its top at y; returns the y under it.
double line(QPainter &painter, double x, double y, const QString &text, const QFont &f,
            double width = 0)
{
    // A positive width wraps the text in a box of that width, and the height of the wrapped text
    // is added to y. With no width, a single line is drawn from its baseline at y plus the ascent
    // and one line height is added.
    painter.setFont(f);
    painter.setPen(QColor(Ink));
    const QFontMetricsF metrics(f, painter.device());
    if (width > 0) {
        const QRectF box(x, y, width, mm(200));
        const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, text);
        painter.drawText(box, Qt::TextWordWrap, text);
        return y + used.height();
    }
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    return y + metrics.height();
}

// Trend::Unknown, and any value the switch does not return for, gives the "pocas" word.
QString trendWord(const ReportWords &words, Trend trend)
{
    switch (trend) {
    case Trend::Better:
        return ReportText(words, "informe.mejor");
    case Trend::Same:
        return ReportText(words, "informe.igual");
    case Trend::Worse:
        return ReportText(words, "informe.peor");
    case Trend::Unknown:
        break;
    }
    return ReportText(words, "informe.pocas");
}

// Looks up the text for key, then fills its named places with the given values, using the words'
// forms for plurals.
QString filled(const ReportWords &words, const char *key,
               const std::vector<std::pair<std::string_view, std::string>> &values)
{
    return QString::fromStdString(
        FillIn(ReportText(words, key).toStdString(), values, words.forms));
}

// The x position of each column's left edge in dots, plus the width shared by each of the mistake
// kinds' columns.
struct Columns
{
    double name, finished, left, clean, trend, kinds, kindWidth, right;
};

// With the area 15 mm from the left and 180 mm wide, the columns start at 15, 61, 80, 97, 114 and
// 132 mm, and the 63 mm left to the right edge at 195 mm gives each of the seven kinds 9 mm.
Columns tableColumns(const QRectF &area)
{
    Columns c {};
    c.name = area.left();
    c.finished = c.name + mm(46);
    c.left = c.finished + mm(19);
    c.clean = c.left + mm(17);
    c.trend = c.clean + mm(17);
    c.kinds = c.trend + mm(18);
    c.kindWidth = (area.right() - c.kinds) / MistakeKindCount;
    c.right = area.right();
    return c;
}

// The table's head, the kinds' names turned upright over their columns; returns the y under it.
double tableHead(QPainter &painter, const ReportWords &words, const Columns &c, double y)
{
    const QFont head = font(8, true);
    // The head is 30 mm tall so that the kinds' names can stand upright over their narrow columns.
    const double height = mm(30);
    painter.setFont(head);
    painter.setPen(QColor(Ink));
    const double base = y + height - mm(1.5);
    const auto headText = [&](double x, double width, const char *key) {
        painter.drawText(QRectF(x, y, width - mm(1), height - mm(1)),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                         ReportText(words, key));
    };
    headText(c.name, c.finished - c.name, "informe.alumno");
    headText(c.finished, c.left - c.finished, "informe.terminadas");
    headText(c.left, c.clean - c.left, "informe.dejadas");
    headText(c.clean, c.trend - c.clean, "informe.sinfallos");
    headText(c.trend, c.kinds - c.trend, "informe.tendencia");
    for (int k = 0; k < MistakeKindCount; ++k) {
        painter.save();
        // The origin moves to just right of each kind column's centre, 1.5 mm above the head's
        // bottom rule. The -90 turn makes the text run upward from there.
        painter.translate(c.kinds + c.kindWidth * (k + 0.5) + mm(1.2), base);
        painter.rotate(-90);
        painter.drawText(QPointF(0, 0), ReportText(words, KindKeys[static_cast<std::size_t>(k)]));
        painter.restore();
    }
    painter.setPen(QPen(QColor(Ink), mm(0.3)));
    painter.drawLine(QPointF(c.name, y + height), QPointF(c.right, y + height));
    return y + height;
}

// One pupil's row; the kinds' cells shaded by their share of the largest count in the class.
double tableRow(QPainter &painter, const ReportWords &words, const Columns &c, double y,
                const PupilFigures &pupil, int most)
{
    // Each row is 5.5 mm tall; classPages uses the same height to decide when to start a page.
    const double height = mm(5.5);
    const QFont text = font(8.5);
    painter.setFont(text);
    painter.setPen(QColor(Ink));
    const auto cell = [&](double x, double width, const QString &value, Qt::Alignment align) {
        painter.drawText(QRectF(x + mm(0.8), y, width - mm(1.6), height), align | Qt::AlignVCenter,
                         value);
    };
    const QFontMetricsF metrics(text, painter.device());
    cell(c.name, c.finished - c.name,
         metrics.elidedText(shownName(pupil.name), Qt::ElideRight, c.finished - c.name - mm(2)),
         Qt::AlignLeft);
    cell(c.finished, c.left - c.finished, QString::number(pupil.finished), Qt::AlignRight);
    cell(c.left, c.clean - c.left, QString::number(pupil.left), Qt::AlignRight);
    cell(c.clean, c.trend - c.clean,
         pupil.done() ? percent(pupil.cleanShare()) : QStringLiteral("–"), Qt::AlignRight);
    cell(c.trend, c.kinds - c.trend, trendWord(words, pupil.trend), Qt::AlignLeft);
    for (int k = 0; k < MistakeKindCount; ++k) {
        const int count = pupil.mistakes[static_cast<std::size_t>(k)];
        const QRectF box(c.kinds + c.kindWidth * k, y, c.kindWidth, height);
        // Each cell is shaded by its count over the class's largest count, and a largest count of
        // zero gives no shade rather than a division by zero. The grey runs from 255 (white) down
        // to 55: a share of 0.5 gives 155, and from about 64% the grey is under 128 and the number
        // is drawn in white.
        const double share = most > 0 ? double(count) / most : 0.0;
        const int grey = 255 - static_cast<int>(std::lround(share * 200));
        painter.fillRect(box, QColor(grey, grey, grey));
        painter.setPen(QPen(QColor(Faint), mm(0.1)));
        painter.drawRect(box);
        painter.setPen(QColor(grey < 128 ? qRgb(255, 255, 255) : Ink));
        painter.drawText(box, Qt::AlignCenter, QString::number(count));
    }
    painter.setPen(QPen(QColor(Faint), mm(0.1)));
    painter.drawLine(QPointF(c.name, y + height), QPointF(c.kinds, y + height));
    return y + height;
}

void classPages(Pages &pages, const ClassReport &report, const ReportWords &words,
                const QString &period)
{
    QPainter &painter = pages.painter();
    const QRectF area = pages.area();
    double y = line(painter, area.left(), area.top(), ReportText(words, "informe.titulo"),
                    font(18, true));
    y = line(painter, area.left(), y + mm(1), period, font(10));
    y += mm(4);
    const Columns columns = tableColumns(area);
    // One largest count over every pupil and kind, so the cells' shades compare across the whole
    // class.
    int most = 0;
    for (const PupilFigures &pupil : report.pupils)
        most = std::max(most, *std::max_element(pupil.mistakes.begin(), pupil.mistakes.end()));
    y = tableHead(painter, words, columns, y);
    for (const PupilFigures &pupil : report.pupils) {
        // A row that would cross the area's bottom goes on a new page, under a repeated head.
        if (y + mm(5.5) > area.bottom()) {
            pages.next();
            y = tableHead(painter, words, columns, area.top());
        }
        y = tableRow(painter, words, columns, y, pupil, most);
    }
    y += mm(2);
    // Starts a new page when the next block needs more height than is left, and moves y to the
    // area's top.
    const auto room = [&](double needed) {
        if (y + needed > area.bottom()) {
            pages.next();
            y = area.top();
        }
    };
    room(mm(14));
    y = line(painter, area.left(), y, ReportText(words, "informe.tipos"), font(8), area.width());
    y = line(painter, area.left(), y + mm(1), ReportText(words, "informe.regla"), font(8),
             area.width());

    y += mm(5);
    room(mm(12));
    y = line(painter, area.left(), y, ReportText(words, "informe.ayuda"), font(13, true));
    if (report.needHelp.empty())
        y = line(painter, area.left() + mm(4), y + mm(1), ReportText(words, "informe.nadie"),
                 font(10));
    // needHelp holds indexes into report.pupils.
    for (const std::size_t index : report.needHelp) {
        room(mm(6));
        const PupilFigures &pupil = report.pupils[index];
        const std::string name = shownName(pupil.name).toStdString();
        // When a kind is named as what stops the pupil, its lower-cased name is filled into the
        // line; otherwise the pupil is named for leaving divisions unfinished.
        const QString text = pupil.stoppingKind
            ? filled(words, "informe.ayuda.tipo",
                     {{"p", name},
                      {"k",
                       ReportText(words, KindKeys[static_cast<std::size_t>(*pupil.stoppingKind)])
                           .toLower()
                           .toStdString()}})
            : filled(words, "informe.ayuda.deja", {{"p", name}});
        y = line(painter, area.left() + mm(4), y + mm(1), QStringLiteral("• ") + text, font(10));
    }

    y += mm(5);
    room(mm(12));
    y = line(painter, area.left(), y, ReportText(words, "informe.frecuentes"), font(13, true));
    // The first entry's count sets the 100 mm bar length, so counts of 40 and 10 give bars of 100
    // mm and 25 mm. The 1 for an empty list is never divided by, because the loop then does not
    // run.
    const std::int64_t top = report.frequentKinds.empty() ? 1 : report.frequentKinds.front().count;
    for (const KindCount &kind : report.frequentKinds) {
        room(mm(7));
        y += mm(1.5);
        const double barLeft = area.left() + mm(50);
        const double width = mm(100) * double(kind.count) / double(top);
        painter.setPen(QPen(QColor(Ink), mm(0.2)));
        painter.setBrush(QBrush(QColor(Ink), KindPatterns[static_cast<std::size_t>(kind.kind)]));
        painter.drawRect(QRectF(barLeft, y + mm(0.5), width, mm(4)));
        painter.setBrush(Qt::NoBrush);
        // The kind's name and its count are drawn on the bar's line without moving y; the mm(5)
        // step below moves on.
        line(painter, area.left() + mm(4), y,
             ReportText(words, KindKeys[static_cast<std::size_t>(kind.kind)]), font(10));
        line(painter, barLeft + width + mm(2), y, QString::number(kind.count), font(10));
        y += mm(5);
    }
}

// The frame of a chart over the weeks: its title, the scale from 0 to top at the left, the weeks'
// days under it; returns the plot's rectangle.
QRectF chartFrame(QPainter &painter, const QRectF &box, const QString &title,
                  const std::vector<std::int64_t> &weeks, const QString &topLabel)
{
    const double titleBottom = line(painter, box.left(), box.top(), title, font(10, true));
    const QFont labels = font(7);
    const QFontMetricsF metrics(labels, painter.device());
    // The scale column is wide enough for "0000%" plus 1 mm, so the top labels of every chart fit
    // it.
    const double scaleWidth = metrics.horizontalAdvance(QStringLiteral("0000%")) + mm(1);
    // Room over the plot for the numbers over the tallest bar.
    const QRectF plot(box.left() + scaleWidth, titleBottom + mm(5), box.width() - scaleWidth,
                      box.bottom() - titleBottom - mm(5) - metrics.height() * 1.4);
    painter.setFont(labels);
    painter.setPen(QPen(QColor(Faint), mm(0.2)));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.topRight());
    painter.setPen(QColor(Ink));
    // A label-high box at the left whose y is set by translated(), centring each label on its
    // rule.
    const QRectF scale(box.left(), 0, scaleWidth - mm(1), metrics.height());
    painter.drawText(scale.translated(0, plot.bottom() - metrics.height() / 2),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(scale.translated(0, plot.top() - metrics.height() / 2),
                     Qt::AlignRight | Qt::AlignVCenter, topLabel);
    if (weeks.empty())
        return plot;
    // Each week takes an equal slot of the plot's width, and bars and points are centred in their
    // slots.
    const double slot = plot.width() / double(weeks.size());
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("30/12")) + mm(1.5);
    std::size_t every = 1;
    // The smallest step at which day labels do not overlap: with 3 mm slots and 9 mm labels, every
    // third week is labelled.
    while (slot * double(every) < labelWidth)
        ++every;
    for (std::size_t i = 0; i < weeks.size(); i += every) {
        const double centre = plot.left() + slot * (double(i) + 0.5);
        painter.drawText(
            QRectF(centre - labelWidth / 2, plot.bottom() + mm(0.5), labelWidth, metrics.height()),
            Qt::AlignCenter, dayText(weeks[i]));
    }
    return plot;
}

void divisionsChart(QPainter &painter, const QRectF &box, const PupilFigures &pupil,
                    const std::vector<std::int64_t> &weeks, const ReportWords &words)
{
    // Starts at 1 so that weeks with no divisions still give a scale and no division by zero.
    int most = 1;
    for (const WeekFigures &week : pupil.weeks)
        most = std::max(most, week.done);
    const QRectF plot = chartFrame(painter, box, ReportText(words, "informe.semanas"), weeks,
                                   QString::number(most));
    if (weeks.empty())
        return;
    const double slot = plot.width() / double(weeks.size());
    const double barWidth = std::max(1.0, slot * 0.6);
    painter.setFont(font(6.5));
    for (std::size_t i = 0; i < pupil.weeks.size(); ++i) {
        const WeekFigures &week = pupil.weeks[i];
        const double x = plot.left() + slot * (double(i) + 0.5) - barWidth / 2;
        // Finished divisions form the dark lower part of each bar and left ones the hatched part
        // stacked on them, so the whole bar's height is the week's done count.
        const double finishedHeight = plot.height() * (week.done - week.left) / most;
        const double leftHeight = plot.height() * week.left / most;
        painter.setPen(QPen(QColor(Ink), mm(0.2)));
        painter.setBrush(QBrush(QColor(90, 90, 90)));
        if (finishedHeight > 0)
            painter.drawRect(QRectF(x, plot.bottom() - finishedHeight, barWidth, finishedHeight));
        painter.setBrush(QBrush(QColor(Ink), Qt::BDiagPattern));
        if (leftHeight > 0)
            painter.drawRect(
                QRectF(x, plot.bottom() - finishedHeight - leftHeight, barWidth, leftHeight));
        painter.setBrush(Qt::NoBrush);
        // The count over a bar is drawn only when slots are wider than 4 mm, where it fits.
        if (week.done > 0 && slot > mm(4))
            painter.drawText(QRectF(x - mm(2),
                                    plot.bottom() - finishedHeight - leftHeight - mm(3.5),
                                    barWidth + mm(4), mm(3.2)),
                             Qt::AlignCenter, QString::number(week.done));
    }
}

void shareChart(QPainter &painter, const QRectF &box, const PupilFigures &pupil,
                const std::vector<std::int64_t> &weeks, const ReportWords &words)
{
    const QRectF plot = chartFrame(painter, box, ReportText(words, "informe.porcentaje"), weeks,
                                   QStringLiteral("100%"));
    if (weeks.empty())
        return;
    const double slot = plot.width() / double(weeks.size());
    // A dotted rule marks 50%, halfway up the plot.
    painter.setPen(QPen(QColor(Faint), mm(0.1), Qt::DotLine));
    painter.drawLine(QPointF(plot.left(), plot.center().y()),
                     QPointF(plot.right(), plot.center().y()));
    QPainterPath path;
    bool started = false;
    painter.setFont(font(6.5));
    for (std::size_t i = 0; i < pupil.weeks.size(); ++i) {
        const WeekFigures &week = pupil.weeks[i];
        if (week.done == 0) {
            started = false; // a week without divisions breaks the line
            continue;
        }
        // The share of the week's divisions done without mistakes, from 0 at the plot's bottom to
        // 1 at its top.
        const double share = double(week.clean) / week.done;
        const QPointF point(plot.left() + slot * (double(i) + 0.5),
                            plot.bottom() - plot.height() * share);
        if (started)
            path.lineTo(point);
        else
            path.moveTo(point);
        started = true;
        painter.setPen(QPen(QColor(Ink), mm(0.3)));
        painter.setBrush(QColor(Ink));
        painter.drawEllipse(point, mm(0.9), mm(0.9));
        painter.setBrush(Qt::NoBrush);
        // Percent labels are drawn only when slots are wider than 6 mm, since each label is 10 mm
        // wide.
        if (slot > mm(6))
            painter.drawText(QRectF(point.x() - mm(5), point.y() - mm(4.2), mm(10), mm(3.2)),
                             Qt::AlignCenter, percent(share));
    }
    painter.setPen(QPen(QColor(Ink), mm(0.4)));
    painter.drawPath(path);
}

void kindsChart(QPainter &painter, const QRectF &box, const PupilFigures &pupil,
                const std::vector<std::int64_t> &weeks, const ReportWords &words)
{
    // The legend takes the right quarter.
    const QRectF chartBox(box.left(), box.top(), box.width() * 0.74, box.height());
    // The scale's top is the largest sum of mistakes in any week, at least 1.
    int most = 1;
    for (const WeekFigures &week : pupil.weeks) {
        int sum = 0;
        for (const int count : week.mistakes)
            sum += count;
        most = std::max(most, sum);
    }
    const QRectF plot = chartFrame(painter, chartBox, ReportText(words, "informe.tiposemana"),
                                   weeks, QString::number(most));
    // The legend starts at 77% of the width, just right of the chart's 74%, and lists every kind
    // with its pattern.
    const double legendX = box.left() + box.width() * 0.77;
    double legendY = plot.top();
    for (int k = 0; k < MistakeKindCount; ++k) {
        painter.setPen(QPen(QColor(Ink), mm(0.2)));
        painter.setBrush(QBrush(QColor(Ink), KindPatterns[static_cast<std::size_t>(k)]));
        painter.drawRect(QRectF(legendX, legendY + mm(0.4), mm(4), mm(3)));
        painter.setBrush(Qt::NoBrush);
        legendY = line(painter, legendX + mm(5.5), legendY,
                       ReportText(words, KindKeys[static_cast<std::size_t>(k)]), font(7))
            + mm(0.6);
    }
    if (weeks.empty())
        return;
    const double slot = plot.width() / double(weeks.size());
    const double barWidth = std::max(1.0, slot * 0.6);
    for (std::size_t i = 0; i < pupil.weeks.size(); ++i) {
        const double x = plot.left() + slot * (double(i) + 0.5) - barWidth / 2;
        double bottom = plot.bottom();
        // Each kind's part is stacked on the one below in MistakeKind's order; kinds with no
        // mistakes add no part.
        for (int k = 0; k < MistakeKindCount; ++k) {
            const int count = pupil.weeks[i].mistakes[static_cast<std::size_t>(k)];
            if (count == 0)
                continue;
            const double height = plot.height() * count / most;
            painter.setPen(QPen(QColor(Ink), mm(0.2)));
            painter.setBrush(QBrush(QColor(Ink), KindPatterns[static_cast<std::size_t>(k)]));
            painter.drawRect(QRectF(x, bottom - height, barWidth, height));
            bottom -= height;
        }
        painter.setBrush(Qt::NoBrush);
    }
}

// Names each method the pupil used, taking the words' text for the method when there is one and
// its plain name otherwise; a pupil with none gets a dash.
QString methodNames(const PupilFigures &pupil, const ReportWords &words)
{
    QStringList names;
    for (std::size_t m = 0; m < AllMethods.size(); ++m) {
        if (pupil.methods[m] == 0)
            continue;
        const std::string key = "cuaderno.metodo." + std::string(MethodName(AllMethods[m]));
        const auto found = words.texts.find(key);
        names.append(found != words.texts.end() ? QString::fromStdString(found->second)
                                                : QString::fromUtf8(MethodName(AllMethods[m])));
    }
    return names.isEmpty() ? QStringLiteral("–") : names.join(QStringLiteral("; "));
}

// One page per pupil: the name, the period and totals, the methods, then three 55 mm charts over
// the report's weeks, then as many of the last divisions as fit. The list stops at the area's
// bottom and never starts another page.
void pupilPage(Pages &pages, const PupilFigures &pupil, const ClassReport &report,
               const ReportWords &words, const QString &period)
{
    QPainter &painter = pages.painter();
    const QRectF area = pages.area();
    double y = line(painter, area.left(), area.top(), shownName(pupil.name), font(18, true));
    y = line(painter, area.left(), y + mm(1), period, font(10));
    y = line(painter, area.left(), y + mm(1),
             filled(words, "informe.total",
                    {{"t", std::to_string(pupil.finished)},
                     {"l", std::to_string(pupil.left)},
                     {"s", pupil.done() ? percent(pupil.cleanShare()).toStdString() : "–"}})
                 + QStringLiteral("  ") + ReportText(words, "informe.tendencia")
                 + QStringLiteral(": ") + trendWord(words, pupil.trend),
             font(10));
    y = line(painter, area.left(), y + mm(1),
             ReportText(words, "informe.metodos") + u' ' + methodNames(pupil, words), font(10),
             area.width());
    y += mm(4);
    const double chartHeight = mm(55);
    divisionsChart(painter, QRectF(area.left(), y, area.width(), chartHeight), pupil, report.weeks,
                   words);
    y += chartHeight + mm(4);
    shareChart(painter, QRectF(area.left(), y, area.width(), chartHeight), pupil, report.weeks,
               words);
    y += chartHeight + mm(4);
    kindsChart(painter, QRectF(area.left(), y, area.width(), chartHeight), pupil, report.weeks,
               words);
    y += chartHeight + mm(5);
    y = line(painter, area.left(), y, ReportText(words, "informe.ultimas"), font(11, true));
    // Walked from the back of pupil.last.
    for (auto division = pupil.last.rbegin(); division != pupil.last.rend(); ++division) {
        if (y + mm(5) > area.bottom())
            break;
        const LocalDateTime &at = division->at;
        const QString when = QStringLiteral("%1 %2:%3")
                                 .arg(fullDayText(DayNumber({at.year, at.month, at.day})))
                                 .arg(at.hour, 2, 10, QLatin1Char('0'))
                                 .arg(at.minute, 2, 10, QLatin1Char('0'));
        // A left division shows "dejada", a finished one "sin fallos" or its count of wrong
        // digits; a left one with wrong digits gets both, joined by a comma.
        QString how = division->left ? ReportText(words, "informe.dejada")
            : division->wrongDigits == 0
            ? ReportText(words, "informe.bien")
            : filled(words, "informe.mal", {{"n", std::to_string(division->wrongDigits)}});
        if (division->left && division->wrongDigits > 0)
            how += QStringLiteral(", ")
                + filled(words, "informe.mal", {{"n", std::to_string(division->wrongDigits)}});
        const QString problem = QString::fromStdString(division->dividend) + QStringLiteral(" : ")
            + QString::fromStdString(division->divisor);
        line(painter, area.left() + mm(4), y + mm(0.8), when, font(9.5));
        // The problem text is cut to 24 characters so that it stays clear of the column at 80 mm.
        line(painter, area.left() + mm(40), y + mm(0.8), problem.left(24), font(9.5));
        y = line(painter, area.left() + mm(80), y + mm(0.8), how, font(9.5));
    }
}

} // namespace

// The caller's words win; a key missing there falls back to the built-in Spanish texts, and a key
// missing from both gives an empty string.
QString ReportText(const ReportWords &words, const char *key)
{
    if (const auto found = words.texts.find(key); found != words.texts.end())
        return QString::fromStdString(found->second);
    if (const auto found = spanishWords().find(key); found != spanishWords().end())
        return QString::fromStdString(found->second);
    return {};
}

// Draws the report into an A4 PDF held in memory: the class pages, then one page per pupil unless
// summary is set. An empty array means the buffer, the painter or its ending failed.
QByteArray ReportPdf(const ClassReport &report, const ReportWords &words, const QString &period,
                     bool summary)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Dpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(ReportText(words, "informe.pdf"));
        writer.setCreator(QStringLiteral("Repartix"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        Pages pages(writer, painter);
        classPages(pages, report, words, period);
        if (!summary) {
            for (const PupilFigures &pupil : report.pupils) {
                pages.next();
                pupilPage(pages, pupil, report, words, period);
            }
        }
        // The last page's footer is drawn here because next() only draws footers on the pages it
        // leaves.
        pages.footer();
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace repartix
