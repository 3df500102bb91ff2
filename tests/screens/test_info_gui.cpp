// The information screen driven with real keys and pointer moves: its canvas,
// the texts at their rows, the scroll loop and its stops, closing, the link, and
// the map screen's F1 and menu button opening it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "map/TfrmMapa.h"
#include "platform/Folders_Fun.h"
#include "platform/Shell.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageBox.h"
#include "screens/TfrmInfo.h"
#include "tests/support/SharedTemp.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kCanvasW = 514, kCanvasH = 312;

// The background row by row: pure blue at the top, black at the bottom, evenly.
QRgb gradientRow(int y) {
    return qRgb(0, 0, int(std::lround(255.0 * (kCanvasH - 1 - y) / (kCanvasH - 1))));
}

// Text is anything with red or green in it: the background has only blue.
bool isText(QRgb c) {
    return qRed(c) > 0 || qGreen(c) > 0;
}
bool isWhiteish(QRgb c) {
    return qRed(c) > 160 && qGreen(c) > 160;
}
bool isLime(QRgb c) {
    return qGreen(c) > 160 && qRed(c) < 60;
}

int count(const QImage& img, int top, int bottom, int left, int right, const std::function<bool(QRgb)>& f) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(bottom, img.height()); ++y)
        for (int x = std::max(0, left); x < std::min(right, img.width()); ++x)
            n += f(img.pixel(x, y));
    return n;
}

// The screen shown offscreen without step pacing.
// The screens here show no page: they are handed no folders.
const platform::folders::Folders kNoFolders;

struct Shown {
    TfrmInfo frm{kNoFolders};
    Shown() {
        frm.scrollStepMs = 0;
        frm.show();
        (void)QTest::qWaitForWindowExposed(&frm);
    }
    int offset() const { return frm.scrollOffset(); }
};

// Once the scroll has reached `offset`, `action` arrives among the events the
// loop handles before its next step, as a user's key or pointer would.
class AtOffset : public QObject {
public:
    AtOffset(TfrmInfo& frm, int offset, std::function<void()> action)
        : m_frm(frm), m_offset(offset), m_action(std::move(action)) {
        frm.o4->installEventFilter(this);
    }
    bool fired = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !fired && m_frm.scrollOffset() == m_offset) {
            fired = true;
            QTimer::singleShot(0, &m_frm, m_action);
        }
        return false;
    }

private:
    TfrmInfo& m_frm;
    int m_offset;
    std::function<void()> m_action;
};

// Scrolls down with the arrow until `offset`, where the key is let go.
void scrollTo(TfrmInfo& frm, int offset) {
    AtOffset stop(frm, offset - 3, [&] { QTest::keyRelease(&frm, Qt::Key_Down); });
    QTest::keyPress(&frm, Qt::Key_Down);
}

TEST(InfoScreen, LayoutAsOnTheForm) {
    TfrmInfo frm(kNoFolders);
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(frm.size(), QSize(515, 404));
    EXPECT_EQ(frm.panel1->geometry(), QRect(0, 0, 513, 401));
    EXPECT_EQ(frm.o4->geometry(), QRect(2, 2, 509, 337));
    EXPECT_EQ(frm.lblVeluma->geometry(), QRect(176, 328, 177, 20));
    EXPECT_EQ(frm.cmdVoltar2->geometry(), QRect(237, 358, 31, 31));
    EXPECT_EQ(frm.lblVeluma->text(), QStringLiteral("Abrir o site VELUMA"));
    EXPECT_EQ(frm.cmdVoltar2->toolTip(), QStringLiteral("Fechar esta tela"));
    EXPECT_EQ(frm.lblVeluma->toolTip(), QStringLiteral("Fontes dos dados"));
    EXPECT_FALSE(frm.lblVeluma->isVisibleTo(&frm));
    EXPECT_FALSE(frm.o3->isVisibleTo(&frm));
}

