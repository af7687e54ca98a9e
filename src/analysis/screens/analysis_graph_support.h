#pragma once
// What the analysis graph screens share: the screens beneath a graph follow its window state, the chart
// takes the room the window gives it, and the data-type and quality-characteristic captions.
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QPushButton;
class QWidget;

namespace kv {

class Form;
class ChartControl;

struct BarPaging;

// A graph screen's window: caption, frame buttons, icon and size (twips), and its chart control.
ChartControl* SetUpGraphWindow(Form& f, const std::string& caption, int widthTwips, int heightTwips,
                               const char* chartName);

// The four paging buttons of a five-bar graph: "<<", "<-", "->", ">>" moving by -5, -1, 1 and 5 items.
struct PagingButtons {
    QPushButton* IncDown = nullptr;
    QPushButton* Down = nullptr;
    QPushButton* Up = nullptr;
    QPushButton* IncUp = nullptr;
};
PagingButtons NewPagingButtons(Form& f, const std::function<void(int)>& page);
// Each button enabled when its move is allowed (items: the number of items paged through).
void EnablePagingButtons(const PagingButtons& b, const BarPaging& paging, int items);

// Minimised: the screens and the backdrop are minimised. Maximised: all maximised. Normal: the screens are
// set to normal and the backdrop maximised. Screens that are not loaded are passed over.
void FollowWindowState(int state, std::initializer_list<Form*> beneath);

// The chart fills the window from its top-left margin down to the buttons' row, leaving `rightTwips` for a
// panel at the right; the buttons stay in one row along the bottom, spread evenly from the left margin.
void LayOutGraphWindow(Form& f, ChartControl* chart, int rightTwips, const std::vector<QPushButton*>& buttons,
                       QWidget* rightPanel = nullptr);

// " Average Values", " S/N Ratio" ... and " Bigger is Better" ... as the analysis screens show them.
QString AnalysisDataTypeCaption();
QString AnalysisQCCaption();

}  // namespace kv
