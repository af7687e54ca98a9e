/*
 * Shows fixed advice on entering the evaluations of many samples and saving between them:
 * CreateControls() passes the text to Build() and then adds two labels of its own to the same
 * window.
 */
#include "oec/screens/R03DataEntry.h"

#include <string>

#include "platform/qt/controls.h"

namespace kv {

namespace {

// Blank lines between the steps come from the doubled newlines; the line ends of the source do not
// reach the screen.
const char* const kStrategy =
    "The evaluations of several samples form a three-dimensional matrix (criterion, sample and trial), which "
    "the flat screen shows in two tables (green and blue). Choose your samples and trials with care before "
    "you type the evaluations.\n\n"
    "1. Complete the criteria descriptions (see the tips) in the yellow box first. Enter the evaluations one "
    "sample at a time, and make sure that the \"X\" mark stands in the leftmost column for every criterion "
    "that takes part.\n\n"
    "2. Enter all evaluations of sample 1, then update the experiment file (if you wish under another name, "
    "with Save As on the main screen).\n\n"
    "3. For sample 2, scroll until sample 2 stands in the leftmost column and enter the evaluations of all "
    "criteria; then follow step 2 and save.\n\n"
    "4. Do the same for the other samples. Save the file before you leave the program or open another "
    "experiment file.\n";

}  // namespace

void R03DataEntry::CreateControls() {
    const std::string caption =
        "Results Entry and Saving Strategies" + std::string(53, ' ') + "Kestrava-4 (R03DataEntry)";
    // The last argument has to leave room for the labels added below: they cover 540 to 1140 and
    // 1140 to 1260, which ends 60 short of 1320. A taller label needs a larger number here.
    Text2 = Build(caption.c_str(), "Strategy for Entering Data and Saving Experiment File", "Text2",
                  kStrategy, 1320);
    Label5 =
        NewLabel(this, "Label5",
                 "NOTE: In case you have a large number of samples, create a Dummy Data set first, then,  "
                 "RETURN to Configuration Screen and SAVE file. You can EDIT OEC later as convenient.",
                 240, 540, 9120, 600);
    Label5->setWordWrap(true);
    Label3 = NewLabel(this, "Label3", "", 240, 1140, 9120, 120);
}

}  // namespace kv
