#pragma once
// A picture on a form. Paints its image stretched to its own size (or at its
// natural size), and can be repainted at once while the picture is changed.

#include <QImage>
#include <QWidget>

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void setPicture(const QImage& img);
    const QImage& picture() const { return m_img; }
    // Direct access for painting on the picture; call update()/repaint() afterwards.
    QImage& canvas() { return m_img; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_img;
    bool m_stretch = false;
};
