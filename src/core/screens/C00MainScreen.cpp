#include "core/screens/C00MainScreen.h"

#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"

namespace kv {

KV_REGISTER_SCREEN(0, C00MainScreen);

void C00MainScreen::CreateControls() {
    SetCaption("Experiment Configuration (Main Screen)                    Kestrava-4 (4.71)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 14400, 9600);
    Center();
}

}  // namespace kv
