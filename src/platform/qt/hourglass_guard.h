#pragma once
// The hourglass for the length of a job: a form's pointer, the screen-wide pointer, or both, set by the guard
// and put back to the default pointer when it goes, also when a failure unwinds the job. A pointer that is
// meant to stay the hourglass while the next screen loads is handed on with Keep().
#include "platform/qt/form.h"

namespace kv {

class HourglassGuard {
  public:
    enum Scope { FormOnly, FormAndScreen };
    // The screen-wide pointer only.
    HourglassGuard() : form_(nullptr), screen_(true) { SetScreenMousePointer(vbHourglass); }
    // The form's pointer, and the screen's too when asked.
    explicit HourglassGuard(Form& form, Scope scope = FormOnly)
        : form_(&form), screen_(scope == FormAndScreen) {
        form.SetMousePointer(vbHourglass);
        if (screen_) SetScreenMousePointer(vbHourglass);
    }
    ~HourglassGuard() { Release(); }
    // Sets the hourglass and leaves it on for the screen that goes on with the job to put back.
    static void HandOn() { HourglassGuard().Keep(); }
    static void HandOn(Form& form, Scope scope = FormOnly) { HourglassGuard(form, scope).Keep(); }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

    // Puts the pointers back now (before a message, say); the guard then has nothing left to do.
    void Release() {
        if (screen_) SetScreenMousePointer(vbDefault);
        if (form_) form_->SetMousePointer(vbDefault);
        Keep();
    }
    // Leaves the pointers as they are: the hourglass is handed on to whoever goes on with the job.
    void Keep() {
        form_ = nullptr;
        screen_ = false;
    }

  private:
    Form* form_;
    bool screen_;
};

}  // namespace kv
