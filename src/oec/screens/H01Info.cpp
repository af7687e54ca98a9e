#include "oec/screens/H01Info.h"

#include "core/screens/PictureForm.h"
#include "platform/qt/controls.h"

namespace kv {

void H01Info::CreateControls() {
    // No close box: the notice goes away when the work is done.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowIcon(ProgramIcon());
    SetCaption("Selecting Random Results (Dummy Data) and Calculating OEC");
    Move(0, 0, 5400, 1200);
    lblInfo = NewLabel(this, "lblInfo", "Label1", 240, 360, 4920, 480);
    lblInfo->setAlignment(Qt::AlignCenter);
    QFont f = lblInfo->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    lblInfo->setFont(f);
}

}  // namespace kv
