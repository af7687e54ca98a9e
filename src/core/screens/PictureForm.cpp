/*
 * Fetches the icon and background once, then keeps them for later use.
 */
#include "core/screens/PictureForm.h"

namespace kv {

void PictureForm::CreateControls() {
    SetCaption("PictureForm");
    if (icon_.isNull()) {
        icon_ = ProgramIcon();
        picture_ = ProgramBackground();
    }
    setWindowIcon(icon_);
}

}  // namespace kv
