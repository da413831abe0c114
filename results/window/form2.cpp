// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/window/form2.h"

#include "core/contrast.h"
#include "platform/controls/twips.h"
#include "platform/controls/windowplacement.h"
#include "results/window/resulttexts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace repartix {

namespace {

constexpr int ClientWidth = 5235; // twips
constexpr int ClientHeight = 2520;

} // namespace

Form2::Form2(const LanguageSet &language, std::int16_t ErrorCount, QWidget *parent,
             const QRect &spare, const ResultProblem &problem)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form2"));
    setFixedSizeTwips(*this, ClientWidth, ClientHeight);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    setGeometryTwips(*m_label1, 120, 120, 4935, 1455);
    m_label1->setAutoFillBackground(false); // the window colour shows through
    m_label1->setFont(QFont(QStringLiteral("Arial"), 24, QFont::Normal));
    m_label1->setTextFormat(Qt::PlainText); // the language file holds text, not markup
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setWordWrap(true);

    m_command1 = new QPushButton(this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    setGeometryTwips(*m_command1, 600, 1800, 3975, 615);
    m_command1->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    // Native styles ignore a palette button colour; a style sheet shows it everywhere.
    m_command1->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(0, 255, 0); color: black;"
                       " border: 2px outset rgb(0, 160, 0); }"
                       "QPushButton:pressed { border-style: inset; }"));
    m_command1->setDefault(true);
    m_command1->setAutoDefault(true);
    m_command1->setFocusPolicy(Qt::StrongFocus);
    m_command1->setFocus();
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);

    // Beside the division, never over its digits where the screen leaves room: the same place
    // for every division. Without a division to keep clear, centred exactly.
    if (parent && !spare.isEmpty())
        placeWindowBeside(*this, *parent->window(), spare);
    else
        placeWindow(*this);

    const QStringList texts = readResultTexts(language);
    const Rgb background = ErrorCount != 0 ? Rgb {255, 0, 0} : Rgb {0, 0, 255};
    // Black on pure blue would read at 2.4:1; the text takes whichever of black and white stands
    // out on the colour, at least 4.5:1 (white on blue, black on red).
    const Rgb text = ReadableTextColour(background);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(background.red, background.green, background.blue));
    colours.setColor(QPalette::WindowText, QColor(text.red, text.green, text.blue));
    const QString message = resultMessage(texts, ErrorCount);
    m_label1->setText(message);
    // A screen reader says a window's name as it opens: here, the division with its quotient and
    // remainder, then the message.
    setAccessibleName(resultSpokenName(language, problem, ErrorCount));
    setPalette(colours);
    setAutoFillBackground(true);
    m_command1->setText(texts[2]);
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: only Command1 closes the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

Form2 *OpenResultDialog(QWidget *parent, const LanguageSet &language, std::int16_t ErrorCount,
                        std::function<void()> closed, const QRect &spare,
                        const ResultProblem &problem)
{
    auto *dialog = new Form2(language, ErrorCount, parent, spare, problem);
    QObject::connect(dialog, &QDialog::finished, dialog, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    dialog->open();
    return dialog;
}

} // namespace repartix
