// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace repartix {

// The title window: the title picture, no title bar and no close box. A click anywhere shows the
// main window and closes this one for good.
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

private:
    QImage m_picture;
    std::function<void()> m_showMainWindow;
};

} // namespace repartix
