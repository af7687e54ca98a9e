/*
 * Carries out the main menu's items on the experiment record: new designs, edits, removals,
 * analyses, result entry and the questions about saving. An item that opens a screen usually asks
 * first, then resets parts of the record, sets the mode fields and ends in Go, which notes the
 * next screen in WhichForm. The returned MenuExit tells the main screen what to do: Stay after a
 * refusal or failed check, Redraw when a part was already erased before the refusal. The analysis
 * items share count checks and notices that must pass before the analysis fields are set.
 */
#include "core/menu_commands.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/screen_codes.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"

namespace kv {

namespace {

// Marks a signal level whose value has not been typed in. MissingDynamicData compares with it
// exactly, so the code that fills in the mark must use the same number.
constexpr double kSignalNotEntered = -999999.0;

// Every answer other than vbYes counts as a refusal, so a box with a Cancel button treats No and
// Cancel alike.
bool Yes(const std::string& text, int style, const std::string& caption) {
    return MsgBox(text, style, caption) == vbYes;
}

// What reset_form does to the record; the main screen clears its display itself when the item leaves.
void ResetForm(ExperimentRecord& r) { r.CurrentFilePath.clear(); }

// A new experiment starts without the project texts of the one before, whatever mode the last screen left:
// reset_inner keeps them in "EDIT" mode, which is right for an edit but not for a fresh start.
void ClearProjectTexts(ExperimentRecord& r) {
    for (int i = 1; i <= 4; ++i) r.ProjectInfo(i).clear();
}

// Records the next screen and hands `how` back unchanged, so an item can finish in one return
// statement. Call it last, after the checks: an item that returns Stay must not have changed
// WhichForm.
MenuExit Go(ExperimentRecord& r, ScreenCode code, MenuExit how) {
    r.WhichForm = code;
    return how;
}

// The erase-results question of the design items: Yes, No, or Cancel (anything but Yes and No).
enum class Erase { Yes, No, Cancel };
Erase AskEraseResults(int wording) {
    // No, the default, keeps the results.
    const int answer =
        MsgBox(EraseResultsQuestion(wording), vbYesNoCancel | vbQuestion | vbDefaultButton2, "Warning");
    if (answer == vbYes) return Erase::Yes;
    if (answer == vbNo) return Erase::No;
    return Erase::Cancel;
}

// Results typed in directly make way for results built from criteria only when the user agrees.
bool AskEraseForCriteria() {
    // The box has three buttons, but No and Cancel have the same effect here: the results stay and
    // the caller does not go on to the criteria screen.
    return Yes(
        "Previous results were NOT created using OEC.  Do you wish to erase the old results and create new "
        "results using OEC?",
        vbYesNoCancel | vbQuestion | vbDefaultButton2, "Erase Results?");
}

// An outer array and a dynamic characteristic exclude each other: designing one asks first to erase the
// other when it exists. False when the user declines; `changed` tells whether the other part was erased.
bool ErasePartFirst(ExperimentRecord& r, bool exists, const std::string& question,
                    void (*reset)(ExperimentRecord&), bool& changed) {
    // With nothing to erase the item goes on without a question. `changed` is left alone on this
    // path and on a refusal, so the caller must start it at false.
    if (!exists) return true;
    if (!Yes(question, vbYesNo | vbQuestion | vbDefaultButton2, "Notice")) return false;
    reset(r);
    changed = true;
    return true;
}

bool AskNotice(const MenuMessage& m) { return MsgBox(m.text, m.style, m.caption) == vbYes; }

// The count checks and the notice shared by the two standard items; false when the item ends there.
bool StandardChecks(const ExperimentRecord& r, bool variantA) {
    // A shortage of results ends the item with a message before a notice is shown, since the user
    // cannot choose to proceed past it.
    if (const auto problem = AnalysisCountProblem(r)) {
        MsgBox(problem->text, problem->style, problem->caption);
        return false;
    }
    // This notice and the next exclude each other, because one needs zero signal levels and the
    // other more than zero. A plain experiment with a single result per trial passes without a
    // question.
    if (r.NumSignalLevels == 0 && r.NumResultsPerTrial >= 2 && !AskNotice(MultipleSampleNotice()))
        return false;
    if (r.NumSignalLevels > 0 && !AskNotice(DynamicNotice(variantA))) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- texts

MenuMessage MultipleSampleNotice() {
    // Each of the first four lines ends in a line feed followed by a carriage return.
    return {
        "Your experimental results consist of multiple runs. You should prefer to select the \n\r"
        "'S/N Analysis' option as it is expected to produce statistically more reproducible \n\r"
        "conclusions. However, you may want perform standard analysis (using average or std.dev.)\n\r"
        "and compare factor influence, optimum condition, expected performance, etc. with that\n\r"
        "obtained from S/N analysis. [Results may not always be the same, click 'YES' to proceed.]",
        vbYesNo, "NOTICE!  Recommended Analysis of Multiple Sample Results"};
}

// The variant changes only the closing sentence. The average analysis uses variant A; the standard
// deviation and S/N analyses use the other.
MenuMessage DynamicNotice(bool variantA) {
    std::string text =
        "Your experiment appears to have dynamic characteristics. You should prefer to select the \n\r"
        "'Dynamic Characteristic (DC)' from the Analysis option as it is the proper treatment of the \n\r"
        " results. However, you will be allowed to perform standard analysis (average or std.dev.)\n\r"
        "and compare factor influence, optimum condition, etc. with that obtained from DC analysis.\n\r";
    text += variantA
                ? "[Proceeding with this analysis may not produce meaningful conclusions. Click 'YES' to "
                  "proceed.]"
                : "[Note that your analyses may not produce meaningful conclusions. Click 'YES' to proceed.]";
    return {text, vbYesNo, "NOTICE!  Recommended Analysis of Results for Dynamic Characteristic"};
}

// The three wordings ask the same thing and differ only in the note. Wording 1 serves a first
// dynamic design, 2 the replacement of an existing one, and 3 the outer array; other numbers get
// the text of 3.
std::string EraseResultsQuestion(int wording) {
    std::string first, second, last;
    switch (wording) {
        case 1:
            first = "NOTE: If you choose not to erase the results:";
            second = " a. If the results are less, you MUST enter the rest of the values.";
            last = " b. If the results are more, the excess result values will be cut off.";
            break;
        case 2:
            first = "NOTE: If you chose not to erase the results:";
            second = " a. If the results are less, you MUST enter the rest of the values.";
            last = " b. If the results are more, the excess values will be cut off.";
            break;
        default:
            first = "NOTE: If you chose not to erase the results:";
            second = " a. If the results are inadequate, you MUST enter the required results.";
            last = " b. If the results are excessive, the redundant results will be cut off.";
            break;
    }
    return "Results already exist.  Do you wish to erase them?\r\n\r\n" + first + "\r\n" + second +
           "\r\n  -or-\r\n" + last;
}

// ---------------------------------------------------------------- File and Design

MenuExit FileNew(ExperimentRecord& r) {
    // The question comes before the first reset, so a refusal leaves the record exactly as it was.
    if (!Yes(
            "All unsaved data will be lost and you will begin\r\na new inner array design! Start new anyway?",
            vbYesNo | vbDefaultButton2, "Warning"))
        return MenuExit::Stay;
    reset_inner(r);
    reset_outer(r);
    reset_results(r);
    Reset_DC(r);
    reset_OEC(r);
    // Clearing the path makes SaveToCurrentFile refuse until a new one is chosen. Without this,
    // saving the new design would overwrite the file that was open before.
    ResetForm(r);
    ClearProjectTexts(r);
    r.OpenLastUsedFile = 0;
    r.CurrentFileName.clear();
    r.EditArray = "INNER";
    r.EditMode = "DESIGN";
    return Go(r, ScreenCode::DM01InnArray, MenuExit::HideAndLeave);
}

std::string SaveChangesQuestion(const ExperimentRecord& r) {
    // Named as the file-name label shows it.
    const std::string name =
        r.CurrentFilePath.empty() ? "the new experiment" : UpperCase(FileNameOf(r.CurrentFilePath));
    return "Save the changes to " + name + "?";
}

namespace {
// Cancel falls into the default branch and gives Keep, so an answer that is neither Yes nor No
// never discards or saves the changes.
UnsavedChanges AskToSaveChanges(const ExperimentRecord& r) {
    switch (MsgBox(SaveChangesQuestion(r), vbYesNoCancel | vbExclamation, kSaveChangesCaption)) {
        case vbYes:
            return UnsavedChanges::Save;
        case vbNo:
            return UnsavedChanges::Discard;
        default:
            return UnsavedChanges::Keep;
    }
}
}  // namespace

// None means that there was nothing to ask about, while Discard means that the user was asked and
// gave the changes up. `scratch` is working space for the comparison.
UnsavedChanges AskAboutUnsavedChanges(const ExperimentRecord& r, ExperimentRecord& scratch) {
    if (!HasUnsavedChanges(r, scratch)) return UnsavedChanges::None;
    return AskToSaveChanges(r);
}

// Decides by reading the saved file again into `scratch` and comparing only the results with it;
// changes elsewhere in the record do not count. `scratch` loses its former content and must not be
// the record `r` itself, since the reset and the read would overwrite the data to compare.
bool HasUnsavedResults(const ExperimentRecord& r, ExperimentRecord& scratch) {
    if (r.NumResultsPerTrial <= 0) return false;
    // Results that belong to no file yet cannot have been saved.
    if (r.CurrentFilePath.empty()) return true;
    scratch = r;
    ResetForRead(scratch);
    // A file that cannot be read back counts as unsaved, so the user is asked instead of losing
    // results that may exist only in memory.
    if (!ReadExperimentFile(scratch, r.CurrentFilePath)) return true;
    // Different counts already prove a change. Once they are equal, one pair of loop limits serves
    // both records.
    if (scratch.NumResultsPerTrial != r.NumResultsPerTrial || scratch.NumTrials != r.NumTrials) return true;
    // Compared as the file writes them: a result read with more digits than the file keeps is no change once
    // saved.
    const int nt = std::clamp<int>(r.NumTrials, 0, kMaxTrials);
    // Needs no lower limit, unlike the trial count: the first test has already returned for 0 or
    // fewer results. The upper limits keep the indexes within the sizes the record is declared
    // for.
    const int nr = std::min<int>(r.NumResultsPerTrial, kMaxSamples);
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s)
            if (StrSingle(scratch.ResultData(s, t)) != StrSingle(r.ResultData(s, t))) return true;
    return false;
}

// The narrower form of AskAboutUnsavedChanges, with the same question and answers but asked only
// when the results differ from the file.
UnsavedChanges AskAboutUnsavedResults(const ExperimentRecord& r, ExperimentRecord& scratch) {
    if (!HasUnsavedResults(r, scratch)) return UnsavedChanges::None;
    return AskToSaveChanges(r);
}

bool SaveToCurrentFile(ExperimentRecord& r) {
    // Set before the path is tested, so the extension is in place even when the function returns
    // false.
    r.SaveExtension = ".KVW";
    // False covers both an empty path and a failed write, and the user has seen a message in
    // either case, so the caller need not show another.
    if (r.CurrentFilePath.empty()) {
        MsgBox("Old file not found!", vbOKOnly, kProgramTitle);
        return false;
    }
    // A failed write is told here; the caller then offers Save As.
    const WriteOutcome written = WriteExperimentFile(r, r.CurrentFilePath);
    if (!written) TellNotWritten(written);
    return written.ok;
}

void TellNotWritten(const WriteOutcome& outcome) {
    MsgBox(NotWrittenMessage(outcome), vbCritical, kProgramTitle);
}

MenuExit DesignManualInner(ExperimentRecord& r) {
    // Erases the same parts as FileNew after its own question. It leaves OpenLastUsedFile as it is
    // and returns Leave instead of HideAndLeave.
    if (!Yes("By selecting this option, all previous data \r\nwill be erased.  Proceed anyway?",
             vbYesNo | vbDefaultButton2, "Warning!"))
        return MenuExit::Stay;
    reset_inner(r);
    reset_outer(r);
    reset_OEC(r);
    reset_results(r);
    Reset_DC(r);
    ResetForm(r);
    ClearProjectTexts(r);
    r.CurrentFileName.clear();
    r.EditArray = "INNER";
    r.EditMode = "DESIGN";
    return Go(r, ScreenCode::DM01InnArray, MenuExit::Leave);
}

MenuExit DesignManualOuter(ExperimentRecord& r) {
    bool changed = false;
    // Up to two questions follow each other: first about the dynamic characteristic, then about
    // the results. Each erases its own part at once, so stopping at the second does not undo the
    // first.
    if (!ErasePartFirst(r, r.NumSignalLevels > 0, "DC already exists. Do you wish to erase this?", Reset_DC,
                        changed))
        return MenuExit::Stay;
    if (r.NumResultsPerTrial > 0) {
        const Erase e = AskEraseResults(3);
        // The dynamic characteristics erased a step ago stay erased: the screen must show that.
        if (e == Erase::Cancel) return changed ? MenuExit::Redraw : MenuExit::Stay;
        // Answering No also goes on to the design screen, but with the old results kept. On Yes
        // the OEC data goes together with the results built from it.
        if (e == Erase::Yes) {
            reset_results(r);
            reset_OEC(r);
        }
    }
    r.EditArray = "OUTER";
    r.EditMode = "DESIGN";
    return Go(r, ScreenCode::DM01InnArray, MenuExit::HideAndLeave);
}

MenuExit DesignManualDynamic(ExperimentRecord& r) {
    bool changed = false;
    if (!ErasePartFirst(r, r.NumOuterTrials > 0, "Outer array already exists. Do you wish to erase this?",
                        reset_outer, changed))
        return MenuExit::Stay;
    // Worked out once, after the outer-array question, because each later refusal must report
    // whether that array has already been erased. A plain Stay would leave the erased array on the
    // screen.
    const MenuExit stay = changed ? MenuExit::Redraw : MenuExit::Stay;
    // Without signal levels there is no old characteristic to ask about, so only the results need
    // a question. Otherwise the user must first agree to discard the existing one.
    if (r.NumSignalLevels <= 0) {
        if (r.NumResultsPerTrial > 0) {
            const Erase e = AskEraseResults(1);
            if (e == Erase::Cancel) return stay;
            if (e == Erase::Yes) {
                reset_OEC(r);
                reset_results(r);
            }
        }
        // Leftover counts and texts are cleared by hand on this path, so that the new design does
        // not begin with names from an incomplete earlier one. It happens after the results
        // question, so Cancel leaves them in place.
        r.NumSignalLevels = 0;
        r.NumNoiseLevels = 0;
        r.NumResultsPerCell = 0;
        for (std::string* s : {&r.SignalName, &r.NoiseName, &r.DCSymptom, &r.DCResponse, &r.DCIntent,
                               &r.DCPerceived, &r.DCSystem})
            s->clear();
    } else {
        if (!Yes("Dynamic characteristics already exist. Do you wish to discard old DC and start new?",
                 vbYesNo | vbQuestion | vbDefaultButton2, "Warning"))
            return stay;
        if (r.NumResultsPerTrial > 0) {
            const Erase e = AskEraseResults(2);
            if (e == Erase::Cancel) return stay;
            if (e == Erase::Yes) {
                reset_results(r);
                reset_OEC(r);
            }
        }
        // Comes after the last question on purpose: a Cancel at the results question still finds
        // the old dynamic characteristic intact.
        Reset_DC(r);
    }
    r.EditMode = "DESIGN";
    // AnalysisDynamic opens the same screen with -1 in this field; 0 goes with designing or
    // editing.
    r.AnalysisReady = 0;
    return Go(r, ScreenCode::DC01PDiagram, MenuExit::Leave);
}

MenuExit DesignAutomatic(ExperimentRecord& r) {
    // One question covers all the resets below, and a refusal changes nothing. EditArray and
    // EditMode keep their values, unlike in FileNew.
    if (!Yes("All current experiment data will be erased and a new experiment will begin. Is this Ok?",
             vbYesNo | vbQuestion | vbDefaultButton2, "Design New Experiment"))
        return MenuExit::Stay;
    reset_inner(r);
    reset_outer(r);
    reset_results(r);
    reset_OEC(r);
    Reset_DC(r);
    ResetForm(r);
    ClearProjectTexts(r);
    r.CurrentFileName.clear();
    return Go(r, ScreenCode::DA01autodesign, MenuExit::HideAndLeave);
}

MenuExit DesignFiveEasySteps(ExperimentRecord& r) {
    return Go(r, ScreenCode::DF05EasySteps, MenuExit::Leave);
}

// ---------------------------------------------------------------- Edit

MenuExit EditDynamic(ExperimentRecord& r) {
    // Prepares the diagram screen for editing without erasing experiment data; only the mode
    // fields and the next screen change.
    r.DCKeepPrevious = 0;
    r.AnalysisReady = 0;
    r.EditMode = "EDIT";
    return Go(r, ScreenCode::DC01PDiagram, MenuExit::Leave);
}

MenuExit EditResults(ExperimentRecord& r) {
    // Editing needs existing results, so an empty set ends here with a message and the mode fields
    // stay unchanged.
    if (r.NumResultsPerTrial <= 0) {
        MsgBox(
            "No results have been entered in order to use EDIT.\r\n"
            "             Please enter a new set of results first.          ",
            vbOKOnly, "WARNING!");
        return MenuExit::Stay;
    }
    r.AnalysisReady = 0;
    r.EditMode = "EDIT";
    return Go(r, ScreenCode::RE01Resgrid, MenuExit::HideAndLeave);
}

MenuExit EditEvaluationCriteria(ExperimentRecord& r) {
    // Results with OECActive at 0 were typed in directly and must be given up first. With active
    // criteria, or with no results at all, the screen opens without a question and nothing is
    // reset.
    if (r.OECActive == 0 && r.NumResultsPerTrial > 0) {
        if (!AskEraseForCriteria()) return MenuExit::Stay;
        reset_results(r);
        reset_OEC(r);
    }
    return Go(r, ScreenCode::R02EvalCrit, MenuExit::Leave);
}

// Returns true only after the reset, so the caller can tell whether the record changed. No next
// screen is set, and the same holds for the two removals below.
bool RemoveOuterArray(ExperimentRecord& r) {
    if (!Yes("Are you sure you wish to remove OUTER ARRAY? You may lose any unsaved experiment configuration "
             "or data.",
             vbYesNo | vbQuestion | vbDefaultButton2, "Remove Outer Array?"))
        return false;
    reset_outer(r);
    return true;
}

bool RemoveDynamicCharacteristics(ExperimentRecord& r) {
    if (!Yes("Are you sure you wish to remove Dynamic Characteristics? You may lose any unsaved Outer Array "
             "and "
             "Dynamic Characterictic Data.",
             vbYesNo | vbQuestion | vbDefaultButton2, "Remove Dynamic Characterictic Data?"))
        return false;
    Reset_DC(r);
    return true;
}

bool RemoveEvaluationCriteria(ExperimentRecord& r) {
    if (!Yes("Are you sure you wish to remove OEC Evaluation? You will lose any unsaved criteria "
             "descriptions and "
             "evaluations.",
             vbYesNo | vbQuestion | vbDefaultButton2, "Remove OEC Data?"))
        return false;
    reset_OEC(r);
    // EditEvaluationCriteria and MultipleCriteria choose their question by this flag. If it stayed
    // set, the next visit would treat the removed criteria as still present.
    r.OECActive = 0;
    return true;
}

// ---------------------------------------------------------------- Analysis

std::optional<MenuMessage> AnalysisCountProblem(const ExperimentRecord& r) {
    // Only a shortage of results is a problem here: 8 outer runs with 6 results are refused, 6
    // runs with 8 results pass. With no results at all nothing is reported. The dynamic check
    // comes first, and only the first problem found is returned.
    const int nr = r.NumResultsPerTrial;
    const int cells = DynamicSampleCount(r);
    if (cells > nr && r.NumSignalLevels != 0 && nr != 0)
        return MenuMessage{
            "DC values are greater than the total number of results.  Please correct this by editing "
            "the results and adding the missing values.  Continuation will not be possible until this "
            "has been completed.",
            vbCritical | vbOKOnly, "Unequal values"};
    if (r.NumOuterTrials > nr && r.NumOuterTrials != 0 && nr != 0)
        return MenuMessage{
            "Outer array width is greater than the number of results.  Please correct this by editing "
            "the results and adding the missing values.  Continuation will not be possible until this "
            "has been completed.",
            vbCritical | vbOKOnly, "Unequal Values"};
    return std::nullopt;
}

std::vector<std::string> MissingDynamicData(const ExperimentRecord& r) {
    std::vector<std::string> missing;
    // The bounds test stands first, so a level beyond the array is listed as missing and never
    // read. The list follows the order signal values, signal name, noise level names, noise name,
    // and an empty list means complete.
    for (int i = 1; i <= r.NumSignalLevels; ++i)
        if (!r.SignalValue.InBounds(i) || r.SignalValue(i) == kSignalNotEntered)
            missing.push_back("the value of signal level " + std::to_string(i));
    if (r.SignalName.empty()) missing.push_back("the name of the signal factor");
    for (int j = 1; j <= r.NumNoiseLevels; ++j)
        if (!r.NoiseLevelName.InBounds(j) || r.NoiseLevelName(j).empty())
            missing.push_back("the name of noise level " + std::to_string(j));
    if (r.NoiseName.empty()) missing.push_back("the name of the noise factor");
    return missing;
}

MenuExit AnalysisStandardAverage(ExperimentRecord& r) {
    if (!StandardChecks(r, true)) return MenuExit::Stay;
    r.DataType = 1;
    // StandardAnalysis and AnalysisReady hold -1 for on and 0 for off, as SetMathRounding does, so
    // code that tests them for 1 would miss the set state.
    r.StandardAnalysis = -1;
    r.AnalysisReady = -1;
    return Go(r, ScreenCode::CA00QualChar, MenuExit::HideAndLeave);
}

MenuExit AnalysisStandardDeviation(ExperimentRecord& r) {
    // A deviation needs at least two samples, so this test comes before the shared checks. A
    // non-dynamic experiment that passes it and the count check is then shown the multiple-sample
    // notice, because its result count is 2 or more.
    if (r.NumResultsPerTrial < 2) {
        MsgBox(
            "Your experimental results consist of less than two samples in each trial condition. Standard "
            "deviation cannot be calculated in this case. Use average method to analyze results.",
            vbOKOnly, kProgramTitle);
        return MenuExit::Stay;
    }
    if (!StandardChecks(r, false)) return MenuExit::Stay;
    r.DataType = 12;
    r.StandardAnalysis = -1;
    r.AnalysisReady = -1;
    r.StdDevAnalysis = 1;
    return Go(r, ScreenCode::CA00QualChar, MenuExit::HideAndLeave);
}

MenuExit AnalysisSignalToNoise(ExperimentRecord& r) {
    // Does the count check itself instead of calling StandardChecks, whose multiple-sample notice
    // recommends the very S/N analysis being started here.
    if (const auto problem = AnalysisCountProblem(r)) {
        MsgBox(problem->text, problem->style, problem->caption);
        return MenuExit::Stay;
    }
    if (r.NumSignalLevels > 0 && !AskNotice(DynamicNotice(false))) return MenuExit::Stay;
    r.DataType = 2;
    r.StandardAnalysis = 0;
    return Go(r, ScreenCode::CA00QualChar, MenuExit::HideAndLeave);
}

MenuExit AnalysisDynamic(ExperimentRecord& r) {
    r.StandardAnalysis = 0;
    const std::vector<std::string> missing = MissingDynamicData(r);
    // Supplies equation type 1 when none is chosen and keeps an earlier choice. Like
    // StandardAnalysis above, it is set even when missing data then stops the item.
    if (r.DCEquationType == 0) r.DCEquationType = 1;
    if (!missing.empty()) {
        std::string text =
            "The dynamic characteristic cannot be analysed until it is complete. Still missing:";
        for (const std::string& m : missing) text += "\r\n - " + m;
        text += "\r\nUse EDIT, Dynamic Characteristics to complete it.";
        MsgBox(text, vbOKOnly | vbExclamation, "Missing Data");
        return MenuExit::Stay;
    }
    // Reached only when nothing is missing, so the diagram screen is not opened for analysis with
    // an incomplete dynamic characteristic.
    r.AnalysisReady = -1;
    r.EditMode = "EDIT";
    return Go(r, ScreenCode::DC01PDiagram, MenuExit::Leave);
}

// ---------------------------------------------------------------- Conditions and Results

MenuExit ReviewConditions(ExperimentRecord& r, const std::string& mode) {
    r.ConditionMode = mode;
    return Go(r, ScreenCode::CC01TrialCondition, MenuExit::Leave);
}

MenuExit ReviewDynamicConditions(ExperimentRecord& r) {
    return Go(r, ScreenCode::DCConditions, MenuExit::Leave);
}

MenuExit EnterResults(ExperimentRecord& r) {
    if (r.NumResultsPerTrial != 0) {
        if (!Yes("All previous results will be erased. Continue anyway?", vbYesNo | vbDefaultButton2,
                 "Warning"))
            return MenuExit::Stay;
        // The measured samples only: sample 0 and the count stay until the results screen confirms new ones.
        for (int t = 1; t <= kMaxTrials; ++t)
            for (int s = 1; s <= kMaxSamples; ++s) r.ResultData(s, t) = 0;
    }
    r.AnalysisReady = 0;
    // EditResults opens the same screen with "EDIT"; the two items differ in this mode and in the
    // clearing of the old samples above.
    r.EditMode = "NEW";
    r.OpenLastUsedFile = 0;
    return Go(r, ScreenCode::RE01Resgrid, MenuExit::HideAndLeave);
}

MenuExit MultipleCriteria(ExperimentRecord& r) {
    // Active criteria and directly typed results get different questions, but agreeing to either
    // resets both results and OEC data. With neither present the criteria screen opens at once.
    if (r.OECActive != 0) {
        // Starting anew is the usual answer here (the criteria are reviewed through the Edit menu), and the
        // criteria screen left without accepting puts the old criteria and results back.
        if (!Yes("OEC already created.  Do you wish to erase and start new?  (If not, then access previous "
                 "OEC "
                 "through the EDIT menu.)",
                 vbYesNoCancel | vbQuestion, "Previous OEC"))
            return MenuExit::Stay;
        reset_results(r);
        reset_OEC(r);
    } else if (r.NumResultsPerTrial > 0) {
        if (!AskEraseForCriteria()) return MenuExit::Stay;
        reset_results(r);
        reset_OEC(r);
    }
    return Go(r, ScreenCode::R02EvalCrit, MenuExit::Leave);
}

// ---------------------------------------------------------------- Options and side screens

void SetMathRounding(AppState& app, bool checked) { app.MathRounding = checked ? -1 : 0; }

// Gives side screens access to Go, which is private to this source. Apart from WhichForm the
// record stays unchanged.
MenuExit LeaveFor(ExperimentRecord& r, ScreenCode code) { return Go(r, code, MenuExit::Leave); }

}  // namespace kv
