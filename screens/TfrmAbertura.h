#pragma once
// The splash screen: the map floating on the desktop while the program starts.
// The window copies the screen beneath it and paints the map over that copy
// through a mask, so no rectangle is seen around the map.

#include <QImage>
#include <QWidget>

class ImageBox;

class TfrmAbertura : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAbertura(QWidget* parent = nullptr);

    // The two pauses of the effect: 10 ms before the picture is composed and
    // 1050 ms after it; 0 in tests and benchmarks.
    int firstPauseMs = 10;
    int lastPauseMs = 1050;

    // Runs the effect, once: the screen copy, the black silhouette of the map,
    // then the coloured map, each repainted at once, then the last pause.
    void FormActivate();
    bool effectPlayed() const { return m_played; }
    // Whether the window shows itself through translucency (no screen copy to be had).
    bool translucent() const { return m_translucent; }

    // Pictures, named as on the form. Only Image1 is ever seen.
    ImageBox* imgMapa1 = nullptr; // the splash picture
    ImageBox* Image1 = nullptr;   // the composed picture
    ImageBox* maskimg = nullptr;  // the mask
    ImageBox* Image2 = nullptr;   // the copy of the screen beneath the window

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showStage(const QImage& composed);
    void pause(int ms);

    bool m_translucent = false;
    bool m_played = false;
};
