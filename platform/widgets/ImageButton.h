#pragma once
// A button drawn from pictures. A push button has one picture; a toggle button
// has a strip of four (released, disabled, being clicked, held pressed), each
// 30 pixels wide at x = 0, 32, 64, 96. A click on a toggle flips its pressed
// state before `clicked` is emitted. A push button's picture may hold a second
// image at x = 32, shown while the button is disabled. To a screen reader a
// push button is a button and a toggle a check box, checked while pressed.

#include <QAbstractButton>
#include <QImage>

class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QImage& picture, bool toggle, QWidget* parent = nullptr);

    // The pressed state of a toggle (the "held pressed" picture).
    bool isPressed() const { return isChecked(); }
    void setPressed(bool on) { setChecked(on); }
    QSize sizeHint() const override { return size(); }
    // Its hint: the tip shown on pointing at it, and its name to a screen reader
    // (the picture tells it nothing).
    void setHint(const QString& hint);
    // A picture of its own for the disabled look, instead of the darkened one.
    void setDisabledPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_pictures[4];
    bool m_toggle;
    bool m_ownDisabled = false;
};
