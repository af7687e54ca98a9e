#include "learning/screens/text_screen_form.h"

#include "learning/text_screens.h"

namespace kv {

void TextScreenForm::CreateControls() {
    const TextScreen* screen = FindTextScreen(name_);
    if (!screen) return;
    setObjectName(QString::fromStdString(screen->Name));
    const std::vector<std::string> texts =
        ReadTextScreenFile(TextScreenFilePath(screen->Name), TextBoxCount(*screen));
    std::vector<Section> sections;
    for (size_t i = 0; i < texts.size(); ++i)
        sections.push_back(
            {i < screen->Headings.size() ? QString::fromStdString(screen->Headings[i]) : QString(),
             QString::fromStdString(texts[i])});
    Boxes = BuildSections(QString::fromStdString(screen->Caption), sections, screen->ReturnName.c_str(),
                          QString::fromStdString(screen->ReturnCaption));
}

void ShowTextScreen(const std::string& name) {
    TextScreenForm& form = Forms::Get<TextScreenForm>();
    // A text screen opened from another one's button (a background from a simulator) never finds this one
    // loaded: each closes before its opener goes on.
    if (form.IsLoaded()) form.Unload();
    form.SetScreen(name);
    form.Show(vbModal);
}

}  // namespace kv
