// The pointer picks what the screen shows under the device pixel it is on. The
// test command runs this program on screens at 100, 125, 150, 200 and 300 %:
// every pixel of the Distrito Federal's square picks it (but the centre of the
// built-in map's outline, which is Goiás's), every pixel of the ring
// of Goiás around it picks Goiás, and a unit's pixels beside a border pick the
// unit. What the screen shows at a device pixel is read from the window itself,
// drawn with the key map in place of the displayed map; the pointer reaches the
// window as the window system hands it over, in device pixels.
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/map/KeyMapRules.h"
#include "tests/map/MapFixture.h"

using keymaprules::classOf;
using keymaprules::kLine;
using keymaprules::kRefs;
using keymaprules::kSea;
using maptest::Screen;

namespace {

constexpr int kDf = 27;
constexpr int kGo = 10;

double askedRatio() {
    const QByteArray f = qgetenv("QT_SCALE_FACTOR");
    return f.isEmpty() ? 1.0 : f.toDouble();
}

std::string at(QPoint p) {
    return "device pixel (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

class PointerPixels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(s.frm->devicePixelRatioF(), askedRatio());
        s.frm->setGeometry(0, 0, 1500, 1200);
        s.frm->sizeStep(GetParam());
        // The other panels away from the map.
        for (QWidget* w : {static_cast<QWidget*>(s.frm->pnlRegioes), static_cast<QWidget*>(s.frm->pnlDados2),
                           static_cast<QWidget*>(s.frm->pnlBarras)})
            w->move(1490, 1190);
        s.frm->pnlMenu2->hide();
        QApplication::processEvents();
        shown = s.frm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot = keyMapShown();
    }

    // The window as the screen shows it, with the key map drawn where the map is.
    QImage keyMapShown() {
        const QImage before = s.frm->imgMapa1->picture();
        QImage key = s.frm->keyMapView().keymap.convertToFormat(QImage::Format_RGB32);
        key.setDevicePixelRatio(s.frm->devicePixelRatioF());
        s.frm->imgMapa1->setPicture(key);
        const QImage shown = s.frm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        s.frm->imgMapa1->setPicture(before);
        return shown;
    }

    int classAt(QPoint p) const { return shot.valid(p) ? classOf(shot.pixel(p)) : kSea; }

    // The pointer on window device pixel `p`, at `fraction` of it (the X server
    // gives whole device pixels, a Wayland compositor fractions of them); returns
    // the unit it picks.
    int pointAt(QPoint p, double fraction) {
        s.frm->selectionReset();
        const double r = s.frm->devicePixelRatioF();
        const QPointF local((p.x() + fraction) / r, (p.y() + fraction) / r);
        QWindow* w = s.frm->windowHandle();
        qt_handleMouseEvent(w, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                            {}, ++time);
        return s.frm->highlightedUnit();
    }

    // Whether the map itself (not a panel over it) is under window device pixel `p`.
    bool onMap(QPoint p) const {
        const QPointF logical = QPointF(p) / s.frm->devicePixelRatioF();
        return s.frm->childAt(logical.toPoint()) == s.frm->imgMapa1;
    }

    Screen s;
    QImage shown; // the window as it is
    QImage shot;  // the window with the key map in place of the map
    int time = 1000;
};

// The Distrito Federal's square as the screen shows it: the border-coloured
// pixels joined to the one at its corner (Goiás around it in the base colour).
std::vector<QPoint> squareAround(const QImage& shot, QPoint centre) {
    std::vector<QPoint> found, todo{centre};
    std::vector<bool> seen(std::size_t(shot.width()) * std::size_t(shot.height()));
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!shot.valid(p) || classOf(shot.pixel(p)) != kLine) continue;
        const std::size_t i = std::size_t(p.y()) * std::size_t(shot.width()) + std::size_t(p.x());
        if (seen[i]) continue;
        seen[i] = true;
        found.push_back(p);
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(p + d);
    }
    return found;
}

