// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/form3.h"

#include "platform/controls/accessiblerole.h"
#include "platform/controls/twips.h"
#include "platform/controls/windowplacement.h"
#include "platform/storage/pictures.h"
#include "ui/loadedassets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <chrono>

static void initStartupResourceFile()
{
    Q_INIT_RESOURCE(startup);
}

namespace repartix {

namespace {

// Where and how each line in words goes on the picture, in its pixels: the top of the line, the
// font's size in pixels and the fill. A dark rim and a soft dark halo make each line read on
// water, sky and leaves alike.
struct TitleLine
{
    int top;
    int pixels;
    QColor fill;
};
const std::array<TitleLine, 5> TitleLines {{
    {8, 17, QColor(0xff, 0x3f, 0xd4)},
    {140, 22, QColor(0xff, 0xff, 0xff)},
    {176, 22, QColor(0xff, 0xe6, 0x00)},
    {212, 22, QColor(0x4d, 0xff, 0x4d)},
    {384, 20, QColor(0xff, 0xe6, 0x00)},
}};

// The visible part of the picture is 568 pixels wide; a line keeps 8 pixels clear on each side.
constexpr int TitleCentre = 284;
constexpr int TitleWidest = 552;

void drawTitleLine(QPainter &painter, const TitleLine &line, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    int pixels = line.pixels;
    font.setPixelSize(pixels);
    // A longer line of another language gets smaller letters rather than leave the picture.
    while (pixels > 9 && QFontMetrics(font).horizontalAdvance(text) > TitleWidest)
        font.setPixelSize(--pixels);
    const QFontMetrics metrics(font);
    QPainterPath path;
    path.addText(TitleCentre - metrics.horizontalAdvance(text) / 2.0,
                 line.top + (line.pixels - pixels) / 2.0 + metrics.ascent(), font, text);
    const QColor halo(0, 0, 0, 70);
    for (const int width : {9, 6}) {
        painter.strokePath(path, QPen(halo, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.strokePath(
        path, QPen(QColor(0x1a, 0x0f, 0x1f), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, line.fill);
}

// The picture with the lines over it; safe on any thread, as it paints into an image of its own.
QImage pictureWithWords(const QImage &picture, const QStringList &words)
{
    QImage titled = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&titled);
    // Drawn as the characters they are: a file's text is never markup.
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < TitleLines.size(); ++i)
        drawTitleLine(painter, TitleLines[i], words.value(qsizetype(i)));
    return titled;
}

} // namespace

Form3::Form3(std::function<void()> showMainWindow, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_showMainWindow(std::move(showMainWindow))
{
    initStartupResourceFile();
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSizeTwips(*this, ClientWidth, ClientHeight);
    setCursor(Qt::PointingHandCursor);
    // The built-in Spanish until the language file is read, while this window is up.
    setAccessibleName(AccessibleTexts {}.TitleWindow);
    setFocusPolicy(Qt::StrongFocus);
    // Read as the PNG it is, asking no image plugin: loading them all took the most of this
    // window's own time before its first frame.
    m_picture = LoadBuiltInPicture(QStringLiteral(":/startup/title.png"), "png");
    m_words = {QStringLiteral("VERSIÓN 2.0"), QStringLiteral("Programa para practicar la división"),
               QStringLiteral("Software gratuito"), QStringLiteral("Resolución mínima 800x600"),
               QStringLiteral("Hecho por el equipo de Repartix")};
}

void Form3::setPupils(const QStringList &names, std::function<void(const QString &)> chosen)
{
    qDeleteAll(m_pupilButtons);
    m_pupilButtons.clear();
    m_pupilChosen = std::move(chosen);
    if (names.isEmpty())
        return;
    // Under the first line in words, in the picture's pixels: up to 12 rows a
    // column, as few columns as that allows, and buttons as tall as the rows leave room for.
    constexpr int Left = 12, Top = 34, Width = 544, Height = 388, Gap = 6;
    const int columns = int((names.size() + 11) / 12);
    m_pupilRows = int((names.size() + columns - 1) / columns);
    const int columnWidth = (Width - Gap * (columns - 1)) / columns;
    const int rowHeight = std::min(56, (Height - Gap * (m_pupilRows - 1)) / m_pupilRows);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::min(24, rowHeight * 11 / 20));
    const QFontMetrics metrics(font);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("PupilButton"));
        button->setFont(font);
        // Plain text: an "&" is a letter of the name, not a shortcut's mark. A name too long for
        // its button is cut with an ellipsis on screen; a screen reader says it whole.
        QString shown = metrics.elidedText(name, Qt::ElideRight, columnWidth - 16);
        button->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
        button->setAccessibleName(name);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        const int column = int(i) / m_pupilRows;
        const int row = int(i) % m_pupilRows;
        button->setGeometry(Left + column * (columnWidth + Gap), Top + row * (rowHeight + Gap),
                            columnWidth, rowHeight);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, name] {
            if (m_pupilChosen)
                m_pupilChosen(name);
            Form_Click();
        });
        button->show();
        m_pupilButtons.append(button);
    }
    m_pupilButtons.front()->setFocus();
}

bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    const qsizetype at = m_pupilButtons.indexOf(static_cast<QPushButton *>(watched));
    if (at < 0 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Up and down go through a column and on to the next; left and right to the next column.
    qsizetype to = at;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!key->isAutoRepeat())
            m_pupilButtons.at(at)->click();
        return true;
    case Qt::Key_Up:
        to = at - 1;
        break;
    case Qt::Key_Down:
        to = at + 1;
        break;
    case Qt::Key_Left:
        to = at - m_pupilRows;
        break;
    case Qt::Key_Right:
        to = at + m_pupilRows;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    if (to >= 0 && to < m_pupilButtons.size())
        m_pupilButtons.at(to)->setFocus(Qt::TabFocusReason);
    return true;
}

void Form3::setWords(const QStringList &lines)
{
    for (qsizetype i = 0; i < m_words.size() && i < lines.size(); ++i)
        m_words[i] = lines.at(i);
    update();
}

void Form3::Form_Load()
{
    placeWindow(*this);
}

void Form3::Form_Click()
{
    if (m_showMainWindow)
        m_showMainWindow();
    close();
}

void Form3::paintEvent(QPaintEvent *)
{
    // Unscaled from the top-left: what does not fit is cut off.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (wordsShown()) {
        painter.drawImage(0, 0, *m_titled);
        return;
    }
    painter.drawImage(0, 0, m_picture);
    drawWordsAside();
}

void Form3::drawWordsAside()
{
    if (m_drawing.valid()
        && m_drawing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return; // the words drawn now are asked again for when they arrive
    m_drawing = std::async(std::launch::async, [this, picture = m_picture, words = m_words] {
        QImage titled = pictureWithWords(picture, words);
        // Posted events die with the window, which waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this, titled = std::move(titled), words] {
                m_titled = titled;
                m_titledWords = words;
                update();
            },
            Qt::QueuedConnection);
    });
}

void Form3::mousePressEvent(QMouseEvent *)
{
    // With a class list, only a pupil's button goes on.
    if (m_pupilButtons.isEmpty())
        Form_Click();
}

void Form3::keyPressEvent(QKeyEvent *event)
{
    // For a child who cannot see where to click, the keys that press a button pass the title.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && m_pupilButtons.isEmpty())
            Form_Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace repartix
