/*
 * Supplies the fixed help text on defining criteria and entering sample evaluations, and the
 * window that shows it. OecStepsText() holds the wording as one constant string; CreateControls()
 * hands it to Build() with a caption and a heading and keeps the returned text box in Text1. The
 * experiment is neither read nor changed here, so the rules appear as prose only.
 */
#include "oec/screens/R02TipsOEC.h"

#include <string>

namespace kv {

// Returns a string literal, which lives as long as the program, so callers must not free or modify
// it. The limits it quotes (weights adding up to 100, at most nine criteria, at least two
// included) are tied to no constant: a change to those rules has to be made in this wording too.
const char* OecStepsText() {
    // Adjacent literals are joined with nothing between them, so a piece that ends in mid-sentence
    // must carry its own trailing space, and a line breaks only where a newline is written.
    return "STEPS\n"
           "=====\n\n"
           "I. DESCRIBE THE EVALUATION CRITERIA TABLE (yellow area)\n"
           "   [If you are new to OEC, you may first return to the main screen, open the sample experiment "
           "POUND.KVW and study its criteria through the EDIT menu.]\n"
           "   1. Click the empty cell under Criteria Description and describe the first criterion "
           "(example: Taste).\n"
           "   2. Enter the WORST evaluation (example: 0).\n"
           "   3. Enter the BEST evaluation (example: 10).\n"
           "      Worst and best are the extremes observed or specified for the sample evaluations. "
           "Depending "
           "on the QC of the criterion the worst may be the smaller or the larger number: for smaller is "
           "better on a scale of 0 to 6, worst is 6 and best is 0.\n"
           "   4. Click the QC cell to set B (bigger), S (smaller) or N (nominal is best).\n"
           "   5. Enter the relative weighting (example: 60 for 60%). The weights of all included criteria "
           "must add up to 100 before results can be entered. They express the importance of the criteria, "
           "usually agreed by the group. Up to nine criteria can be described; at least two of them must be "
           "included.\n"
           "   6. Click the Used column to include the criterion (an X is shown).\n\n"
           "II. ENTER THE EVALUATION NUMBERS (light green area), one criterion after the other.\n"
           "   CAUTION: double-click the sample column before entering evaluations, and make sure again that "
           "the weights add up to 100.\n"
           "   1. Click the cell of sample 1 of trial 1.\n"
           "   2. Enter the evaluation; it must lie between the worst and the best value.\n"
           "   3. Enter the evaluation of the next criterion. The evaluation value of the sample is "
           "calculated "
           "when the cell of the next sample is clicked.\n"
           "   4. Use the scroll bar to move to the next trial.\n"
           "   5. Complete the evaluations of all trials.\n"
           "   [The Dummy Data button creates random results, to try the screen out.]\n\n"
           "III. Click RETURN to accept the evaluation values (light blue area) as the results of the "
           "experiment and go back to the main screen. Save the file at once from the FILE menu. The "
           "criteria "
           "item of the EDIT menu opens this screen again to review and revise them.\n\n"
           "NOTE: The quality characteristic of the overall evaluation criterion is always BIGGER IS BETTER, "
           "whatever the quality characteristics of the criteria it is made of. Earlier versions chose "
           "bigger "
           "or smaller from the characteristics and weights of the criteria.\n";
}

void R02TipsOEC::CreateControls() {
    // A named local keeps the buffer behind c_str() alive until Build() has returned.
    const std::string caption = "Tips for Preparation of OEC from Test Results (Sample Evaluations)" +
                                std::string(40, ' ') + "(R02TipsOEC)";
    Text1 = Build(caption.c_str(), "OEC Data Creation Steps", "Text1", OecStepsText(), 600);
}

}  // namespace kv
