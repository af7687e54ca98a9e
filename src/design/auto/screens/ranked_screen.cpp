#include "design/auto/screens/ranked_screen.h"

#include <QHeaderView>
#include <QPainter>

#include "core/experiment_record.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/paste_grid.h"

namespace kv {

void RankedScreen::BeginLoad() {
    Center();
    ButtonsPressed = 0;
}

void RankedScreen::LeaveByCancel() {
    ButtonsPressed = -1;
    Rec.WhichForm = cancelCode_;
    Unload();
}

void RankedScreen::Form_Unload(int& cancel) {
    (void)cancel;
    // Closing the window is the Cancel.
    if (ButtonsPressed == 0) {
        ButtonsPressed = -1;
        Rec.WhichForm = cancelCode_;
    }
}

void RankedScreen::Form_Paint(QPainter& p) { PaintRankedBackground(p, *this); }

void PaintRankedBackground(QPainter& p, const QWidget& form) {
    p.drawPixmap(form.rect(), Forms::Get<PictureForm>().Picture());
}

QLabel* RankedLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height) {
    QLabel* l = NewLabel(parent, name, text, left, top, width, height);
    l->setWordWrap(true);
    l->setStyleSheet("color: white;");
    return l;
}

void SetGridHeadings(PasteGrid& grid, const QStringList& headings, int firstRow) {
    grid.setHorizontalHeaderLabels(headings);
    QStringList rows;
    for (int r = 0; r < grid.Rows(); ++r) rows << QString::number(firstRow + r);
    grid.setVerticalHeaderLabels(rows);
}

}  // namespace kv
