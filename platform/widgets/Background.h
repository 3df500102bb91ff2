#pragma once
// An opaque background of one colour, as panels and labels of the forms have,
// and the colour their text is written in.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline void setBackground(QWidget* w, QColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

inline void setTextColour(QWidget* w, QColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}
