// The modes beside the title and the map fitted by key: what keys 1 to 3 switch on
// is shown at once, never over the map or the panels, at every size of the map; while
// the layout is unlocked "+", "-" and "0" (Ajustar) size the map.
#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

#include "platform/widgets/ImageButton.h"
#include "tests/map/MapFixture.h"
#include "tests/support/RawSql.h"

using maptest::Screen;

namespace {

QLabel* modes(const Screen& s) {
    return s.frm->findChild<QLabel*>(QStringLiteral("lblModos"));
}

// The form as the user sees it.
QImage seen(const Screen& s) {
    return s.frm->grab().toImage();
}

TEST(Modes, KeysOneToThreeShowTheirModesBesideTheTitleAndNeverOverTheMap) {
    for (const int steps : {0, 10, -10}) {
        SCOPED_TRACE(steps);
        Screen s;
        s.frm->sizeStep(steps);
        QLabel* l = modes(s);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->isVisible());
        const QImage before = seen(s);
        QTest::keyClick(s.frm.get(), Qt::Key_1);
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->text(), QStringLiteral("Modo soma"));
        QTest::keyClick(s.frm.get(), Qt::Key_2);
        EXPECT_EQ(l->text(), QStringLiteral("Modo soma · Modo clique"));
        const QImage after = seen(s);
        // The strip beside the title changed; the map, the panels and the title did not.
        EXPECT_NE(before.copy(l->geometry()), after.copy(l->geometry()));
        const QWidget* const others[] = {s.frm->pnlMapas, s.frm->pnlBarras, s.frm->pnlRegioes, s.frm->Panel1};
        for (const QWidget* w : others) {
            const QRect shown = w->geometry().intersected(s.frm->rect());
            EXPECT_EQ(before.copy(shown), after.copy(shown)) << w->objectName().toStdString();
        }
        // The unlocked layout too; the label stays clear of the map and the panels.
        QTest::keyClick(s.frm.get(), Qt::Key_3);
        EXPECT_EQ(l->text(), QStringLiteral("Modo soma · Modo clique · Layout livre"));
        for (const QWidget* w : others)
            EXPECT_FALSE(l->geometry().intersects(w->geometry())) << w->objectName().toStdString();
        // Off again, one by one: gone when none is on.
        QTest::keyClick(s.frm.get(), Qt::Key_1);
        EXPECT_EQ(l->text(), QStringLiteral("Modo clique · Layout livre"));
        QTest::keyClick(s.frm.get(), Qt::Key_2);
        QTest::keyClick(s.frm.get(), Qt::Key_3);
        EXPECT_FALSE(l->isVisible());
    }
}

TEST(Modes, AModeBroughtBackFromTheLastRunIsShownAtStart) {
    Screen s(
        "insert into CONSTANTE (chave,valor) values ('OPCOES','SSNS01300390005005000050011002640022-001');");
    ASSERT_NE(modes(s), nullptr);
    EXPECT_TRUE(modes(s)->isVisible());
    EXPECT_EQ(modes(s)->text(), QStringLiteral("Modo soma · Modo clique"));
}

// Window 1280 x 800, map at (264, 22): the whole map fits at
// min((1280 - 264 - 633) / 17, (800 - 22 - 600) / 16) = min(22, 11) = 11 steps.
TEST(Fit, PlusMinusAndZeroSizeTheMapOnlyWhileTheLayoutIsUnlocked) {
    Screen s;
    TfrmMapa& f = *s.frm;
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int steps;
    };
    // Locked: nothing changes.
    for (const Step& k : {Step{Qt::Key_Plus, {}, 0}, Step{Qt::Key_Minus, {}, 0}, Step{Qt::Key_0, {}, 0}}) {
        QTest::keyClick(&f, k.key, k.mods);
        EXPECT_EQ(f.sizeSteps(), k.steps);
    }
    QTest::keyClick(&f, Qt::Key_3);
    const Step unlocked[] = {
        {Qt::Key_Plus, {}, 1},   {Qt::Key_Plus, Qt::KeypadModifier, 2},
        {Qt::Key_Minus, {}, 1},  {Qt::Key_Minus, Qt::KeypadModifier, 0},
        {Qt::Key_Minus, {}, -1}, {Qt::Key_0, {}, 11},
        {Qt::Key_Plus, {}, 12},  {Qt::Key_0, {}, 11},
    };
    for (const Step& k : unlocked) {
        QTest::keyClick(&f, k.key, k.mods);
        EXPECT_EQ(f.sizeSteps(), k.steps) << k.key;
    }
    EXPECT_TRUE(f.rect().contains(f.pnlMapas->geometry()));
    EXPECT_FALSE(f.rect().contains(f.pnlMapas->geometry().adjusted(0, 0, 17, 16)));
}

// A double click on either arrow fits the map; the record keeps it as any step.
TEST(Fit, ADoubleClickOnAnArrowFitsTheMapAndTheRecordKeepsIt) {
    for (const char* arrow : {"cmdSetaCima", "cmdSetaBaixo"}) {
        SCOPED_TRACE(arrow);
        Screen s;
        TfrmMapa& f = *s.frm;
        QTest::keyClick(&f, Qt::Key_3);
        f.sizeStep(-5);
        auto* b = f.findChild<ImageButton*>(QString::fromLatin1(arrow));
        ASSERT_NE(b, nullptr);
        QTest::mouseDClick(b, Qt::LeftButton, {}, {5, 5});
        EXPECT_EQ(f.sizeSteps(), 11);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(testsupport::valueSql(s.db.path(),
                                        "select substr(valor, 37, 4) from CONSTANTE where chave='OPCOES'"),
                  "0011");
    }
}

// A window smaller than the map at its form's size: Ajustar goes below step 0.
// (700 - 264 - 633) / 17 = -197 / 17 -> -12; (500 - 22 - 600) / 16 = -122 / 16 -> -8: -12.
TEST(Fit, InASmallWindowTheMapGoesBelowItsFormsSize) {
    Screen s;
    TfrmMapa& f = *s.frm;
    f.resize(700, 500);
    QTest::keyClick(&f, Qt::Key_3);
    QTest::keyClick(&f, Qt::Key_0);
    EXPECT_EQ(f.sizeSteps(), -12);
    EXPECT_TRUE(f.rect().contains(f.pnlMapas->geometry()));
}

} // namespace
