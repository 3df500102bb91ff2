// The vote-list screen from the map screen's menu: button and key 4 show it
// modally, the menu closes unless pinned, and each showing starts empty.
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/widgets/FileDialog.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/StringGrid.h"
#include "tests/map/MapFixture.h"
#include "votes/TfrmUrna.h"

namespace {

using testsupport::control;

// A key as the user presses it: to the focused control of the screen.
void press(TfrmUrna& urna, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == &urna ? f : &urna, k, mods);
}

struct Seen {
    bool shown = false, modal = false, menuHidden = false, closedByEsc = false;
    int rows = 0;
    QString label;
};

// Opens the screen with `open`; while it is up, notes what is seen and closes it with Esc.
Seen whileShown(maptest::Screen& s, TfrmUrna& urna, const std::function<void()>& open,
                const std::function<void()>& inside = {}) {
    Seen seen;
    QTimer::singleShot(0, &urna, [&] {
        seen.shown = urna.isVisible();
        seen.modal = QApplication::activeModalWidget() == &urna;
        seen.menuHidden = control<QFrame>(s.frm.get(), "pnlMenu2")->isHidden();
        seen.rows = control<StringGrid>(&urna, "grdUrna")->rowCount();
        seen.label = control<QLabel>(&urna, "lblNomeArquivo")->text();
        if (inside) inside();
        press(urna, Qt::Key_Escape);
        seen.closedByEsc = !urna.isVisible();
        if (!seen.closedByEsc) urna.done(QDialog::Rejected); // never leave the test waiting
    });
    open();
    EXPECT_TRUE(seen.closedByEsc);
    return seen;
}

TEST(UrnaMenu, TheButtonAndKey4ShowTheScreenModally) {
    maptest::Screen s;
    TfrmUrna urna(s.frm->database(), s.frm->databaseAvailable(), s.frm.get());
    urna.newEntryPauseMs = 0;
    s.frm->setScreens(nullptr, &urna);
    QAbstractButton* spdUrna = control<QAbstractButton>(s.frm.get(), "spdUrna");
    EXPECT_TRUE(spdUrna->isEnabled());

    QTest::mouseMove(control<QFrame>(s.frm.get(), "pnlMenu1"), {3, 3});
    ASSERT_TRUE(spdUrna->isVisible());
    platform::filedialog::Answerer dialogs;
    const Seen first = whileShown(
        s, urna,
        [&] {
            QTest::mouseClick(spdUrna, Qt::LeftButton, {}, {10, 10});
        },
        [&] {
            EXPECT_GT(control<QComboBox>(&urna, "cmbCargo")->count(),
                      0); // read through the map screen's handle
            // Some work that is not saved: a new entry with a name.
            press(urna, Qt::Key_N, Qt::AltModifier);
            auto* txtNome = control<QLineEdit>(&urna, "txtNome");
            txtNome->setFocus();
            QTest::keyClicks(txtNome, QStringLiteral("Ana"));
            press(urna, Qt::Key_O, Qt::AltModifier);
            s.boxes.queueAnswer(false); // do not save on closing
        });
    EXPECT_TRUE(first.shown);
    EXPECT_TRUE(first.modal);
    EXPECT_TRUE(first.menuHidden); // the menu close rule ran first
    EXPECT_FALSE(urna.isVisible());

    // Key 4 shows it again, reset: an empty row and no list name. The save button keeps
    // its state from the last showing, so closing asks again.
    s.boxes.queueAnswer(false);
    const Seen second = whileShown(s, urna, [&] { QTest::keyClick(s.frm.get(), Qt::Key_4); });
    EXPECT_TRUE(second.shown);
    EXPECT_TRUE(second.modal);
    EXPECT_EQ(second.rows, 2);
    EXPECT_EQ(second.label, QStringLiteral("Nome Lista: "));

    // The keypad's 4 does nothing; with the menu pinned it stays open behind the screen.
    QTest::keyClick(s.frm.get(), Qt::Key_4, Qt::KeypadModifier);
    EXPECT_FALSE(urna.isVisible());
    QTest::keyClick(s.frm.get(), Qt::Key_M); // shows and pins the menu
    s.boxes.queueAnswer(false);
    const Seen pinned = whileShown(s, urna, [&] {
        QTest::mouseClick(spdUrna, Qt::LeftButton, {}, {10, 10});
    });
    EXPECT_TRUE(pinned.shown);
    EXPECT_FALSE(pinned.menuHidden);
    ASSERT_EQ(s.boxes.shown().size(), 3u);
    for (const auto& box : s.boxes.shown())
        EXPECT_EQ(box.text, QStringLiteral("Dados foram atualizados. Deseja salvar ?"));
}

// Over the map screen, as the program shows it, a long list's scroll bar is seen:
// light pixels where it stands, not the colours of the grid or the screen.
TEST(UrnaMenu, ALongListsScrollBarIsSeenOverTheMapScreen) {
    maptest::Screen s;
    TfrmUrna urna(s.frm->database(), s.frm->databaseAvailable(), s.frm.get());
    s.frm->setScreens(nullptr, &urna);
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("lista.txt"));
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 48; ++i)
            f.write(QByteArray("2000") + QByteArray(30, ' ') + "S" + QByteArray(80 + 60 + 500, ' '));
    }
    platform::filedialog::Answerer dialogs;
    dialogs.queue(list);
    int light = -1, area = 0;
    whileShown(
        s, urna, [&] { QTest::keyClick(s.frm.get(), Qt::Key_4); },
        [&] {
            QTest::mouseClick(control<QAbstractButton>(&urna, "cmdAbrir"), Qt::LeftButton, {}, {10, 10});
            QCoreApplication::processEvents();
            QScrollBar* bar = control<StringGrid>(&urna, "grdUrna")->verticalScrollBar();
            if (!bar->isVisible()) return;
            const QImage shot = urna.grab().toImage();
            const QRect at(bar->mapTo(&urna, QPoint(0, 0)), bar->size());
            area = at.width() * at.height();
            light = 0;
            for (int y = at.top(); y <= at.bottom(); ++y)
                for (int x = at.left(); x <= at.right(); ++x)
                    light += qGray(shot.pixel(x, y)) > 150;
        });
    ASSERT_GE(light, 0) << "no scroll bar";
    EXPECT_GT(light, area / 4);
}

} // namespace
