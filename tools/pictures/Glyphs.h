#pragma once
// The glyphs of the eleven menu buttons, drawn in a 30 x 30 box around (15, 15)
// with round 1.8-pixel strokes.

#include <QColor>

class QPainter;

namespace tools::pictures::glyphs {

void sum(QPainter& p, const QColor& c, bool pressed);       // sum mode: a sigma
void pointer(QPainter& p, const QColor& c, bool pressed);   // click mode: a pointer clicking
void padlock(QPainter& p, const QColor& c, bool pressed);   // layout lock: shut, open when pressed
void pushpin(QPainter& p, const QColor& c, bool pressed);   // pinned menu: leaning, upright when pressed
void home(QPainter& p, const QColor& c, bool pressed);      // original positions: a loop round the panels
void ballotBox(QPainter& p, const QColor& c, bool pressed); // the vote list
void pencil(QPainter& p, const QColor& c, bool pressed);    // edit data: a pencil over a table
void globe(QPainter& p, const QColor& c, bool pressed);     // check version
void info(QPainter& p, const QColor& c, bool pressed);      // information: an "i" in a ring
void power(QPainter& p, const QColor& c, bool pressed);     // leave the program
void question(QPainter& p, const QColor& c, bool pressed);  // learning: a question mark in a ring

} // namespace tools::pictures::glyphs
