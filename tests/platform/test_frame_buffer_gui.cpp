// Memory made present in one request keeps its contents, and a window's frame
// buffer is sized and present from its show event on, before its first frame.
#include <QBackingStore>
#include <QPainter>
#include <QShowEvent>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include "platform/Memory.h"
#include "platform/widgets/FrameBuffer.h"
#include "tests/support/Pages.h"

namespace {

using testsupport::pages::systemPopulates;

// A window that looks at its frame buffer in its show event, with or without preparing it.
class Probe : public QWidget {
public:
    explicit Probe(bool prepare) : m_prepare(prepare) {}
    QSize storeSizeAtShow;
    std::size_t pages = 0, present = 0;
    bool paintedBeforeShow = false;
    bool painted = false;

protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        paintedBeforeShow = painted;
        if (m_prepare) platform::framebuffer::prepare(*this);
        storeSizeAtShow = backingStore() ? backingStore()->size() : QSize();
        if (backingStore())
            if (const auto* img = dynamic_cast<const QImage*>(backingStore()->paintDevice()); img && !img->isNull()) {
                const auto held = testsupport::pages::of(img->constBits(), std::size_t(img->sizeInBytes()));
                pages = held.pages;
                present = held.present;
            }
    }
    void paintEvent(QPaintEvent*) override {
        painted = true;
        QPainter(this).fillRect(rect(), QColor(200, 30, 40));
    }

private:
    bool m_prepare;
};

} // namespace

TEST(Populate, MakesEveryPagePresentAndKeepsTheContents) {
    if (!systemPopulates()) GTEST_SKIP() << "this system makes pages present one fault at a time";
    const std::size_t kPage = testsupport::pages::size();
    const std::size_t size = 64 * kPage;
    auto* block = static_cast<unsigned char*>(
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(block, MAP_FAILED);
    // A pattern on one page written before; every other page still untouched.
    std::memset(block + 5 * kPage + 10, 0xA5, 300);
    ASSERT_EQ(testsupport::pages::of(block, size).present, 1u);

    // A range that starts and ends inside pages: those pages count as well.
    platform::memory::populate(block + 100, size - 300);
    EXPECT_EQ(testsupport::pages::of(block, size).present, 64u);
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char want = (i >= 5 * kPage + 10 && i < 5 * kPage + 310) ? 0xA5 : 0;
        ASSERT_EQ(block[i], want) << "byte " << i;
    }
    munmap(block, size);

    // Nothing to do, and memory that is not there: no harm.
    platform::memory::populate(nullptr, 100);
    platform::memory::populate(block, 0);
}

TEST(FrameBuffer, IsSizedAndPresentBeforeTheFirstFrame) {
    if (!systemPopulates()) GTEST_SKIP() << "this system makes pages present one fault at a time";
    for (const bool prepare : {false, true}) {
        SCOPED_TRACE(prepare ? "prepared" : "left to the toolkit");
        Probe w(prepare);
        w.setWindowFlags(Qt::FramelessWindowHint);
        w.resize(433, 311);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_FALSE(w.paintedBeforeShow);
        if (prepare) {
            EXPECT_EQ(w.storeSizeAtShow, QSize(433, 311));
            ASSERT_GT(w.pages, 0u);
            EXPECT_EQ(w.present, w.pages);
        } else {
            // Without it the buffer takes its size only at the first frame.
            EXPECT_NE(w.storeSizeAtShow, QSize(433, 311));
        }
        // The first frame is what the window paints, whole.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.painted; }));
        const QImage shown = w.grab().toImage();
        ASSERT_EQ(shown.size(), QSize(433, 311));
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(200, 30, 40));
        EXPECT_EQ(shown.pixelColor(432, 310), QColor(200, 30, 40));
    }
}

TEST(FrameBuffer, LeavesAControlInsideAWindowAlone) {
    QWidget top;
    auto* child = new QWidget(&top);
    top.resize(200, 100);
    child->resize(50, 50);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    platform::framebuffer::prepare(*child);
    EXPECT_EQ(top.backingStore()->size(), QSize(200, 100));
}
