#pragma once
// The main screen (experiment configuration): the screen of next-screen code 0, and the one every code
// without a screen of its own falls back to.
#include "platform/qt/form.h"

namespace kv {

class C00MainScreen : public Form {
    Q_OBJECT

protected:
    void CreateControls() override;
};

}  // namespace kv
