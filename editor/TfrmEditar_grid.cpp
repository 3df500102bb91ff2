// The data editor: the grid, its loading, drawing and in-place editing.
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "editor/GridLoad.h"
#include "editor/TfrmEditar.h"
#include "platform/widgets/ImageButton.h"
#include "storage/Text.h"

namespace {

const QColor kSilver(192, 192, 192);
// The data cells' grey: 5.3 : 1 against white, so that even the text's smoothed
// edges stay above the usual measure of readable text (4.5 : 1); the lighter
// (128, 128, 128) gives only 3.95 : 1.
const QColor kGrey(108, 108, 108);

bool isFixed(int column, int row) {
    return row == 0 || column == 0;
}

// Paints the cell's background and lets the form draw its text; tells the form
// when the in-place editor takes a cell's text and when it hands it back.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TfrmEditar* form) : QStyledItemDelegate(form), m_form(form) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const bool fixed = isFixed(index.column(), index.row());
        const bool focused = !fixed && view && view->currentIndex() == index;
        p->fillRect(option.rect, fixed     ? kSilver
                                 : focused ? option.palette.color(QPalette::Highlight)
                                           : Qt::white);
        p->save();
        p->setClipRect(option.rect);
        p->setFont(option.font);
        m_form->grdUrnaDrawCell(index.column(), index.row(), option.rect, focused, *p);
        p->restore();
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        m_form->grdUrnaGetEditText(index.column(), index.row());
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        QStyledItemDelegate::setModelData(editor, model, index);
        m_form->grdUrnaSetEditText(index.column(), index.row(), index.data().toString());
    }

private:
    TfrmEditar* m_form;
};

} // namespace

void EditorGrid::commitOpenEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool EditorGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger == QAbstractItemView::AnyKeyPressed && event && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
    }
    return QTableWidget::edit(index, trigger, event);
}

void TfrmEditar::setUpGrid() {
    grdUrna->setItemDelegate(new CellDelegate(this));
    grdUrna->horizontalHeader()->hide();
    grdUrna->verticalHeader()->hide();
    grdUrna->horizontalHeader()->setMinimumSectionSize(0);
    grdUrna->verticalHeader()->setMinimumSectionSize(1);
    grdUrna->verticalHeader()->setDefaultSectionSize(18);
    grdUrna->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUrna->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdUrna->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
    grdUrna->setWordWrap(false);
    grdUrna->setGridStyle(Qt::SolidLine);
}

void TfrmEditar::CarregarGrade() {
    editor::Grid g{editor::headerRow()};
    // Whatever happens, the rows read so far are shown (a failing one partly).
    const auto show = [&] {
        grdUrna->setRowCount(std::max(2, static_cast<int>(g.size())));
        for (std::size_t r = 1; r < g.size(); ++r)
            for (int c = 0; c < editor::kColumns; ++c)
                setCell(c, static_cast<int>(r), g[r][c]);
        grdUrna->setCurrentCell(1, 1);
    };
    try {
        editor::loadGrid(m_db, g);
    } catch (...) {
        show();
        throw;
    }
    show();
    cmdImprimir->setEnabled(true);
}

void TfrmEditar::setCell(int column, int row, const std::string& text) {
    QTableWidgetItem* item = grdUrna->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // Fixed cells are neither selected, nor edited, nor reached by the keys.
        item->setFlags(isFixed(column, row) ? Qt::NoItemFlags
                                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        grdUrna->setItem(row, column, item);
    }
    item->setText(storage::text::toWidget(text));
}

std::string TfrmEditar::cell(int column, int row) const {
    const QTableWidgetItem* item = grdUrna->item(row, column);
    return item ? storage::text::fromWidget(item->text()) : std::string();
}

editor::Grid TfrmEditar::cells() {
    grdUrna->commitOpenEditor();
    editor::Grid g(static_cast<std::size_t>(grdUrna->rowCount()));
    for (int r = 0; r < grdUrna->rowCount(); ++r)
        for (int c = 0; c < editor::kColumns; ++c)
            g[static_cast<std::size_t>(r)][c] = cell(c, r);
    return g;
}

void TfrmEditar::grdUrnaDrawCell(int column, int row, const QRect& rect, bool focused, QPainter& p) {
    const QTableWidgetItem* item = grdUrna->item(row, column);
    const QString text = item ? item->text() : QString();
    const QFontMetrics fm(p.font());
    const int baseline = rect.top() + 2 + fm.ascent();
    if (isFixed(column, row)) {
        p.setPen(Qt::black);
        p.drawText(QPoint(rect.left() + 2, baseline), text);
        return;
    }
    // The focused cell lies on the selection colour: its text takes the colour
    // made to be read there.
    p.setPen(focused ? grdUrna->palette().color(QPalette::HighlightedText) : kGrey);
    if (column <= editor::kPib) {
        // Figures end exactly at the cell's right edge.
        p.drawText(QPoint(rect.left() + rect.width() - fm.horizontalAdvance(text), baseline), text);
    } else {
        p.drawText(QPoint(rect.left() + 2, baseline), text);
    }
}

void TfrmEditar::grdUrnaGetEditText(int, int) {
    cmdSalvar->setEnabled(true);
}

void TfrmEditar::grdUrnaSetEditText(int, int, const QString&) {}
