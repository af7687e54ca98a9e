#pragma once
// Small building blocks every screen uses: labels, push buttons and option buttons made with their object
// names (tests and the help topics find controls by them), the platform's default sound for a refused key,
// and the character code a key press delivers to a key filter.
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace kv {

// A label with its object name; the second form also places it, in twips.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text);
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                 double width, double height);

// A push button with its object name and caption that never answers Enter by itself: Enter belongs to the box
// being typed in or to the form's default button. The second form also places it, in twips.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& text);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, double left, double top,
                       double width, double height);

// An option button with its object name and caption, placed in twips.
QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& text, double left, double top,
                        double width, double height);

// The look every screen is laid out for: the Fusion style and a small sans-serif face with the metrics of the
// classic dialog font, so that captions fit the control sizes given in twips. And every box takes a text up
// to the longest a box takes whole, refusing whole an edit that would pass it (HoldEveryBoxToLongestText in
// typed_box.h).
void SetUpScreenLook();

void ScreenBeep();
// Beeps since the program started (tests compare before and after).
int ScreenBeepCount();

// The character code of a key press as a key filter sees it: 8 Backspace, 13 Enter, 127 Delete, else the
// first character of the text typed; 0 for keys that type nothing (arrows, Tab, Escape, function keys), which
// a filter leaves to the control (and Escape so reaches the form's Cancel).
int KeyAsciiOf(const QKeyEvent* e);

// A screen whose keys belong to one control (a grid's edit box over the current cell) gets the keys back
// there after each of its buttons has done its work, a dialog or a message of the button's included: what is
// typed next lands where the screen shows it would. `current` names that control now (none: the focus stays
// where the button left it). Called once the buttons are made and wired.
void KeysBackAfterButtons(QWidget* form, std::function<QWidget*()> current);

}  // namespace kv
