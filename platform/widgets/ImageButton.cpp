/*
 * Cuts a button's picture into four state images once, at construction, and picks one per paint
 * from the button's state. Toggles take 30-pixel cells every 32 pixels; push buttons repeat the
 * first cell, with the second for disabled; a too-narrow picture is used whole.
 */
#include "platform/widgets/ImageButton.h"

#include <QPainter>

namespace {
constexpr int kCell = 30;
constexpr int kStride = 32;
} // namespace

ImageButton::ImageButton(const QImage& picture, bool toggle, QWidget* parent)
    : QAbstractButton(parent), m_toggle(toggle) {
    setCheckable(toggle);
    setFocusPolicy(Qt::NoFocus);
    // A strip of four needs 3*32+30 = 126 pixels; a push button with a disabled image needs 62.
    if (toggle && picture.width() >= 3 * kStride + kCell) {
        for (int i = 0; i < 4; ++i)
            m_pictures[i] = picture.copy(i * kStride, 0, kCell, picture.height());
    } else if (!toggle && picture.width() >= kStride + kCell) {
        // A push button with a picture of its own for the disabled state at x = 32.
        for (auto& p : m_pictures)
            p = picture.copy(0, 0, kCell, picture.height());
        m_pictures[1] = picture.copy(kStride, 0, kCell, picture.height());
        m_ownDisabled = true;
    } else {
        for (auto& p : m_pictures)
            p = picture;
    }
}

void ImageButton::setHint(const QString& hint) {
    setToolTip(hint);
    setAccessibleName(hint);
}

void ImageButton::setDisabledPicture(const QImage& picture) {
    m_pictures[1] = picture;
    m_ownDisabled = true;
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    int i = 0; // released
    // Disabled wins over down, down over checked; the index follows the strip's order.
    if (!isEnabled())
        i = 1;
    else if (isDown())
        i = 2;
    else if (m_toggle && isChecked())
        i = 3;
    const QImage& img = m_pictures[i];
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage((width() - img.width()) / 2, (height() - img.height()) / 2, img);
    // Push buttons draw their pressed look, and without their own disabled image the disabled
    // look, as overlays.
    if (!m_toggle && isDown()) p.fillRect(rect(), QColor(255, 255, 255, 40));
    if (!m_toggle && !m_ownDisabled && !isEnabled()) p.fillRect(rect(), QColor(0, 0, 0, 140));
}
