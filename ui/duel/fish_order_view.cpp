#include "ui/duel/fish_order_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brenvale::ui {

FishOrderDialog::FishOrderDialog(forms::Form& window, processes::FishOrder& order,
                                 const Dispatch& dispatch, QWidget* anchor)
    : FormDialog(window, dispatch, nullptr), order_(order), anchor_(anchor) {
    setWindowTitle(qs(window.caption()));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName(QStringLiteral("dxMemData1"));
    grid_->setHorizontalHeaderLabels({QString(), QStringLiteral("FISH CLASS")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSortingEnabled(false);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setSectionsMovable(false);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, 28);
    grid_->setFixedSize(200, 180);
    // A row clicked is the row the buttons move.
    processes::FishOrder* o = &order_;
    QObject::connect(grid_, &QTableWidget::currentCellChanged, this, [o, dispatch](int r) {
        if (r >= 0) dispatch([o, r] { o->focusRow(r); });
    });
    row->addWidget(grid_);
    auto* buttons = new QVBoxLayout;
    for (const char* name : {"cxButton2", "cxButton1", "cxButton18"})
        if (QWidget* b = makeBoundWidget(window.get(name), dispatch, this)) buttons->addWidget(b);
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row);
    if (QWidget* box = makeBoundWidget(window.get("cxCheckBox1"), dispatch, this))
        layout->addWidget(box);

    QPointer<FishOrderDialog> guard(this);
    order_.changed.connect([guard] {
        if (guard) guard->refill();
    });
    refill();
    adjustSize();
}

void FishOrderDialog::refill() {
    const forms::Table& t = order_.dxMemData1();
    const QSignalBlocker block(grid_);
    grid_->setRowCount(static_cast<int>(t.recordCount()));
    for (std::size_t r = 0; r < t.recordCount(); ++r) {
        const int at = static_cast<int>(r);
        for (const auto& [column, field] : {std::pair{0, "Sira"}, std::pair{1, "BalikSinifi"}}) {
            auto* item = new QTableWidgetItem(qs(t.displayText(r, field)));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            grid_->setItem(at, column, item);
        }
    }
    if (order_.focusedRow() >= 0)
        grid_->setCurrentCell(order_.focusedRow(), 1);
    else
        grid_->clearSelection();
}

void FishOrderDialog::showEvent(QShowEvent* e) {
    if (anchor_) move(anchor_->pos() + QPoint(200, 150));
    FormDialog::showEvent(e);
}

}  // namespace brenvale::ui
