// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// A box that shows a picture at the picture's own size from its top-left
// corner, never stretched, over its back colour, and reports clicks.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& shownPicture() const { return picture_; }

    // Where a numbered list of pictures has the finest twin of a picture
    // (for paper), read when the box is drawn for it.
    using FinestImage = QPixmap (*)(int imageNumber);

    // Shows picture `imageNumber` of a numbered list, `picture` as the screen
    // wants it, and tells screen readers what it shows by the name the caller
    // gives. On paper the box draws `finest(imageNumber)` in its place.
    void showImage(int imageNumber, const QPixmap& picture, FinestImage finest, const QString& name);
    int imageNumber() const { return imageNumber_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    int imageNumber_ = 0;
    FinestImage finest_ = nullptr;
    bool pressed_ = false;
};

} // namespace platform
