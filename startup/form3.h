// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <future>
#include <optional>

class QPushButton;

namespace repartix {

// The title window: the title picture, no title bar and no close box. A click anywhere, Enter or
// the space bar shows the main window and closes this one for good. With a class list, a button
// for each pupil stands over the picture instead, and only a press on one goes on. Its accessible
// name, which a screen reader says when it opens, tells how to go on. The lines in words under the
// program's name are the language set's, drawn over the picture, which holds none.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 8520; // twips
    static constexpr int ClientHeight = 6405; // twips

    explicit Form3(std::function<void()> showMainWindow, QWidget *parent = nullptr);

    void Form_Load();
    void Form_Click();

    // The five lines under the name: the version, what the program is, free of charge, the
    // least resolution, who made it. The built-in Spanish until set.
    void setWords(const QStringList &lines);
    QStringList words() const { return m_words; }

    // The class list's names as large buttons, in columns, each named by the name for a screen
    // reader and shown as plain text; Tab, the arrows and Enter or the space bar reach and press
    // them as the mouse does. A press hands the name to chosen and then goes on as a click would.
    void setPupils(const QStringList &names, std::function<void(const QString &)> chosen);
    const QList<QPushButton *> &pupilButtons() const { return m_pupilButtons; }

    // True once the window shows its current words. The words, drawn with their rim and halo,
    // cost several times a bare window's start: the first frame shows the picture alone and the
    // words are drawn beside it on another thread, shown as soon as they are ready.
    bool wordsShown() const { return m_titled && m_titledWords == m_words; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The picture with the current words, drawn on another thread unless already under way.
    void drawWordsAside();

    QImage m_picture;
    QStringList m_words;
    std::optional<QImage> m_titled; // the picture with m_titledWords over it
    QStringList m_titledWords;
    std::future<void> m_drawing; // waited for when the window goes
    std::function<void()> m_showMainWindow;
    QList<QPushButton *> m_pupilButtons; // down each column, then the next column
    int m_pupilRows = 0;
    std::function<void(const QString &)> m_pupilChosen;
};

} // namespace repartix
