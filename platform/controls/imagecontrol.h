// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace repartix {

// An image control: shows its picture stretched to its own size. Sizes and places in twips.
// Presses go on to the parent unless the control is clickable, so a press on an image lying over
// the board still reaches the board.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    int Width() const { return m_widthTwips; }
    int Height() const { return m_heightTwips; }
    int Left() const { return m_leftTwips; }
    int Top() const { return m_topTwips; }
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int leftTwips, int topTwips);

    void setClickable(bool clickable) { m_clickable = clickable; }
    bool isClickable() const { return m_clickable; }

    // One of a set of choices (a palette's digits), checked or not; assistive technology reads it
    // as a radio button. An image control never given a state is no choice: a button when it is
    // clickable, else a picture.
    void setChecked(bool checked);
    bool isChoice() const { return m_choice; }
    bool isChecked() const { return m_checked; }

    // How the picture is drawn on screen. The picture, the size and the visibility stay as they
    // are; only the pixels on screen differ.
    enum class ScreenLook {
        Solid, // stretched over the whole control
        Held, // smaller, faded and with a shadow: a digit in hand, plainly not ink on the paper
        Undrawn // nothing at all
    };
    void setScreenLook(ScreenLook look);

signals:
    void clicked();
    void mouseMoved(QPointF twips); // from the control's own top-left corner

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void applyGeometry();

    QImage m_picture;
    int m_leftTwips = 0;
    int m_topTwips = 0;
    int m_widthTwips = 0;
    int m_heightTwips = 0;
    bool m_clickable = false;
    bool m_choice = false;
    bool m_checked = false;
    ScreenLook m_look = ScreenLook::Solid;
};

} // namespace repartix
