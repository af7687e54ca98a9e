// The ways a number reaches a next-screen code or a mouse pointer, each on a line that ends "// refused": the
// compiler must refuse every one of them by the type's name, and nothing else in this file
// (.ci/check-code-types). Beside each, the way that is meant, which must compile.
#include <map>
#include <string>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "platform/qt/form.h"

namespace kv {

// A constant of another file, and a sub-area's header of codes.
inline constexpr int16_t kPlantedBackTo = 5;
namespace nav {
inline constexpr int kBackTo = 7;
inline constexpr ScreenCode kBackToNamed = ScreenCode::Comment;
}  // namespace nav
#define KV_PLANTED_NEXT 5
enum PlantedNext { kPlantedGrid = 5 };
enum class PlantedScreen : int16_t { Grid = 5 };

struct PlantedStep {
    int16_t next = 0;
    ScreenCode named = ScreenCode::C00MainScreen;
};

class PlantedNavigator {
  public:
    explicit PlantedNavigator(ExperimentRecord& r) : r_(r) {}
    void GoTo(int16_t code) { r_.WhichForm = code; }  // refused
    void GoToNamed(ScreenCode code) { r_.WhichForm = code; }

  private:
    ExperimentRecord& r_;
};

void PlantedGo(ExperimentRecord& r, ScreenCode code) { r.WhichForm = code; }
ScreenCode PlantedNextOf(bool b) {
    if (b) return 5;  // refused
    return ScreenCode::FactorGrid;
}
void PlantedDefault(ScreenCode code = 0);  // refused
void PlantedDefaultNamed(ScreenCode code = ScreenCode::C00MainScreen);

void PlantedScreenCodes(ExperimentRecord& r, bool b, int i) {
    r.WhichForm = 5;  // refused
    r.WhichForm = ScreenCode::FactorGrid;
    r.WhichForm = kPlantedBackTo;  // refused
    r.WhichForm = nav::kBackTo;  // refused
    r.WhichForm = nav::kBackToNamed;
    r.WhichForm = KV_PLANTED_NEXT;  // refused
    r.WhichForm = kPlantedGrid;  // refused
    r.WhichForm = PlantedScreen::Grid;  // refused
    int16_t next = 0;
    if (b) next = 5;
    r.WhichForm = next;  // refused
    ScreenCode chosen = ScreenCode::C00MainScreen;
    if (b) chosen = ScreenCode::FactorGrid;
    r.WhichForm = chosen;
    r.WhichForm = b ? 7 : ScreenCode::Comment;  // refused
    r.WhichForm = b ? ScreenCode::Comment : ScreenCode::FactorGrid;
    const int16_t table[] = {5, 7};
    r.WhichForm = table[i];  // refused
    const ScreenCode namedTable[] = {ScreenCode::FactorGrid, ScreenCode::Comment};
    r.WhichForm = namedTable[i];
    const ScreenCode badTable[] = {ScreenCode::FactorGrid, 7};  // refused
    const std::map<std::string, ScreenCode> byName = {{"grid", 5}};  // refused
    const std::map<std::string, ScreenCode> byNameNamed = {{"grid", ScreenCode::FactorGrid}};
    PlantedStep step;
    step.next = 5;
    r.WhichForm = step.next;  // refused
    step.named = 5;  // refused
    r.WhichForm = step.named;
    PlantedStep braced{5, 5};  // refused
    PlantedNavigator navigator(r);
    navigator.GoTo(5);
    navigator.GoToNamed(5);  // refused
    navigator.GoToNamed(ScreenCode::FactorGrid);
    auto go = [&r](int code) { r.WhichForm = code; };  // refused
    go(5);
    auto goNamed = [&r](ScreenCode code) { r.WhichForm = code; };
    goNamed(ScreenCode::FactorGrid);
    PlantedGo(r,
              5);  // refused
    PlantedGo(r,
              ScreenCode::FactorGrid);
    if (r.WhichForm == 0) return;  // refused
    if (0 != r.WhichForm) return;  // refused
    if (r.WhichForm == ScreenCode::C00MainScreen) return;
    if (r.WhichForm > 5) return;  // refused
    r.WhichForm = r.WhichForm + 1;  // refused
    switch (r.WhichForm) {
        case 5:  // refused
            break;
        case ScreenCode::Comment:
            break;
        default:
            break;
    }
    const int asNumber = r.WhichForm;  // refused
    (void)asNumber;
    (void)PlantedNextOf(b);
    (void)FindScreen(5);  // refused
    (void)FindScreen(ScreenCode::FactorGrid);
    RegisterScreen(41, {});  // refused
    UnloadScreenByCode(7);  // refused
}

void PlantedPointer(Form& f, int p) { f.SetMousePointer(p); }  // refused

void PlantedMousePointers(Form& f, bool b) {
    f.SetMousePointer(11);  // refused
    f.SetMousePointer(vbDefault);
    SetScreenMousePointer(11);  // refused
    SetScreenMousePointer(MousePointerKind::vbDefault);
    const int kWait = 11;
    f.SetMousePointer(kWait);  // refused
    f.SetMousePointer(b ? 11 : vbDefault);  // refused
    if (ScreenMousePointer() == 11) return;  // refused
    if (f.MousePointer() == vbDefault) return;
    const int pointer = f.MousePointer();  // refused
    (void)pointer;
    PlantedPointer(f, 11);
}

}  // namespace kv
