// The movable layout, the options record kept between runs, the side menu, the
// keys and leaving the program, through the real widgets.
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "platform/widgets/ImageButton.h"
#include "tests/map/MapFixture.h"
#include "tests/support/RawSql.h"

using maptest::Screen;

namespace {

constexpr char kFormRecord[] = "NSNN01300390005005000050011002640022000009050110";

std::string storedRecord(const testsupport::DbCopy& db) {
    return testsupport::valueSql(db.path(), "select valor from CONSTANTE where chave='OPCOES'");
}

std::string withRecord(const std::string& record) {
    return "insert into CONSTANTE (chave,valor) values ('OPCOES','" + record + "');";
}

void openMenu(Screen& s) {
    QTest::mouseMove(s.frm->pnlMenu1, {3, 3});
}
void clickButton(Screen& s, ImageButton* b) {
    openMenu(s);
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton, {}, {10, 10});
}

TEST(Options, EscOnTheFormLayoutWritesTheFormRecord) {
    Screen s;
    EXPECT_EQ(storedRecord(s.db), "<none>");
    QTest::keyClick(s.frm.get(), Qt::Key_Escape);
    EXPECT_EQ(storedRecord(s.db), kFormRecord);
    EXPECT_TRUE(s.boxes.shown().empty());
}

TEST(Options, EnlargedMapAndUnlockedLayoutComeBackAtTheNextStart) {
    testsupport::DbCopy db;
    {
        platform::msgbox::Recorder boxes;
        TfrmMapa frm(db.folder());
        frm.setGeometry(0, 0, 1280, 800);
        frm.show();
        (void)QTest::qWaitForWindowExposed(&frm);
        QTest::keyClick(&frm, Qt::Key_3); // unlock
        ASSERT_TRUE(frm.cmdSetaCima->isVisible());
        QTest::mouseClick(frm.cmdSetaCima, Qt::LeftButton, {}, {5, 5});
        QTest::mouseClick(frm.cmdSetaCima, Qt::LeftButton, {}, {5, 5});
        EXPECT_EQ(frm.imgMapa1->size(), QSize(667, 632));
        EXPECT_EQ(frm.imgMapa2->size(), QSize(667, 632));
        EXPECT_EQ(frm.pnlMapas->size(), QSize(667, 632));
        EXPECT_FLOAT_EQ(frm.mapScale(), 633.0f / 667.0f);
        QTest::keyClick(&frm, Qt::Key_M); // show and pin the menu
        QTest::keyClick(&frm, Qt::Key_Escape);
    }
    const std::string record = storedRecord(db);
    EXPECT_EQ(record.substr(0, 4), "NNSN");
    EXPECT_EQ(record.substr(36), "000209050110");
    platform::msgbox::Recorder boxes;
    TfrmMapa again(db.folder());
    again.setGeometry(0, 0, 1280, 800);
    again.show();
    (void)QTest::qWaitForWindowExposed(&again);
    EXPECT_EQ(again.sizeSteps(), 2);
    EXPECT_EQ(again.imgMapa1->size(), QSize(667, 632));
    EXPECT_FALSE(again.layoutLocked());
    EXPECT_TRUE(again.spdLock->isPressed());
    EXPECT_FALSE(again.imgMover3->isHidden());
    EXPECT_FALSE(again.cmdSetaBaixo->isHidden());
    EXPECT_TRUE(again.menuPinned());
    EXPECT_FALSE(again.pnlMenu2->isHidden());
}

