#pragma once
// The notice shown while dummy data or a reset recomputes the evaluation values.
#include <QLabel>

#include "platform/qt/form.h"

namespace kv {

class H01Info : public Form {
    Q_OBJECT
  public:
    QLabel* lblInfo = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override { Center(); }
};

}  // namespace kv
