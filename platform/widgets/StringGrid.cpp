/*
 * Lays the grid out in bands one pitch tall (the row height plus a one-pixel gap). Band 0 always
 * holds the header row, and band b holds row m_top + b - 1. The vertical bar's value is m_top
 * minus one: scrollTo and updateScrollBar set the bar, and scrollContentsBy reads it back into
 * m_top, so every scroll path ends there. Painting, rowAt and cellRect share this arithmetic, and
 * the owner's callback draws each cell that has a rectangle.
 */
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    // The bar keeps the desktop's own colours, every role set so that the owner's
    // colours (a black grid on a navy screen) never reach it and hide it.
    const QPalette desktop = QApplication::palette();
    QPalette bar = desktop;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        bar.setBrush(QPalette::ColorRole(role), desktop.brush(QPalette::ColorRole(role)));
    verticalScrollBar()->setPalette(bar);
    // Starts with the header and one scrolling row, the fewest rows setRowCount allows.
    m_cells.assign(2, {});
}

void StringGrid::setColumnWidths(const std::vector<int>& widths) {
    m_widths = widths;
    for (auto& r : m_cells)
        r.resize(m_widths.size());
    viewport()->update();
}

void StringGrid::setRowHeight(int h) {
    m_rowHeight = h;
    updateScrollBar();
    viewport()->update();
}

void StringGrid::setRowCount(int n) {
    n = std::max(n, 2);
    m_cells.resize(static_cast<std::size_t>(n), std::vector<std::string>(m_widths.size()));
    if (m_row >= n) m_row = n - 1;
    updateScrollBar();
    scrollTo(m_top);
    viewport()->update();
}

void StringGrid::setCell(int col, int row, const std::string& text) {
    m_cells[row][col] = text;
    viewport()->update();
}

void StringGrid::setRow(int r) {
    // The header can never be current: with 10 rows, setRow(15) gives 9 and setRow(0) gives 1.
    m_row = std::clamp(r, 1, rowCount() - 1);
    showCurrentRow();
    viewport()->update();
    Q_EMIT clicked();
}

void StringGrid::showCurrentRow() {
    if (m_row < m_top)
        scrollTo(m_row);
    else if (m_row >= m_top + std::max(fullRowsShown(), 1))
        scrollTo(m_row - std::max(fullRowsShown(), 1) + 1);
}

int StringGrid::fullRowsShown() const {
    // The header takes one pitch: a 100-pixel viewport at pitch 19 fits (100 - 19) / 19 = 4 whole
    // rows.
    return std::max(0, (viewport()->height() - pitch()) / pitch());
}

int StringGrid::rowAt(int y) const {
    if (y < 0) return -1;
    // Example: with pitch 19 and m_top 5, y 40 gives band 2 and so row 6.
    const int band = y / pitch();
    if (band == 0) return 0;
    const int r = m_top + band - 1;
    return r < rowCount() ? r : -1;
}

QRect StringGrid::cellRect(int col, int row) const {
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) return {};
    int y = 0;
    if (row > 0) {
        // A scrolling row above m_top, or one starting at or below the viewport's bottom, has no
        // rectangle.
        if (row < m_top) return {};
        y = (row - m_top + 1) * pitch();
        if (y >= viewport()->height()) return {};
    }
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += m_widths[c] + 1;
    return {x, y, m_widths[col], m_rowHeight};
}

void StringGrid::scrollTo(int top) {
    // With 20 rows and 4 fitting, the top is kept within 1 to 16, so the last row stays at the
    // bottom.
    const int maxTop = std::max(1, rowCount() - std::max(fullRowsShown(), 1));
    // The bar's move comes back through scrollContentsBy.
    verticalScrollBar()->setValue(std::clamp(top, 1, maxTop) - 1);
    viewport()->update();
}

void StringGrid::updateScrollBar() {
    const int shown = std::max(fullRowsShown(), 1);
    QScrollBar* bar = verticalScrollBar();
    // Unblocked: the scroll area shows the bar when its range grows beyond zero,
    // and a value cut by a smaller range moves the rows with it.
    bar->setRange(0, std::max(0, rowCount() - 1 - shown));
    bar->setPageStep(shown);
}

void StringGrid::scrollContentsBy(int, int) {
    // The bar's value, not the deltas, sets m_top.
    m_top = verticalScrollBar()->value() + 1;
    viewport()->update();
    Q_EMIT scrolled();
}

void StringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A new height changes how many rows fit, so the range and the top are redone.
    updateScrollBar();
    scrollTo(m_top);
}

void StringGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (!m_draw) return;
    const int h = viewport()->height();
    auto paintRow = [&](int r) {
        for (int c = 0; c < columnCount(); ++c) {
            const QRect rc = cellRect(c, r);
            if (rc.isEmpty()) continue;
            p.save();
            m_draw(p, c, r, rc);
            p.restore();
        }
    };
    paintRow(0);
    // Stops at the first row that starts at or past the bottom, as cellRect does.
    for (int r = m_top; r < rowCount() && (r - m_top + 1) * pitch() < h; ++r)
        paintRow(r);
}

void StringGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int r = rowAt(e->position().toPoint().y());
    if (r >= 1) setRow(r);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int r = rowAt(e->position().toPoint().y());
    if (r < 1) return;
    // A double click on the current row emits doubleClicked without clicked.
    if (r != m_row) setRow(r);
    Q_EMIT doubleClicked();
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
    const int page = std::max(fullRowsShown(), 1);
    int r = m_row;
    switch (e->key()) {
    case Qt::Key_Up:
        r -= 1;
        break;
    case Qt::Key_Down:
        r += 1;
        break;
    case Qt::Key_PageUp:
        r -= page;
        break;
    case Qt::Key_PageDown:
        r += page;
        break;
    case Qt::Key_Home:
        r = 1;
        break;
    case Qt::Key_End:
        r = rowCount() - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // setRow clamps the result, so PageUp from row 2 lands on row 1.
    setRow(r);
}
