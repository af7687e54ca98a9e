// The main-effects screen's ways to its graphs and to the interaction tests: Single Plot, Multi Plot,
// Interactions (manual or automatic) and the manual pick of two factors in the factor list.
#include <QTableWidget>

#include "analysis/analysis_state.h"
#include "analysis/interaction_severity.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME01MEGraph.h"
#include "analysis/screens/ME01MultMe.h"
#include "analysis/screens/ME05AutoInter.h"
#include "analysis/screens/ME05InterPlot.h"
#include "analysis/screens/interaction_pick.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

void ME00MainEffectScreen::CmdPlot_Click() {
    // A fresh graph every time: it opens on the first analysed column of this analysis.
    Forms::Unload<ME01MEGraph>();
    Forms::Get<ME01MEGraph>().Show(vbModal);
    Forms::Unload<ME01MEGraph>();
}

void ME00MainEffectScreen::cmdMultME_Click() {
    HourglassGuard hourglass;
    Forms::Get<ME01MultMe>().Show(vbModal);
    Forms::Unload<ME01MultMe>();
}

void ME00MainEffectScreen::CmdInter_Click() {
    M00AllMsg& m = Forms::Get<M00AllMsg>();
    m.Load();
    m.Label2->setText("Test for presence of interaction can be performed");
    m.Label3->setText("between any two factors included in the design. ");
    m.Label4->setText("For N factors, Nx(N-1)/2 pairs if interactions exist. ");
    m.Label5->setText("   ");
    m.Label6->setText("To proceed, click Manual or Automatic button.");
    m.CmdYes->setText("Manual");
    m.CmdNo->setText("Auto");
    m.CmdYes->show();
    m.CmdNo->show();
    m.cmdCancel->show();
    PlaceTwips(m.CmdYes, 800, PixelsToTwipsY(m.CmdYes->y()), PixelsToTwipsX(m.CmdYes->width()),
               PixelsToTwipsY(m.CmdYes->height()));
    PlaceTwips(m.CmdNo, 2115, PixelsToTwipsY(m.CmdNo->y()), PixelsToTwipsX(m.CmdNo->width()),
               PixelsToTwipsY(m.CmdNo->height()));
    PlaceTwips(m.cmdCancel, 3430, PixelsToTwipsY(m.cmdCancel->y()), PixelsToTwipsX(m.cmdCancel->width()),
               PixelsToTwipsY(m.cmdCancel->height()));
    for (QWidget* w : {static_cast<QWidget*>(m.cmdOk), static_cast<QWidget*>(m.Label7),
                       static_cast<QWidget*>(m.FactorLabel)})
        w->hide();
    // The answer of an earlier box must not count for this one: closing the box is Cancel.
    Rec.MsgCancelled = -1;
    Rec.MsgAnswerYes = 0;
    m.Show(vbModal);
    const bool cancelled = Rec.MsgCancelled == -1;
    const bool manual = !cancelled && Rec.MsgAnswerYes == -1;
    m.Unload();
    if (cancelled) return;
    if (manual) {
        m.Load();
        m.Label2->setText("For manual selection of interactions,");
        m.Label3->setText("double click on the two factor names ");
        m.Label4->setText("in the first column.");
        for (QWidget* w : {static_cast<QWidget*>(m.CmdYes), static_cast<QWidget*>(m.CmdNo),
                           static_cast<QWidget*>(m.cmdCancel), static_cast<QWidget*>(m.Label7),
                           static_cast<QWidget*>(m.FactorLabel)})
            w->hide();
        m.cmdOk->show();
        m.Show(vbModal);
        m.Unload();
        return;
    }
    HourglassGuard hourglass(*this);
    HourglassGuard computing;
    RestorePickedCells();
    const std::vector<std::string> warnings = ComputeAllInteractions(Rec, App, Ana, Inter);
    computing.Release();
    for (const std::string& w : warnings) MsgBox(w, vbOKOnly, "Warning!");
    Forms::Get<ME05AutoInter>().Show(vbModal);
    Forms::Unload<ME05AutoInter>();
    Inter.InterColumn1 = 0;
    Inter.InterColumn2 = 0;
}

void ME00MainEffectScreen::FactorGrid_DblClick(int row) {
    if (!picks_.DoubleClick(
            FactorGrid, row, Rec.NumColumns, [](int c) { return InteractionColumnValid(Rec, c); }, Inter,
            *this))
        return;
    Inter.InterPairIndex = 0;
    // An empty cell is said by the plot itself.
    ComputeInteraction(Rec, App, Ana, Inter);
    Forms::Get<ME05InterPlot>().Show(vbModal);
    Forms::Unload<ME05InterPlot>();
    RestorePickedCells();
}

void ME00MainEffectScreen::RestorePickedCells() { picks_.Restore(FactorGrid, Inter); }

void ME00MainEffectScreen::ClearInteractionPicks() {
    picks_.Clear(Inter);
    Inter.AutoInterPlotOpen = 0;
}

}  // namespace kv
