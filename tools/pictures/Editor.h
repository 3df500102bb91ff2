#pragma once
// The buttons of the data editor's side panel: print, save (each with a disabled
// image beside it, at x = 32) and close; and the one above it that brings the
// office holders from the electoral court's file.

#include <QImage>

namespace tools::pictures {

QImage editorPrint();   // 62 x 30
QImage editorSave();    // 62 x 30
QImage editorClose();   // 30 x 30
QImage editorHolders(); // 30 x 30

} // namespace tools::pictures
