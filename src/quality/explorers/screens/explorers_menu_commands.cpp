// The Loss/Savings menu's explorers, each shown over the main screen until its Return.
#include "core/screens/screen_registry.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/explorers/screens/L05LossSdvRelations.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "quality/explorers/screens/L06NDPlots.h"

namespace kv {

namespace {
void ShowLossPlotManipulations() { Forms::Get<L05LossPlotManipulations>().Show(vbModal); }
void ShowLossSdvRelations() { Forms::Get<L05LossSdvRelations>().Show(vbModal); }
void ShowCapabilityRelations() { Forms::Get<L06LossCapabilityRelations>().Show(vbModal); }
void ShowNDPlots() { Forms::Get<L06NDPlots>().Show(vbModal); }
}  // namespace

KV_REGISTER_MENU_COMMAND(MnuLoss_Manipulations, ShowLossPlotManipulations);
// The two relation items keep their names the other way round from their captions.
KV_REGISTER_MENU_COMMAND(MnuLoss_CpkRelations, ShowLossSdvRelations);
KV_REGISTER_MENU_COMMAND(MnuLoss_Relations, ShowCapabilityRelations);
KV_REGISTER_MENU_COMMAND(MnuLoss_NdPlots, ShowNDPlots);

}  // namespace kv
