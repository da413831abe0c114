// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace repartix {

// The title window: the title picture, no title bar and no close box. A click anywhere, Enter or
// the space bar shows the main window and closes this one for good. Its accessible name, which a
// screen reader says when it opens, tells how to go on.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 8520; // twips
    static constexpr int ClientHeight = 6405; // twips

    explicit Form3(std::function<void()> showMainWindow, QWidget *parent = nullptr);

    void Form_Load();
    void Form_Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_picture;
    std::function<void()> m_showMainWindow;
};

} // namespace repartix
