#include "core/screens/screen_help.h"

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "platform/qt/help_viewer.h"

namespace kv {

namespace {
void OpenHelp(const char* file, int command, int32_t context) {
    Rec.HelpContext = context;
    ShowHelp(HelpFilePath(file), command, Rec.HelpContext);
}
}  // namespace

void ShowScreenHelp(int32_t context) { OpenHelp(kScreenHelpFile, kHelpTopic, context); }

void ShowMainHelp(int command, int32_t context) { OpenHelp(kMainHelpFile, command, context); }

}  // namespace kv
