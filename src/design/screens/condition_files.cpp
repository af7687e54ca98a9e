/*
 * Puts the overwrite question and the failure message around the condition file writer. Both
 * public functions differ only in the kind they pass to AskAndWrite, so trial and noise files get
 * the same treatment.
 */
#include "design/screens/condition_files.h"

#include "design/conditions.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/text_file.h"

namespace kv {

namespace {

bool AskAndWrite(ExperimentRecord& r, ConditionKind kind, const std::string& path,
                 const Table<int16_t>& order, const std::string& note) {
    // The question is asked only when the file exists, and any answer but Yes returns false before
    // anything is written.
    if (FileExists(path) &&
        MsgBox("This file already exists. Overwrite?", vbYesNo | vbExclamation, kProgramTitle) != vbYes)
        return false;
    const WriteOutcome outcome = WriteConditionFile(r, kind, path, order, note);
    if (!outcome) MsgBox(NotWrittenMessage(outcome), vbOKOnly | vbCritical, "Save Conditions");
    return outcome.ok;
}

}  // namespace

bool WriteTrialConditions(ExperimentRecord& r, const std::string& path, const Table<int16_t>& order,
                          const std::string& note) {
    return AskAndWrite(r, ConditionKind::Trial, path, order, note);
}

bool WriteNoiseConditions(ExperimentRecord& r, const std::string& path, const Table<int16_t>& order,
                          const std::string& note) {
    return AskAndWrite(r, ConditionKind::Noise, path, order, note);
}

}  // namespace kv