TEST(Options, StoredPositionsOutsideTheScreenKeepTheFormPosition) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    char record[64];
    std::snprintf(record, sizeof record, "SNNS0010002000300040%04d005000600070-003", screen.width() + 1);
    Screen s(withRecord(record));
    EXPECT_TRUE(s.frm->clickMode());
    EXPECT_TRUE(s.frm->spdClicavel->isPressed());
    EXPECT_TRUE(s.frm->sumMode());
    EXPECT_TRUE(s.frm->spdSomar->isPressed());
    EXPECT_EQ(s.frm->pnlRegioes->pos(), QPoint(10, 20));
    EXPECT_EQ(s.frm->pnlDados2->pos(), QPoint(30, 40));
    EXPECT_EQ(s.frm->pnlBarras->pos(), QPoint(50, 110)); // left past the screen: form position
    EXPECT_EQ(s.frm->pnlMapas->pos(), QPoint(60, 70));
    EXPECT_EQ(s.frm->sizeSteps(), -3);
    EXPECT_EQ(s.frm->imgMapa1->size(), QSize(633 - 51, 600 - 48));
}

// Enlarged by 28 steps on a large screen, then started in a 1024 x 768 window: the
// map is reduced to 7 steps (897 + 7 x 17 = 1016 wide, 622 + 7 x 16 = 734 high), so
// the whole of Brazil is on the screen; the record changes only when the user leaves.
TEST(Options, AnEnlargedMapSavedOnALargerScreenFitsTheWindowAtStart) {
    const std::string record = "NSNN013003900050050000500110026400220028";
    testsupport::DbCopy db;
    db.exec(withRecord(record));
    platform::msgbox::Recorder boxes;
    TfrmMapa frm(db.folder());
    frm.setGeometry(0, 0, 1024, 768);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    EXPECT_EQ(frm.sizeSteps(), 7);
    EXPECT_EQ(frm.pnlMapas->geometry(), QRect(264, 22, 633 + 7 * 17, 600 + 7 * 16));
    EXPECT_TRUE(frm.rect().contains(frm.pnlMapas->geometry()));
    EXPECT_EQ(storedRecord(db), record);
    QTest::keyClick(&frm, Qt::Key_Escape);
    EXPECT_EQ(storedRecord(db).substr(36), "000709050110");
    EXPECT_TRUE(boxes.shown().empty());
}

// A compositor may give the maximised window its size only after showing it (weston's
// panel takes 32 of 768 rows). Saved at 10 steps, the map at (264, 22) fits a height
// of 768 with (768 - 622) / 16 = 9 steps, of 736 with 7, of 700 with 4, and in 900
// takes its 10 again;
// once the user sizes the map, a change of the window's size leaves it alone.
TEST(Options, TheSavedMapFitsTheWindowEachTimeItsSizeChangesUntilTheUserSizesIt) {
    testsupport::DbCopy db;
    db.exec(withRecord("NSNN013003900050050000500110026400220010"));
    platform::msgbox::Recorder boxes;
    TfrmMapa frm(db.folder());
    frm.setGeometry(0, 0, 1366, 768);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    EXPECT_EQ(frm.sizeSteps(), 9);
    struct Step {
        int height;
        int steps;
    };
    for (const Step& st : {Step{736, 7}, Step{900, 10}, Step{700, 4}, Step{1200, 10}}) {
        frm.resize(1366, st.height);
        EXPECT_EQ(frm.sizeSteps(), st.steps) << st.height;
        EXPECT_TRUE(frm.rect().contains(frm.pnlMapas->geometry())) << st.height;
    }
    frm.resize(1366, 736);
    ASSERT_EQ(frm.sizeSteps(), 7);
    QTest::keyClick(&frm, Qt::Key_3);
    QTest::mouseClick(frm.cmdSetaBaixo, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(frm.sizeSteps(), 6);
    frm.resize(1366, 900);
    EXPECT_EQ(frm.sizeSteps(), 6);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(Options, ASaveThatFailsShowsTheErrorKeepsTheOldRecordAndTheProgramStaysOpen) {
    Screen s(withRecord("SSNN01300390005005000050011002640022-001"));
    {
        // Another program holds the database's write lock while the user leaves.
        testsupport::RawSql other(s.db.path());
        other.exec("BEGIN EXCLUSIVE; update CONSTANTE set valor=valor;");
        QTest::keyClick(s.frm.get(), Qt::Key_Escape);
        other.exec("ROLLBACK;");
    }
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.contains("em uso por outro programa"))
        << s.boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(s.frm->isVisible());
    EXPECT_EQ(storedRecord(s.db), "SSNN01300390005005000050011002640022-001");
    // The handle is usable again: once the way is clear, the next Esc saves (click
    // mode switched off first, so the new record differs from the old one).
    QTest::keyClick(s.frm.get(), Qt::Key_2);
    QTest::keyClick(s.frm.get(), Qt::Key_Escape);
    EXPECT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(storedRecord(s.db), "NSNN01300390005005000050011002640022-00109050110");
}

TEST(Options, EscInPartialModeTouchesNothing) {
    Screen s({}, false);
    s.boxes.clear();
    QTest::keyClick(s.frm.get(), Qt::Key_Escape);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(s.db.path())));
}

