#pragma once
// A map screen on a temporary copy of the shipped database, shown offscreen,
// with the flash pauses off and message boxes recorded.

#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>

#include "map/TfrmMapa.h"
#include "platform/widgets/FitLabel.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/MessageBox.h"
#include "tests/support/TestSupport.h"

namespace maptest {

class Screen {
public:
    // `fixtureSql` shapes the database copy before the screen opens it.
    explicit Screen(const std::string& fixtureSql = {}, bool withDb = true) {
        if (!fixtureSql.empty()) db.exec(fixtureSql);
        if (!withDb) QFile::remove(QString::fromStdString(db.path()));
        frm = std::make_unique<TfrmMapa>(db.folder());
        frm->flashPauseMs = 0;
        frm->setGeometry(0, 0, 1280, 800);
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm.get());
        // Showing the window may already have sent a pointer move over the map.
        frm->selectionReset();
    }

    // The displayed-map position that the hit test turns into key-map pixel `p`.
    QPoint displayedPoint(QPoint p) const {
        const double scale = frm->mapScale();
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint c(static_cast<int>(p.x() / scale) + dx, static_cast<int>(p.y() / scale) + dy);
                if (map::unitmap::roundHalfEven(c.x() * scale) == p.x() && map::unitmap::roundHalfEven(c.y() * scale) == p.y())
                    return c;
            }
        return {-1, -1};
    }

    void hover(QPoint keyPixel) { QTest::mouseMove(frm->imgMapa1, displayedPoint(keyPixel)); }
    void click(QPoint keyPixel) { QTest::mouseClick(frm->imgMapa1, Qt::LeftButton, {}, displayedPoint(keyPixel)); }
    void pickSlot(int slot) { click(frm->unitTable().ref[slot]); }
    QRgb shown(QPoint keyPixel) const { return frm->displayedMap().pixel(keyPixel) | 0xFF000000u; }
    QString text(QLabel* l) const { return l->text(); }

    testsupport::DbCopy db;
    platform::msgbox::Recorder boxes;
    std::unique_ptr<TfrmMapa> frm;
};

} // namespace maptest
