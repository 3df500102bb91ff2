#pragma once
// The information screen: the program's title, version and a short text about
// its use and data, drawn on a blue-to-black canvas that the keyboard scrolls,
// a link to the program's page and a close button. Created once at start-up,
// shown modally as often as asked; the scroll offset and the canvas persist.

#include <QDialog>
#include <QImage>

#include "platform/Folders_Fun.h"

class QFrame;
class QLabel;
class ImageBox;
class ImageButton;

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    // `folders`: the program's folders, as set up at start (the link writes its page
    // into the temporary folder and reads the database for the age of the data).
    explicit TfrmInfo(const platform::folders::Folders& folders, QWidget* parent = nullptr);

    // Least time between two scroll steps, so the text moves at a readable pace
    // on any machine; 0 in tests.
    int scrollStepMs = 16;

    int scrollOffset() const { return m_offset; }
    bool scrolling() const { return m_scrolling; }
    // The text canvas: the gradient with everything drawn on it so far (null
    // until the screen is first shown).
    const QImage& canvas() const;

    // --- handlers
    void FormActivate();
    void FormKeyDown(int key, Qt::KeyboardModifiers mods);
    void FormKeyUp();
    void panel1MouseMove();
    void o4MouseMove();
    void lblVelumaClick();
    void cmdVoltar2Click();

    // Controls, named as on the form.
    QFrame* panel1 = nullptr;
    ImageBox* o4 = nullptr; // the viewport
    ImageBox* o3 = nullptr; // the text canvas, hidden
    QLabel* lblVeluma = nullptr;
    ImageButton* cmdVoltar2 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void ensurePictures();
    void scroll(bool towardsEnd);
    void stopScrolling() { m_scrolling = false; }

    platform::folders::Folders m_folders;
    int m_offset = 0;
    bool m_scrolling = false;
};
