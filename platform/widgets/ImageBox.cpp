/*
 * Holds a picture and paints it, scaled to the widget or at natural size from the top left.
 */
#include "platform/widgets/ImageBox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setPicture(const QImage& img) {
    m_img = img;
    update();
}

void ImageBox::setStretch(bool on) {
    m_stretch = on;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (m_img.isNull()) return;
    QPainter p(this);
    // Same-size images skip scaling.
    if (m_stretch && m_img.size() != size())
        p.drawImage(rect(), m_img);
    else
        p.drawImage(0, 0, m_img);
}
