#pragma once
// A grid of texts with one fixed header row, columns of given widths, rows of
// one height and one-pixel gaps between all cells, in which the owner draws every
// cell. One row is current; it scrolls into view whenever it changes.
//
// Rows are numbered from 0, the header; rows 1 and up scroll. Texts are stored
// as given (the owner decides their encoding and how they are drawn).

#include <QAbstractScrollArea>
#include <functional>
#include <string>
#include <vector>

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    void setColumnWidths(const std::vector<int>& widths);
    int columnCount() const { return static_cast<int>(m_widths.size()); }
    void setRowHeight(int h);
    int rowHeight() const { return m_rowHeight; }

    // Rows including the header; never fewer than 2. New rows start empty.
    int rowCount() const { return static_cast<int>(m_cells.size()); }
    void setRowCount(int n);

    const std::string& cell(int col, int row) const { return m_cells[row][col]; }
    void setCell(int col, int row, const std::string& text);
    const std::vector<std::string>& rowTexts(int row) const { return m_cells[row]; }

    // The current row (1 and up). Setting it scrolls it into view and emits clicked().
    int row() const { return m_row; }
    void setRow(int r);
    // Scrolls the current row into view, if it is not, without emitting anything
    // but scrolled().
    void showCurrentRow();
    // First scrolling row shown under the header.
    int topRow() const { return m_top; }

    // Rectangle of a cell in viewport coordinates; empty when the cell is not shown.
    QRect cellRect(int col, int row) const;

    using DrawCell = std::function<void(QPainter&, int col, int row, const QRect&)>;
    void setDrawCell(DrawCell draw) { m_draw = std::move(draw); }

Q_SIGNALS:
    // A click on a row, or the current row moved by the keys or by the program.
    void clicked();
    void doubleClicked();
    // The rows moved under the header (the wheel, the scroll bar or the program).
    void scrolled();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int pitch() const { return m_rowHeight + 1; }
    int fullRowsShown() const; // scrolling rows that fit whole under the header
    int rowAt(int y) const;    // 0 for the header, -1 outside the rows
    void scrollTo(int top);
    void updateScrollBar();

    std::vector<int> m_widths;
    int m_rowHeight = 18;
    std::vector<std::vector<std::string>> m_cells;
    int m_row = 1;
    int m_top = 1;
    DrawCell m_draw;
};