TEST(InfoScreen, CanvasIsTheGradientOneColourARowWhereNoTextLies) {
    Shown s;
    const QImage c = s.frm.canvas();
    ASSERT_EQ(c.size(), QSize(kCanvasW, kCanvasH));
    EXPECT_EQ(c.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(c.pixel(0, kCanvasH - 1), qRgb(0, 0, 0));
    // Every pixel left of the texts, and every row between the version and the body.
    int wrong = 0;
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            if (x < 3 || (y >= 52 && y < 101)) wrong += c.pixel(x, y) != gradientRow(y);
    EXPECT_EQ(wrong, 0);
}

TEST(InfoScreen, TextsAreDrawnAtTheirRowsAndNowhereElse) {
    Shown s;
    const QImage c = s.frm.canvas();
    // The title: lime with its black shadow, in the 25-point title band.
    EXPECT_GT(count(c, 1, 40, 30, 300, isLime), 50);
    EXPECT_GT(count(c, 3, 42, 29, 300, [](QRgb p) { return (p & RGB_MASK) == 0; }), 20);
    EXPECT_EQ(count(c, 42, kCanvasH, 0, kCanvasW, isLime), 0);
    // The version, white, from row 35.
    EXPECT_GT(count(c, 35, 52, 31, 250, isWhiteish), 20);
    // Each body line, white, from x = 5 within its own row band (a glyph's ink may
    // reach a pixel beyond its cell, as the A of "Autor" and the quotes do).
    const int rows[] = {102, 132, 153, 174, 204, 225, 246, 267, 288};
    for (int y : rows) {
        SCOPED_TRACE(y);
        EXPECT_GT(count(c, y, y + 21, 5, kCanvasW, isWhiteish), 30);
        EXPECT_GT(count(c, y, y + 21, 5, 17, isText), 0); // starts at the left margin
        EXPECT_EQ(count(c, y, y + 21, 0, 4, isText), 0);
    }
    // Nothing between the version and the body, in the wider gaps, or below the last line.
    const struct { int top, bottom; } empty[] = {{52, 101}, {123, 131}, {195, 203}, {309, kCanvasH}};
    for (const auto& e : empty)
        EXPECT_EQ(count(c, e.top, e.bottom, 0, kCanvasW, isText), 0) << e.top;
    // Between the letters the gradient shows.
    EXPECT_EQ(c.pixel(510, 20), gradientRow(20));
    EXPECT_EQ(c.pixel(510, 290), gradientRow(290));
}

TEST(InfoScreen, ShowingCopiesTheCanvasFromTheOffsetAndBlackBelowIt) {
    Shown s;
    const QImage c = s.frm.canvas(), v = s.frm.o4->picture();
    ASSERT_EQ(v.size(), QSize(509, 337));
    int wrong = 0;
    for (int y = 0; y < 337; ++y)
        for (int x = 0; x < 509; ++x)
            wrong += v.pixel(x, y) != (y < kCanvasH ? c.pixel(x, y) : qRgb(0, 0, 0));
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(s.frm.lblVeluma->isVisible());
}

TEST(InfoScreen, AScrollStepShiftsTheBlockFiveRightAndThreeUp) {
    Shown s;
    const QImage before = s.frm.o4->picture();
    // The release is already waiting when the loop first looks, so one step is made.
    QTimer::singleShot(0, &s.frm, [&] { QTest::keyRelease(&s.frm, Qt::Key_Down); });
    QTest::keyPress(&s.frm, Qt::Key_Down);
    ASSERT_EQ(s.offset(), 3);
    const QImage c = s.frm.canvas(), v = s.frm.o4->picture();
    int wrong = 0;
    for (int y = 0; y < 337; ++y)
        for (int x = 0; x < 509; ++x) {
            QRgb want = before.pixel(x, y); // the 5 left and 14 right columns keep the last full copy
            if (x >= 5 && x < 495) want = y + 3 < kCanvasH ? c.pixel(x - 5, y + 3) : qRgb(0, 0, 0);
            wrong += v.pixel(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(InfoScroll, KeysScrollTowardsTheirEnd) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int from, to;
    } cases[] = {
        {Qt::Key_Down, {}, 0, 1200},
        {Qt::Key_PageDown, {}, 0, 1200},
        {Qt::Key_8, Qt::KeypadModifier, 0, 1200},
        {Qt::Key_8, {}, 0, 0}, // the main row's 8 does nothing
        {Qt::Key_Up, {}, 1200, 0},
        {Qt::Key_PageUp, {}, 1200, 0},
        {Qt::Key_2, Qt::KeypadModifier, 1200, 0},
        {Qt::Key_2, {}, 1200, 1200}, // nor its 2
        {Qt::Key_Up, {}, 0, 0},      // already at the start: ends at once
        {Qt::Key_Down, {}, 1200, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.from);
        Shown s;
        if (c.from == 1200) QTest::keyPress(&s.frm, Qt::Key_Down);
        ASSERT_EQ(s.offset(), c.from);
        QTest::keyPress(&s.frm, c.key, c.mods);
        EXPECT_EQ(s.offset(), c.to);
        EXPECT_FALSE(s.frm.scrolling());
    }
}

TEST(InfoScroll, LinkShownExactlyFromOffset1140) {
    Shown s;
    std::vector<std::pair<int, bool>> seen;
    struct Watch : QObject {
        TfrmInfo* frm;
        std::vector<std::pair<int, bool>>* seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                seen->emplace_back(frm->scrollOffset(), frm->lblVeluma->isVisible());
            return false;
        }
    } watch;
    watch.frm = &s.frm;
    watch.seen = &seen;
    s.frm.o4->installEventFilter(&watch);
    QTest::keyPress(&s.frm, Qt::Key_Down);
    QTest::keyPress(&s.frm, Qt::Key_Up);
    ASSERT_GT(seen.size(), 790u);
    bool reachedEnd = false;
    for (const auto& [offset, visible] : seen) {
        EXPECT_EQ(visible, offset >= 1140) << offset;
        reachedEnd |= offset == 1200;
    }
    EXPECT_TRUE(reachedEnd);
    EXPECT_EQ(s.offset(), 0);
}

TEST(InfoScroll, StoppedByLettingGoOrMovingOverThePanelOrViewport) {
    // The stop arrives at offset 30; the loop makes the step it is in, so it ends at 33.
    const struct {
        const char* what;
        std::function<void(TfrmInfo&)> stop;
    } cases[] = {
        {"key release", [](TfrmInfo& f) { QTest::keyRelease(&f, Qt::Key_Down); }},
        {"release of another key", [](TfrmInfo& f) { QTest::keyRelease(&f, Qt::Key_A); }},
        {"pointer over the viewport",
         [](TfrmInfo& f) {
             QTest::mouseMove(f.o4, {100, 100});
         }},
        {"pointer over the panel",
         [](TfrmInfo& f) {
             QTest::mouseMove(f.panel1, {40, 380});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shown s;
        QTest::mouseMove(s.frm.cmdVoltar2, {15, 15}); // the pointer starts elsewhere
        AtOffset stop(s.frm, 30, [&] { c.stop(s.frm); });
        QTest::keyPress(&s.frm, Qt::Key_Down);
        EXPECT_TRUE(stop.fired);
        EXPECT_EQ(s.offset(), 33);
    }
}

TEST(InfoScroll, NotStoppedByRepeatsPressesOrMovesOverTheButtonAndLink) {
    Shown s;
    QTest::mouseMove(s.frm.panel1, {500, 395});
    // Holding the key: the repeats arrive as a release and a press marked as repeats.
    AtOffset repeat(s.frm, 30, [&] {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&s.frm, &up);
        QTest::keyPress(&s.frm, Qt::Key_Down);
    });
    AtOffset otherKey(s.frm, 60, [&] { QTest::keyPress(&s.frm, Qt::Key_Up); }); // no second loop
    AtOffset button(s.frm, 90, [&] { QTest::mouseMove(s.frm.cmdVoltar2, {10, 10}); });
    AtOffset release(s.frm, 120, [&] { QTest::keyRelease(&s.frm, Qt::Key_Down); });
    QTest::keyPress(&s.frm, Qt::Key_Down);
    EXPECT_TRUE(repeat.fired && otherKey.fired && button.fired && release.fired);
    EXPECT_EQ(s.offset(), 123);

    // Near the end the link is shown; moving over it does not stop the scroll either.
    QTest::keyPress(&s.frm, Qt::Key_Down);
    ASSERT_EQ(s.offset(), 1200);
    AtOffset link(s.frm, 1170, [&] { QTest::mouseMove(s.frm.lblVeluma, {20, 10}); });
    AtOffset back(s.frm, 1152, [&] { QTest::keyRelease(&s.frm, Qt::Key_Up); });
    QTest::keyPress(&s.frm, Qt::Key_Up);
    EXPECT_TRUE(link.fired && back.fired);
    EXPECT_EQ(s.offset(), 1149);
}

TEST(InfoScreen, OffsetAndCanvasKeptBetweenShowings) {
    Shown s;
    scrollTo(s.frm, 300);
    ASSERT_EQ(s.offset(), 300);
    QTest::keyClick(&s.frm, Qt::Key_Escape);
    ASSERT_FALSE(s.frm.isVisible());
    const QImage drawn = s.frm.canvas();
    EXPECT_GT(count(drawn, 100, kCanvasH, 0, kCanvasW, isText), 500); // the texts stay on the canvas
    s.frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.frm));
    EXPECT_EQ(s.offset(), 300);
    EXPECT_TRUE(s.frm.lblVeluma->isVisible());
    const QImage c = s.frm.canvas(), v = s.frm.o4->picture();
    int wrong = 0;
    for (int y = 0; y < 337; ++y)
        for (int x = 0; x < 509; ++x)
            wrong += v.pixel(x, y) != (300 + y < kCanvasH ? c.pixel(x, 300 + y) : qRgb(0, 0, 0));
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(isText(v.pixel(5, 0)) || count(v, 0, 12, 0, 509, isText) > 0); // the last body line's foot
}

