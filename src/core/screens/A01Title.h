#pragma once
// The title screen: shown once at start-up over the backdrop, it draws its bell curves and types the maker's
// name while it loads, then waits for OK. Closing it another way asks whether to quit.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/chart/drawing_model.h"
#include "platform/qt/drawing_painter.h"
#include "platform/qt/form.h"

namespace kv {

inline constexpr const char* kQuitTitleQuestion = "Quit using Kestrava-4?";

class A01Title : public Form {
    Q_OBJECT

  public:
    QPushButton* CmdOk = nullptr;
    QLabel* Label1 = nullptr;  // a line about the maker
    QLabel* Label2 = nullptr;  // the maker's town
    QLabel* Label3 = nullptr;  // the maker's name, typed by the animation
    QLabel* Label6 = nullptr;  // the program's name
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;  // its shadow
    QLabel* Label9 = nullptr;

    int OkFlag() const { return okFlag_; }
    // Draws the animation on the form and types the maker's name; each pass is seen growing for a moment
    // when the drawing is paced.
    void DrawTitleGraphics();
    // What the animation drew, in the form's 640 x 480 scale.
    const DrawingModel& Drawing() const { return animation_; }

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void Form_Paint(QPainter& p) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    void CmdOk_Click();
    QLabel* AddLabel(const char* name, const QString& text, int pointSize, bool bold, int x, int y, int w,
                     int h);

    int okFlag_ = 0;
    // While the curves are drawn the form lets events through between the passes; a close asked for then
    // waits until the drawing is complete.
    bool drawing_ = false;
    bool closeAsked_ = false;
    QPixmap background_;
    DrawingModel animation_;  // kept, so that the drawing survives a repaint
    DrawingPainter painter_{*this, animation_};
};

// Asks "Quit using Kestrava-4?" (Yes, No, Cancel); Yes ends the program at once, nothing saved.
void ConfirmQuit();

}  // namespace kv
