#include "analysis/screens/analysis_graph_support.h"

#include <QPushButton>

#include "analysis/analysis_state.h"
#include "analysis/quality_characteristic.h"
#include "core/experiment_record.h"
#include "core/screens/B01BackDrop.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

void FollowWindowState(int state, std::initializer_list<Form*> beneath) {
    for (Form* f : beneath)
        if (f && f->IsLoaded()) f->SetWindowState(state);
    B01BackDrop* backdrop = Forms::Find<B01BackDrop>();
    if (backdrop && backdrop->IsLoaded())
        backdrop->SetWindowState(state == vbMinimized ? vbMinimized : vbMaximized);
}

void LayOutGraphWindow(Form& f, ChartControl* chart, int rightTwips, const std::vector<QPushButton*>& buttons,
                       QWidget* rightPanel) {
    if (!chart || f.WindowState() == vbMinimized) return;
    const int w = f.width(), h = f.height();
    const int margin = TwipsToPixelsX(120);
    const int buttonH = TwipsToPixelsY(405);
    const int buttonsTop = h - buttonH - TwipsToPixelsY(150);
    const int right = TwipsToPixelsX(rightTwips);
    chart->setGeometry(margin, margin, w - 2 * margin - right, buttonsTop - margin - TwipsToPixelsY(120));
    if (rightPanel) rightPanel->move(w - right, margin);
    if (buttons.empty()) return;
    const int bw = TwipsToPixelsX(1200);
    const int n = static_cast<int>(buttons.size());
    const int room = w - 2 * margin;
    const int gap = n > 1 ? std::max(TwipsToPixelsX(60), (room - n * bw) / (n - 1)) : 0;
    int x = margin;
    for (QPushButton* b : buttons) {
        b->setGeometry(x, buttonsTop, bw, buttonH);
        x += bw + std::min(gap, TwipsToPixelsX(600));
    }
}

QString AnalysisDataTypeCaption() {
    return QString::fromStdString(AnalysisDataLabel(Rec.DataType, static_cast<int16_t>(Rec.DCDataType)));
}

QString AnalysisQCCaption() {
    return QString::fromStdString(AnalysisQCLabel(Rec.QCType, Ana.NominalSNTypeShown));
}

}  // namespace kv
