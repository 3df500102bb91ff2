#pragma once
// A map screen on a temporary copy of the shipped database, shown offscreen,
// with the flash pauses off and message boxes recorded.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map/TfrmMapa.h"
#include "platform/widgets/FitLabel.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/MessageBox.h"
#include "tests/support/TestSupport.h"

namespace maptest {

// The 2022 census counts, the areas in km² and the 2021 PIB in reais.
inline const std::string kCensus =
    "update ESTADO set populacao=1581196,area=237754.172,pib=58170096000 where sigla='RO';"
    "update ESTADO set populacao=830018,area=164173.429,pib=21374440000 where sigla='AC';"
    "update ESTADO set populacao=3941613,area=1559255.881,pib=131531038000 where sigla='AM';"
    "update ESTADO set populacao=636707,area=223644.530,pib=18202579000 where sigla='RR';"
    "update ESTADO set populacao=8120131,area=1245870.704,pib=262904979000 where sigla='PA';"
    "update ESTADO set populacao=733759,area=142470.762,pib=20099851000 where sigla='AP';"
    "update ESTADO set populacao=1511460,area=277423.627,pib=51780764000 where sigla='TO';"
    "update ESTADO set populacao=6776699,area=329651.496,pib=124980720000 where sigla='MA';"
    "update ESTADO set populacao=3271199,area=251755.481,pib=64028303000 where sigla='PI';"
    "update ESTADO set populacao=8794957,area=148894.447,pib=194884802000 where sigla='CE';"
    "update ESTADO set populacao=3302729,area=52809.599,pib=80180733000 where sigla='RN';"
    "update ESTADO set populacao=3974687,area=56467.242,pib=77470331000 where sigla='PB';"
    "update ESTADO set populacao=9058931,area=98067.877,pib=220813522000 where sigla='PE';"
    "update ESTADO set populacao=3127683,area=27830.661,pib=76265620000 where sigla='AL';"
    "update ESTADO set populacao=2210004,area=21938.188,pib=51861397000 where sigla='SE';"
    "update ESTADO set populacao=14141626,area=564760.429,pib=352617852000 where sigla='BA';"
    "update ESTADO set populacao=20539989,area=586513.983,pib=857593214000 where sigla='MG';"
    "update ESTADO set populacao=3833712,area=46074.448,pib=186336505000 where sigla='ES';"
    "update ESTADO set populacao=16055174,area=43750.425,pib=949300770000 where sigla='RJ';"
    "update ESTADO set populacao=44411238,area=248219.485,pib=2719751231000 where sigla='SP';"
    "update ESTADO set populacao=11444380,area=199298.981,pib=549973062000 where sigla='PR';"
    "update ESTADO set populacao=7610361,area=95730.690,pib=428570889000 where sigla='SC';"
    "update ESTADO set populacao=10882965,area=281707.151,pib=581283677000 where sigla='RS';"
    "update ESTADO set populacao=2757013,area=357142.082,pib=142203766000 where sigla='MS';"
    "update ESTADO set populacao=3658649,area=903208.361,pib=233390203000 where sigla='MT';"
    "update ESTADO set populacao=7056495,area=340242.859,pib=269627874000 where sigla='GO';"
    "update ESTADO set populacao=2817381,area=5760.784,pib=286943782000 where sigla='DF';";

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

    // The position on the displayed map over pixel `p` of its picture (the
    // picture is drawn at the map's size in device pixels; at a ratio above 1 a
    // whole position is over `p` or a pixel below and right of it, never above or left).
    QPoint displayedPoint(QPoint p) const {
        const QSize shown = frm->imgMapa1->size();
        const QSize picture = frm->displayedMap().size();
        return {(p.x() * shown.width() + picture.width() - 1) / picture.width(),
                (p.y() * shown.height() + picture.height() - 1) / picture.height()};
    }
    // Reference point `n` in the picture's pixels at the map's present size.
    QPoint ref(int n) const { return frm->keyMapView().ref[n]; }

    void hover(QPoint pixel) { QTest::mouseMove(frm->imgMapa1, displayedPoint(pixel)); }
    void click(QPoint pixel) { QTest::mouseClick(frm->imgMapa1, Qt::LeftButton, {}, displayedPoint(pixel)); }
    void pickSlot(int slot) { click(ref(slot)); }
    QRgb shown(QPoint pixel) const { return frm->displayedMap().pixel(pixel) | 0xFF000000u; }
    QString text(QLabel* l) const { return l->text(); }

    testsupport::DbCopy db;
    platform::msgbox::Recorder boxes;
    std::unique_ptr<TfrmMapa> frm;
};

// Records the displayed map at every repaint.
class FrameRecorder : public QObject {
public:
    explicit FrameRecorder(ImageBox* map) : m_map(map) { map->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) frames.push_back(m_map->picture().copy());
        return false;
    }
    std::vector<QImage> frames;

private:
    ImageBox* m_map;
};

// What one shown picture of a flash holds on the unit's pixels.
struct FlashFrame {
    int region = 0, white = 0, base = 0, other = 0;
    bool operator==(const FlashFrame&) const = default;
};

// Picks `slot` and returns the different pictures the map showed on its way,
// counted over the unit's pixels (those the last picture shows in the region's
// colour); `unitPixels` receives how many those are.
inline std::vector<FlashFrame> flashOf(Screen& s, int slot, int& unitPixels) {
    const QRgb region = map::unitmap::regionColour(s.frm->unitTable().region[slot]);
    const QRgb base = s.frm->unitTable().baseColour;
    QApplication::processEvents(); // paints still pending
    FrameRecorder rec(s.frm->imgMapa1);
    s.pickSlot(slot);
    std::vector<QPoint> unit;
    const QImage& last = s.frm->displayedMap();
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x)
            if ((last.pixel(x, y) | 0xFF000000u) == region) unit.emplace_back(x, y);
    unitPixels = static_cast<int>(unit.size());
    std::vector<FlashFrame> shown;
    for (const QImage& frame : rec.frames) {
        FlashFrame c;
        for (const QPoint p : unit) {
            const QRgb v = frame.pixel(p) | 0xFF000000u;
            (v == region ? c.region : v == map::unitmap::kWhite ? c.white : v == base ? c.base : c.other)++;
        }
        if (shown.empty() || !(c == shown.back())) shown.push_back(c); // not the same picture painted again
    }
    return shown;
}

// The flash: the unit hatched in its region's colour, then hatched in white, then solid.
// A tooltip as the user reads it: its text, whatever markup carries it.
inline QString toolTipText(const QWidget* w) {
    QTextDocument doc;
    doc.setHtml(w->toolTip());
    return doc.toPlainText();
}

inline void expectFlash(Screen& s, int slot) {
    int unit = 0;
    const std::vector<FlashFrame> shown = flashOf(s, slot, unit);
    ASSERT_EQ(s.frm->highlightedUnit(), slot);
    ASSERT_GT(unit, 100);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].region > 0 && shown[0].base > 0 && shown[0].white == 0 && shown[0].other == 0);
    EXPECT_TRUE(shown[1].white > 0 && shown[1].base > 0 && shown[1].region == 0 && shown[1].other == 0);
    EXPECT_EQ(shown[1].white, shown[0].region) << "the white hatch lies where the coloured one was";
    EXPECT_EQ(shown[2].region, unit);
}

} // namespace maptest