TEST(Layout, HandlesDragPanelsOnlyWhileUnlocked) {
    Screen s;
    TfrmMapa& f = *s.frm;
    // Locked: the handles are hidden and pressing on a panel moves nothing.
    EXPECT_TRUE(f.imgMover3->isHidden());
    QTest::mousePress(f.pnlBarras, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(f.pnlBarras, {55, 45});
    QTest::mouseRelease(f.pnlBarras, Qt::LeftButton, {}, {55, 45});
    EXPECT_EQ(f.pnlBarras->pos(), QPoint(50, 110));

    clickButton(s, f.spdLock);
    EXPECT_FALSE(f.layoutLocked());
    EXPECT_TRUE(f.spdLock->isPressed());
    ASSERT_TRUE(f.imgMover3->isVisible());
    QTest::mousePress(f.imgMover3, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(f.imgMover3, {60, 40});
    QTest::mouseRelease(f.imgMover3, Qt::LeftButton, {}, {60, 40});
    EXPECT_EQ(f.pnlBarras->pos(), QPoint(100, 140));

    // The map's handle: the map goes beneath the other panels.
    QTest::mousePress(f.imgMover4, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(f.imgMover4, {-195, 105});
    QTest::mouseRelease(f.imgMover4, Qt::LeftButton, {}, {-195, 105});
    EXPECT_EQ(f.pnlMapas->pos(), QPoint(64, 122));
    const QObjectList& order = f.children();
    EXPECT_LT(order.indexOf(f.pnlMapas), order.indexOf(f.pnlBarras));
    EXPECT_LT(order.indexOf(f.Panel1), order.indexOf(f.pnlMapas));

    clickButton(s, f.cmdPosicoesDefault);
    EXPECT_EQ(f.pnlMapas->pos(), QPoint(280, 30));
    EXPECT_EQ(f.pnlBarras->pos(), QPoint(50, 110));
    EXPECT_EQ(f.pnlRegioes->pos(), QPoint(129, 390));
    EXPECT_EQ(f.pnlDados2->pos(), QPoint(50, 500));
}

TEST(Layout, DefaultLayoutUndoesTheSizeSteps) {
    Screen s;
    QTest::keyClick(s.frm.get(), Qt::Key_3);
    QTest::mouseClick(s.frm->cmdSetaCima, Qt::LeftButton, {}, {5, 5});
    QTest::mouseClick(s.frm->cmdSetaCima, Qt::LeftButton, {}, {5, 5});
    s.frm->defaultLayout();
    EXPECT_EQ(s.frm->imgMapa1->size(), QSize(633, 600));
    EXPECT_EQ(s.frm->sizeSteps(), 0);
    EXPECT_FLOAT_EQ(s.frm->mapScale(), 1.0f);
    EXPECT_FALSE(s.frm->layoutLocked()); // the default layout leaves the lock alone
}

// Drags the map by its handle so that its top-left corner lands on `to`.
void dragMapTo(TfrmMapa& f, QPoint to) {
    const QPoint grip(5, 5), delta = to - f.pnlMapas->pos();
    QTest::mousePress(f.imgMover4, Qt::LeftButton, {}, grip);
    QTest::mouseMove(f.imgMover4, grip + delta);
    QTest::mouseRelease(f.imgMover4, Qt::LeftButton, {}, grip + delta);
    ASSERT_EQ(f.pnlMapas->pos(), to);
}

// lblFTP only carries the border colour: a map moved over its place is picked there.
TEST(Layout, TheMapMovedOverTheBorderColourLabelIsPickedThere) {
    Screen s;
    TfrmMapa& f = *s.frm;
    QTest::keyClick(&f, Qt::Key_3);
    const QPoint place = f.lblFTP->geometry().center();
    const int sp = 21;
    dragMapTo(f, place - s.displayedPoint(f.unitTable().ref[sp]));
    EXPECT_EQ(f.childAt(place), f.imgMapa1);
    QTest::mouseMove(&f, place);
    EXPECT_EQ(f.highlightedUnit(), sp);
}

// The menu strip is an opaque black panel: a map moved beneath it does not show through.
TEST(Layout, TheMenuStripHidesTheMapBeneathIt) {
    Screen s;
    TfrmMapa& f = *s.frm;
    QTest::keyClick(&f, Qt::Key_3);
    const QPoint inStrip(30, 300); // below the strip's picture
    const QPoint ac = f.unitTable().ref[3];
    ASSERT_NE(f.displayedMap().pixel(ac) & 0xFFFFFF, 0u);
    dragMapTo(f, inStrip - s.displayedPoint(ac));
    EXPECT_EQ(f.grab().toImage().pixel(inStrip) & 0xFFFFFF, 0u);
}

// A size-step count read from an old record (999 steps would make a map of
// 17 616 x 16 584) comes back fitted to the window at start: 1280 x 800 with the map
// at (264, 22) takes min((1280 - 897) / 17, (800 - 622) / 16) = min(22, 11) = 11 steps.
// Enlarged by the user, the map stops at twice the screen; a click beyond changes nothing.
TEST(Layout, TheMapNeverGrowsBeyondTwiceTheScreen) {
    std::string record = kFormRecord;
    record.replace(36, 4, "0999");
    Screen s(withRecord(record));
    TfrmMapa& f = *s.frm;
    EXPECT_EQ(f.sizeSteps(), 11);
    EXPECT_EQ(f.imgMapa1->size(), QSize(633 + 17 * 11, 600 + 16 * 11));
    f.sizeStep(999);
    const QSize screen = f.screen()->size();
    const QSize map = f.imgMapa1->size();
    EXPECT_LE(map.width(), 2 * screen.width());
    EXPECT_LE(map.height(), 2 * screen.height());
    EXPECT_TRUE(map.width() + 17 > 2 * screen.width() || map.height() + 16 > 2 * screen.height())
        << "the largest map within the bound";
    EXPECT_EQ(map, QSize(633 + 17 * f.sizeSteps(), 600 + 16 * f.sizeSteps()));
    QTest::keyClick(&f, Qt::Key_3);
    s.pickSlot(21);
    const QImage shown = f.displayedMap();
    QTest::mouseClick(f.cmdSetaCima, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(f.imgMapa1->size(), map);
    EXPECT_EQ(f.highlightedUnit(), 21) << "the selection stays";
    EXPECT_EQ(f.displayedMap(), shown) << "the map is not drawn again";
    QTest::mouseClick(f.cmdSetaBaixo, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(f.imgMapa1->size(), map - QSize(17, 16));
}

// At the smallest size, and fitted already, the arrow and the fit key change nothing.
TEST(Layout, AStepThatChangesNothingKeepsTheMapAndTheSelection) {
    Screen s;
    TfrmMapa& f = *s.frm;
    QTest::keyClick(&f, Qt::Key_3); // unlock
    f.sizeStep(-31);
    s.pickSlot(21);
    const QImage shown = f.displayedMap();
    QTest::mouseClick(f.cmdSetaBaixo, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(f.sizeSteps(), -31);
    EXPECT_EQ(f.highlightedUnit(), 21);
    EXPECT_EQ(f.displayedMap(), shown);

    QTest::keyClick(&f, Qt::Key_0); // fit: 11 steps in 1280 x 800
    ASSERT_EQ(f.sizeSteps(), 11);
    s.pickSlot(21);
    const QImage fitted = f.displayedMap();
    QTest::keyClick(&f, Qt::Key_0);
    EXPECT_EQ(f.highlightedUnit(), 21);
    EXPECT_EQ(f.displayedMap(), fitted);
}

// An enlarged map saved on a larger screen is drawn once at start, at the size
// that fits the screen the window is about to cover: the tests' screen, 800 x 800,
// leaves min((800 - 264 - 633) / 17, (800 - 22 - 600) / 16) = min(-5.7, 11.1), so 0
// steps with the map at (264, 22). Showing the window in 1280 x 800 gives it 11
// steps, and a window of 3000 x 2000 (room for 123 x 86 steps) the most the screen
// allows, twice its size: min((1600 - 633) / 17, (1600 - 600) / 16) = min(56, 62).
TEST(Layout, AnEnlargedMapIsFittedBeforeItIsDrawn) {
    std::string record = kFormRecord;
    record.replace(36, 4, "0362");
    testsupport::DbCopy db;
    db.exec(withRecord(record));
    platform::msgbox::Recorder boxes;
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 800));
    TfrmMapa f(db.folder());
    EXPECT_EQ(f.sizeSteps(), 0);
    EXPECT_EQ(f.displayedMap().size(), QSize(633, 600));
    f.setGeometry(0, 0, 1280, 800);
    f.show();
    (void)QTest::qWaitForWindowExposed(&f);
    EXPECT_EQ(f.sizeSteps(), 11);
    f.resize(3000, 2000);
    QApplication::processEvents();
    EXPECT_EQ(f.sizeSteps(), 56);
}

TEST(Layout, SizeStepsStopBeforeTheMapVanishes) {
    Screen s;
    s.frm->sizeStep(-100);
    EXPECT_EQ(s.frm->sizeSteps(), -31);
    EXPECT_EQ(s.frm->imgMapa1->width(), 633 - 31 * 17);
}

TEST(Menu, OpensFromTheStripAndClosesOverTheBackgroundAndTheBars) {
    Screen s;
    TfrmMapa& f = *s.frm;
    s.pickSlot(21); // shows the data panel
    EXPECT_TRUE(f.pnlMenu2->isHidden());
    QTest::mouseMove(f.imgMenu, {5, 5}); // a picture inside the strip is not the strip
    EXPECT_TRUE(f.pnlMenu2->isHidden());
    openMenu(s);
    EXPECT_TRUE(f.pnlMenu2->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(f.imgMapa1), static_cast<QWidget*>(f.pnlRegioes),
                       static_cast<QWidget*>(f.imgDados)}) {
        QTest::mouseMove(w, {3, 3});
        EXPECT_TRUE(f.pnlMenu2->isVisible()) << w->objectName().toStdString();
    }
    QTest::mouseMove(f.pnlBarras, {5, 5});
    EXPECT_TRUE(f.pnlMenu2->isHidden());
    openMenu(s);
    QTest::mouseMove(f.imgTitulo, {100, 5}); // the title picture is not the background
    EXPECT_TRUE(f.pnlMenu2->isVisible());
    QTest::mouseMove(&f, {1200, 780});
    EXPECT_TRUE(f.pnlMenu2->isHidden());

    // Pinned, the background leaves it open.
    clickButton(s, f.spdMenuFixo);
    EXPECT_TRUE(f.menuPinned());
    QTest::mouseMove(&f, {1200, 780});
    EXPECT_TRUE(f.pnlMenu2->isVisible());
}

TEST(Menu, MTogglesAndPinsWithoutPressingTheButton) {
    Screen s;
    TfrmMapa& f = *s.frm;
    QTest::keyClick(&f, Qt::Key_M);
    EXPECT_TRUE(f.pnlMenu2->isVisible());
    EXPECT_TRUE(f.menuPinned());
    EXPECT_FALSE(f.spdMenuFixo->isPressed());
    QTest::mouseClick(f.spdMenuFixo, Qt::LeftButton, {}, {10, 10});
    EXPECT_FALSE(f.menuPinned());
    EXPECT_TRUE(f.spdMenuFixo->isPressed());
    QTest::keyClick(&f, Qt::Key_M, Qt::ShiftModifier);
    EXPECT_TRUE(f.pnlMenu2->isHidden());
    EXPECT_FALSE(f.menuPinned());
}

TEST(Keys, DigitsTwiceRestoreTheirFlagsAndButtons) {
    Screen s;
    TfrmMapa& f = *s.frm;
    struct Case {
        Qt::Key key;
        ImageButton* button;
        bool (TfrmMapa::*flag)() const;
    };
    const Case cases[] = {{Qt::Key_1, f.spdSomar, &TfrmMapa::sumMode},
                          {Qt::Key_2, f.spdClicavel, &TfrmMapa::clickMode},
                          {Qt::Key_3, f.spdLock, &TfrmMapa::layoutLocked}};
    for (const Case& c : cases) {
        const bool flag = (f.*c.flag)();
        const bool pressed = c.button->isPressed();
        QTest::keyClick(&f, c.key);
        EXPECT_NE((f.*c.flag)(), flag) << c.key;
        EXPECT_NE(c.button->isPressed(), pressed) << c.key;
        QTest::keyClick(&f, c.key);
        EXPECT_EQ((f.*c.flag)(), flag) << c.key;
        EXPECT_EQ(c.button->isPressed(), pressed) << c.key;
        // The keypad's digits do nothing.
        QTest::keyClick(&f, c.key, Qt::KeypadModifier);
        EXPECT_EQ((f.*c.flag)(), flag) << c.key;
    }
}

// Keys go by the key pressed: Shift+1 on an X11 keyboard arrives as "!" with the
// scan code of the key 1 and still switches sum mode.
TEST(Keys, DigitKeysWithShiftActAsTheDigit) {
    Screen s;
    TfrmMapa& f = *s.frm;
    struct Case {
        Qt::Key key;
        const char* text;
        unsigned scanCode;
        bool (TfrmMapa::*flag)() const;
    };
    const Case cases[] = {{Qt::Key_Exclam, "!", 10, &TfrmMapa::sumMode},
                          {Qt::Key_At, "@", 11, &TfrmMapa::clickMode},
                          {Qt::Key_NumberSign, "#", 12, &TfrmMapa::layoutLocked}};
    for (const Case& c : cases) {
        const bool before = (f.*c.flag)();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ShiftModifier, c.scanCode, 0, 0,
                        QString::fromLatin1(c.text));
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &f, &press);
        EXPECT_NE((f.*c.flag)(), before) << c.text;
    }
    // Keypad digits stay inert, whatever their scan code.
    const bool sum = f.sumMode();
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, 87, 0, 0, QStringLiteral("1"));
    QApplication::sendEvent(&f, &keypad);
    EXPECT_EQ(f.sumMode(), sum);
}

TEST(Keys, MainRowPlacesByScanCode) {
    const std::pair<unsigned, int> cases[] = {
        {10, Qt::Key_1}, {14, Qt::Key_5}, {18, Qt::Key_9}, {19, Qt::Key_0}, {9, 0}, {20, 0}, {0, 0}, {87, 0}};
    for (const auto& [code, key] : cases)
        EXPECT_EQ(platform::keys::mainRowDigit(code), key) << code;
}

TEST(Keys, LResetsTheSelectionInEitherCase) {
    Screen s;
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        s.pickSlot(21);
        ASSERT_EQ(s.frm->highlightedUnit(), 21);
        QTest::keyClick(s.frm.get(), Qt::Key_L, mods);
        EXPECT_EQ(s.frm->highlightedUnit(), 0);
        EXPECT_FALSE(s.frm->pnlDados2->isVisible());
    }
}

} // namespace
