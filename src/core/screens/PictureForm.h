#pragma once
// Carries the program's icon and background picture. Loaded at start-up and never shown; the other screens
// take their icon (ProgramIcon, platform/qt/program_icon.h) and some their background from it when they load.
#include <QIcon>
#include <QPixmap>

#include "platform/qt/form.h"
#include "platform/qt/program_icon.h"

namespace kv {

class PictureForm : public Form {
    Q_OBJECT

  public:
    const QIcon& Icon() const { return icon_; }
    const QPixmap& Picture() const { return picture_; }

  protected:
    void CreateControls() override;

  private:
    QIcon icon_;
    QPixmap picture_;
};

}  // namespace kv