TEST(InfoScreen, EscAndTheCloseButtonClose) {
    {
        Shown s;
        QTest::keyClick(&s.frm, Qt::Key_Escape);
        EXPECT_FALSE(s.frm.isVisible());
    }
    {
        Shown s;
        QTest::mouseClick(s.frm.cmdVoltar2, Qt::LeftButton);
        EXPECT_FALSE(s.frm.isVisible());
    }
    {
        // Esc while scrolling closes the screen and the loop ends with it.
        Shown s;
        AtOffset esc(s.frm, 30, [&] { QTest::keyPress(&s.frm, Qt::Key_Escape); });
        QTest::keyPress(&s.frm, Qt::Key_Down);
        EXPECT_FALSE(s.frm.isVisible());
        EXPECT_FALSE(s.frm.scrolling());
        EXPECT_LE(s.offset(), 36);
    }
}

// The map screen with its information screen, as the start-up builds them: the
// information screen handed the map screen's folders, the map screen handed it.
struct MapWithInfo {
    testsupport::DbCopy db;
    platform::msgbox::Recorder boxes;
    std::unique_ptr<TfrmMapa> frm;
    TfrmInfo* info = nullptr;
    explicit MapWithInfo(const std::string& fixtureSql = {}) {
        if (!fixtureSql.empty()) db.exec(fixtureSql);
        frm = std::make_unique<TfrmMapa>(db.folder());
        frm->flashPauseMs = 0;
        info = new TfrmInfo(frm->folderValues(), frm.get());
        info->scrollStepMs = 0;
        frm->setScreens(info, nullptr);
        frm->setGeometry(0, 0, 1280, 800);
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm.get());
    }
    // Runs `open` and reports whether the information screen stood modal meanwhile; Esc closes it.
    bool opensModal(const std::function<void()>& open) {
        bool modal = false;
        QTimer::singleShot(0, frm.get(), [&] {
            modal = QApplication::activeModalWidget() == info && info->isVisible();
            QTest::keyClick(info, Qt::Key_Escape);
        });
        open();
        return modal && !info->isVisible();
    }
    // Shows the information screen and clicks its link.
    void clickLink() {
        info->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(info));
        QTest::mouseClick(testsupport::control<QLabel>(info, "lblVeluma"), Qt::LeftButton, {}, {30, 10});
    }
};