TEST_P(PointerPixels, EveryPixelOfTheSquarePicksTheDistritoFederalAndTheRingGoias) {
    const double r = s.frm->devicePixelRatioF();
    const QRect df = s.frm->keyMapView().df;
    // Where the square's corner shows: the map's place in the window, in device pixels.
    const QPointF mapAt = QPointF(s.frm->imgMapa1->mapTo(s.frm.get(), QPoint(0, 0))) * r;
    const QPoint corner = (mapAt + QPointF(df.topLeft())).toPoint();
    const std::vector<QPoint> outline = squareAround(shown, corner);
    ASSERT_GE(int(outline.size()), 8) << "no square at " << at(corner);
    ASSERT_LE(int(outline.size()), (df.width() + 1) * (df.height() + 1))
        << "the square leaks at " << at(corner);
    QRect bounds;
    for (const QPoint p : outline)
        bounds |= QRect(p, QSize(1, 1));

    int wrong = 0;
    for (const double fraction : {0.0, 0.5})
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                const QPoint p(x, y);
                ASSERT_TRUE(onMap(p)) << at(p);
                // The built-in square is an outline around a pixel of Goiás, which picks Goiás.
                const int want = classAt(p) == kLine ? kDf : classAt(p);
                const int got = pointAt(p, fraction);
                if (got != want && wrong++ < 5)
                    ADD_FAILURE() << at(p) << " + " << fraction << " of the square picks " << got << ", not "
                                  << want;
            }
    // The ring: every pixel around the square, Goiás on the screen and in the pick.
    for (int y = bounds.top() - 1; y <= bounds.bottom() + 1; ++y)
        for (int x = bounds.left() - 1; x <= bounds.right() + 1; ++x) {
            const QPoint p(x, y);
            if (bounds.contains(p)) continue;
            ASSERT_EQ(classAt(p), kGo) << at(p) << " around the square is not Goiás on the screen";
            for (const double fraction : {0.0, 0.5}) {
                const int got = pointAt(p, fraction);
                if (got != kGo && wrong++ < 10)
                    ADD_FAILURE() << at(p) << " + " << fraction << " of the ring picks " << got;
            }
        }
    EXPECT_EQ(wrong, 0);
}

TEST_P(PointerPixels, PixelsBesideABorderPickTheirOwnUnit) {
    // Every unit pixel with a border line right of it, left of it, below or above,
    // one in so many so that the run stays short.
    struct Side {
        QPoint step;
        const char* name;
    };
    const Side sides[] = {{{1, 0}, "right"}, {{0, 1}, "below"}, {{-1, 0}, "left"}, {{0, -1}, "above"}};
    const double r = s.frm->devicePixelRatioF();
    const QRect map(s.frm->imgMapa1->mapTo(s.frm.get(), QPoint(0, 0)) * r, s.frm->displayedMap().size());
    int tried = 0, wrong = 0, seen = 0;
    for (int y = map.top() + 1; y < map.bottom(); ++y)
        for (int x = map.left() + 1; x < map.right(); ++x) {
            const QPoint p(x, y);
            const int unit = classAt(p);
            if (unit < 1 || unit > 26) continue;
            for (const Side& side : sides) {
                if (classAt(p + side.step) != kLine) continue;
                if (seen++ % 97 != 0 || !onMap(p)) continue;
                ++tried;
                const int got = pointAt(p, 0.0);
                if (got != unit && wrong++ < 10)
                    ADD_FAILURE() << at(p) << " of " << kRefs[std::size_t(unit)].code << " with a border "
                                  << side.name << " picks " << got;
            }
        }
    EXPECT_GE(tried, 40);
    EXPECT_EQ(wrong, 0) << "of " << tried;
}

INSTANTIATE_TEST_SUITE_P(Steps, PointerPixels, ::testing::Values(0, 20));

} // namespace
