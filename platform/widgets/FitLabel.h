#pragma once
// A label that shows its whole text: a text wider than the label's home place is
// drawn smaller, down to 8 pixels; when even that is too wide, the label grows
// around the centre of its home place, inside its parent.

#include <QLabel>
#include <QRect>

class FitLabel : public QLabel {
public:
    // Its text is plain text: what it shows comes from data, never markup.
    explicit FitLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    // Where the label stands on its form; the label goes there now.
    void setHome(QRect home);
    QRect home() const { return m_home; }
    // Shows `text` at 11 pixels or smaller, growing the label where it must.
    void setFittingText(const QString& text);
    // Back to the home place, without text.
    void clearText();

private:
    QRect m_home;
};
