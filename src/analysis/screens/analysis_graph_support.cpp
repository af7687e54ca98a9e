/*
 * Builds and arranges the parts that graph windows have in common. A screen first makes its window
 * and chart with SetUpGraphWindow, and the chart gets its place only from LayOutGraphWindow, which
 * has to run again whenever the window's size changes. The captions are read from the shared
 * record and analysis at each call.
 */
#include "analysis/screens/analysis_graph_support.h"

#include <QPushButton>

#include "analysis/analysis_state.h"
#include "analysis/graph_common.h"
#include "analysis/quality_characteristic.h"
#include "core/experiment_record.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/shared_state.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace kv {

ChartControl* SetUpGraphWindow(Form& f, const std::string& caption, int widthTwips, int heightTwips,
                               const char* chartName) {
    f.SetCaption(caption);
    f.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                     Qt::WindowMinMaxButtonsHint);
    f.setWindowIcon(ProgramIcon());
    f.Move(0, 0, widthTwips, heightTwips);
    auto* chart = new ChartControl(&f);
    chart->setObjectName(chartName);
    return chart;
}

// The buttons come back without a position. Each connection keeps its own copy of page and ends
// with the form, so whatever page refers to must live as long as the form does.
PagingButtons NewPagingButtons(Form& f, const std::function<void(int)>& page) {
    PagingButtons b;
    b.IncDown = NewButton(&f, "CmdIncDown", "<<");
    b.Down = NewButton(&f, "CmdDown", "<-");
    b.Up = NewButton(&f, "CmdUp", "->");
    b.IncUp = NewButton(&f, "CmdIncUp", ">>");
    const std::pair<QPushButton*, int> moves[] = {{b.IncDown, -5}, {b.Down, -1}, {b.Up, 1}, {b.IncUp, 5}};
    // The init-capture is needed because C++17 does not let a lambda capture a structured binding
    // by its plain name.
    for (const auto& [button, step] : moves)
        QObject::connect(button, &QPushButton::clicked, &f, [page, step = step] { page(step); });
    return b;
}

void EnablePagingButtons(const PagingButtons& b, const BarPaging& paging, int items) {
    b.IncDown->setEnabled(paging.CanIncDown());
    b.Down->setEnabled(paging.CanDown());
    b.IncUp->setEnabled(paging.CanIncUp(items));
    b.Up->setEnabled(paging.CanUp(items));
}

// Null entries in the list are passed over, so a caller may hand on a lookup that found nothing.
void FollowWindowState(int state, std::initializer_list<Form*> beneath) {
    for (Form* f : beneath)
        if (f && f->IsLoaded()) f->SetWindowState(state);
    B01BackDrop* backdrop = Forms::Find<B01BackDrop>();
    if (backdrop && backdrop->IsLoaded())
        backdrop->SetWindowState(state == vbMinimized ? vbMinimized : vbMaximized);
}

// Works in pixels from the window's present size. A minimised window, or one without a chart, is
// left as it is.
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
    // In twips, a width of 11400 and five buttons give (11160 - 6000) / 4 = 1290, which the step
    // below cuts to 600, so a wide window leaves room at the right. The lower bound of 60 keeps
    // buttons apart in a narrow window, where the row may run past the edge. A single button skips
    // the division by zero.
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
