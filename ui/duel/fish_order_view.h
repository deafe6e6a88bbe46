#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/form.h"
#include "processes/duel/fish_selection.h"
#include "ui/binders.h"
#include "ui/form_dialog.h"

class QShowEvent;
class QTableWidget;

namespace brenvale::ui {

// The fish order window `TFmBalikSiralama`: the order table (a narrow untitled rank column and
// "FISH CLASS"), the reset, up and down buttons at its right and "Prioritize fish with a
// license." below. Rows change only through the buttons; a row clicked becomes the focused row
// the buttons move. It opens 200 pixels right of and 150 pixels below `anchor`'s top-left
// corner (the main window).
class FishOrderDialog final : public FormDialog {
public:
    FishOrderDialog(forms::Form& window, processes::FishOrder& order, const Dispatch& dispatch,
                    QWidget* anchor);

    [[nodiscard]] QTableWidget& grid() { return *grid_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refill();

    processes::FishOrder& order_;
    QTableWidget* grid_ = nullptr;
    QPointer<QWidget> anchor_;
};

}  // namespace brenvale::ui
