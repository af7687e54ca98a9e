#pragma once
// What the three screens of the ranked-interaction design share: the way out by Cancel (the close box
// included) to a fixed screen, and the look: the program's background picture behind the controls, with
// texts set in white so that they read on it.
#include <QLabel>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/screen_codes.h"
#include "platform/qt/form.h"

class QPainter;
class QWidget;

namespace kv {

class PasteGrid;

class RankedScreen : public Form {
    Q_OBJECT

  public:
    // 0 while the screen is open; -1 once it is left by its own buttons or closed by a later screen of the
    // path, so that its unload does not count as a Cancel.
    int16_t ButtonsPressed = 0;

  protected:
    // `cancelCode`: the screen that Cancel goes back to.
    explicit RankedScreen(ScreenCode cancelCode) : cancelCode_(cancelCode) {}

    // Centres the screen and opens it for a Cancel by its close box.
    void BeginLoad();
    // Cancel: back to the fixed screen, this one unloaded.
    void LeaveByCancel();
    void Form_Unload(int& cancel) override;
    void Form_Paint(QPainter& p) override;

  private:
    ScreenCode cancelCode_;
};

// Draws the background picture over the whole of `form`.
void PaintRankedBackground(QPainter& p, const QWidget& form);
// A label in white on the background, placed in twips.
QLabel* RankedLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height);
// Gives the grid its column headings and numbers its rows from `firstRow`.
void SetGridHeadings(PasteGrid& grid, const QStringList& headings, int firstRow);

}  // namespace kv