std::string fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

// The link writes the page "Fontes dos dados" into the temporary folder and opens it,
// saying how old the data in use are.
TEST(InfoFromMap, TheLinkOpensTheSourcesPageWithTheAgeOfTheData) {
    const struct {
        const char* what;
        std::string fixture;
        const char* says;
    } cases[] = {
        {"as shipped", "",
         "Os dados são os fornecidos com o programa: nenhuma gravação ou importação foi feita."},
        {"saved", "insert into CONSTANTE (chave,valor) values ('ATUALIZADO','2026-03-05T14:07:31');",
         "Última gravação ou importação dos dados: 05/03/2026 às 14:07."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir temp;
        // The temporary folder is the one set up at start.
        std::optional<MapWithInfo> started;
        {
            const testsupport::EnvVar tmpdir("TMPDIR", temp.path().toLocal8Bit());
            started.emplace(c.fixture);
        }
        MapWithInfo& m = *started;
        platform::shell::Interceptor shell;
        m.clickLink();
        const QString page = temp.filePath(QStringLiteral("Fontes_Veluma.html"));
        EXPECT_EQ(shell.urls(), QList<QUrl>{QUrl::fromLocalFile(page)});
        const std::string html = fileText(page);
        EXPECT_NE(html.find("<title>Fontes dos dados</title>"), std::string::npos);
        EXPECT_NE(html.find(c.says), std::string::npos) << html;
        EXPECT_NE(html.find("Censo Demográfico 2022"), std::string::npos);
        EXPECT_TRUE(m.boxes.shown().empty());
        m.info->hide();
    }
}

// Made without a map screen, the screen reads the database and writes into the
// temporary folder of the folders it is handed.
TEST(InfoScreen, MadeAloneItsLinkUsesTheFoldersItIsHanded) {
    testsupport::DbCopy db;
    db.exec("insert into CONSTANTE (chave,valor) values ('ATUALIZADO','2026-03-05T14:07:31');");
    QTemporaryDir temp;
    const testsupport::EnvVar tmpdir("TMPDIR", temp.path().toLocal8Bit());
    const platform::folders::Folders folders = platform::folders::setUp("Veluma", db.folder(), {});
    platform::msgbox::Recorder boxes;
    platform::shell::Interceptor shell;
    TfrmInfo frm(folders);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    QTest::mouseClick(testsupport::control<QLabel>(&frm, "lblVeluma"), Qt::LeftButton, {}, {30, 10});
    const QString page = temp.filePath(QStringLiteral("Fontes_Veluma.html"));
    EXPECT_EQ(shell.urls(), QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_NE(fileText(page).find("Última gravação ou importação dos dados: 05/03/2026 às 14:07."),
              std::string::npos)
        << fileText(page);
    EXPECT_TRUE(boxes.shown().empty());
}

// On a computer with the shared /tmp and no runtime folder, the page goes to the
// user's own folder in it.
TEST(InfoFromMap, WithTheSharedTemporaryFolderThePageGoesToTheUsersOwnFolder) {
    testsupport::SharedTemp tmp;
    MapWithInfo m;
    platform::shell::Interceptor shell;
    m.clickLink();
    const QString page = tmp.ownFolder() + QStringLiteral("/Fontes_Veluma.html");
    EXPECT_EQ(shell.urls(), QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_NE(fileText(page).find("<title>Fontes dos dados</title>"), std::string::npos);
    EXPECT_TRUE(m.boxes.shown().empty());
    m.info->hide();
}

TEST(InfoFromMap, F1AndTheMenuButtonOpenIt) {
    MapWithInfo m;
    auto* spdInfo = testsupport::control<QAbstractButton>(m.frm.get(), "spdInfo");
    auto* pnlMenu2 = testsupport::control<QFrame>(m.frm.get(), "pnlMenu2");
    EXPECT_TRUE(spdInfo->isEnabled());
    EXPECT_TRUE(m.opensModal([&] { QTest::keyClick(m.frm.get(), Qt::Key_F1); }));
    // From the menu: the unpinned menu closes first.
    pnlMenu2->show();
    EXPECT_TRUE(m.opensModal([&] { QTest::mouseClick(spdInfo, Qt::LeftButton); }));
    EXPECT_FALSE(pnlMenu2->isVisible());
    // Pinned with M, it stays open behind the screen.
    QTest::keyClick(m.frm.get(), Qt::Key_M);
    EXPECT_TRUE(m.opensModal([&] { QTest::mouseClick(spdInfo, Qt::LeftButton); }));
    EXPECT_TRUE(pnlMenu2->isVisible());
    EXPECT_TRUE(m.boxes.shown().empty());
}

} // namespace
