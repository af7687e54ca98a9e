// Every form of the program: each registered screen, opened as the navigation loop opens it with a sample
// experiment loaded, the array editors at their smallest and largest arrays, inner and outer, and every other
// form (the dialogs, sheets and explorers a screen opens) opened as its screen opens it, the explorers also
// after a plot: no two visible controls cover each other and none reaches outside its form (or the box that
// holds it). A form that will not come up fails the test too, and a form class of the source that is neither
// a registered screen nor in the table of the other forms fails it, so that no form escapes the check.
//
// Set KV_KEEP_SCREENS to a folder to keep a picture of every screen checked.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/noise/screens/CA07NoiseMultMe.h"
#include "analysis/screens/CA00SNDef1.h"
#include "analysis/screens/CA00SNDef2.h"
#include "analysis/screens/CA00TargetForm.h"
#include "analysis/screens/CA02AnovaBarPieGraph.h"
#include "analysis/screens/ME01MEGraph.h"
#include "analysis/screens/ME01MultMe.h"
#include "analysis/screens/ME05AutoInter.h"
#include "analysis/screens/ME05InterPlot.h"
#include "analysis/screens/ME05SeverGraph.h"
#include "analysis/screens/NominalVal.h"
#include "analysis/screens/OP00OptStack.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/OP03CITransfrmH.h"
#include "analysis/screens/OP03CITransfrmL.h"
#include "analysis/screens/OP03OptTransform.h"
#include "analysis/screens/Op01ConfLev.h"
#include "analysis/screens/Op01Estimate.h"
#include "analysis/screens/Op02EstTransform.h"
#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/A01Title.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/PictureForm.h"
#include "core/screens/U01PrintSetup.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/screens/CC02NoteCond.h"
#include "design/screens/Colinter.h"
#include "design/screens/Intertab.h"
#include "design/screens/ThreeLevelInter.h"
#include "learning/screens/DF05EasySteps.h"
#include "learning/screens/SimDOE_Additional.h"
#include "learning/screens/SimDOE_L8Array.h"
#include "learning/screens/text_screen_form.h"
#include "oec/screens/H01Info.h"
#include "oec/screens/R02TipsOEC.h"
#include "oec/screens/R03DataEntry.h"
#include "oec/screens/R03SelectColumns.h"
#include "platform/basic/msgbox.h"
#include "platform/ini/profile.h"
#include "platform/qt/typed_box.h"
#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"
#include "quality/explorers/screens/L05LossPlotManipX2Capb.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/explorers/screens/L05LossSdvRelations.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "quality/explorers/screens/L06NDPlots.h"
#include "results/screens/CA01ResultGraph.h"
#include "results/screens/RE02ResTransfer.h"
#include "results/screens/RT01MultDown.h"
#include "results/screens/RT01MultUp.h"
#include "results/screens/RT01TransSel.h"
#include "results/screens/RT02TrigFunction.h"
#include "results/screens/RT03DummyData.h"
#include "support/screen_test.h"

namespace kv {
namespace {

std::string SourceDir() {
    const char* root = std::getenv("KV_SOURCE_DIR");
    return root && *root ? root : ".";
}

std::string Describe(const QWidget* w) {
    const QRect r = w->geometry();
    std::ostringstream s;
    s << (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString()) << " ("
      << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return s.str();
}

// A box whose controls the form places itself: a plain widget, a frame or a group box. Every other control
// (a grid, a list, a chart, a combo box) draws its own pieces, which are its business and not checked.
bool HoldsPlacedControls(const QWidget* w) {
    const std::string cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || cls == "QGroupBox";
}

// A rule drawn across a table (the effects tables' separators) is meant to cross the controls under it.
bool IsRule(const QWidget* w) {
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && (f->frameShape() == QFrame::VLine || f->frameShape() == QFrame::HLine);
}

// The class of a widget, without its namespace.
std::string ClassOf(const QWidget& w) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status);
    std::string s = status == 0 && name ? name : typeid(w).name();
    std::free(name);
    return s.substr(s.rfind("::") == std::string::npos ? 0 : s.rfind("::") + 2);
}

// The controls that lie over others by design, by form and name: a title's shadow, the edit box that floats
// over a grid's current cell, a title written on a plot, the graph's place drawn on the page.
bool LiesOverOthersByDesign(const QWidget* w) {
    static const std::set<std::pair<std::string, std::string>> allowed = {
        {"A01Title", "Label8"},
        {"B01BackDrop", "Label2"},
        {"Colinter", "MoveText"},
        {"SpecialInt", "Text1"},
        {"Op01Estimate", "InputText"},
        {"L05LossSdvRelations", "lblTitle"},
        {"L05LossSdvRelations", "lblFdef"},
        {"L06LossCapabilityRelations", "lblTitle"},
        {"L06NDPlots", "lblTitle"},
        {"U01PrintSetup", "ShpGraph"},
    };
    return allowed.count({ClassOf(*w->window()), w->objectName().toStdString()}) > 0;
}

// Rows of boxes and labels 17 pixels high, laid 15 or 16 pixels apart, share a border line or two by design.
bool RowsTouching(const QWidget* a, const QWidget* b) {
    return a->height() == 17 && b->height() == 17 && a->geometry().intersected(b->geometry()).height() <= 2;
}

// A control wholly beyond the edge of a window the user may enlarge shows only when it is enlarged.
bool RevealedByEnlarging(const QWidget* box, const QWidget* w) {
    return box->isWindow() && box->minimumSize() != box->maximumSize() &&
           !box->rect().intersects(w->geometry());
}

// The faults of the visible controls of `box`, and of the boxes among them, each as one line.
void FindFaults(const QWidget* box, std::vector<std::string>& faults) {
    std::vector<const QWidget*> controls;
    for (const QObject* o : box->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // The edit box that floats over a grid's current cell lies over the grid by design.
        if (!w || w->isWindow() || !w->isVisible() || dynamic_cast<const GridEditBox*>(w)) continue;
        controls.push_back(w);
    }
    const QRect inside = box->rect();
    for (size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        if (!inside.contains(a->geometry()) && !RevealedByEnlarging(box, a))
            faults.push_back(Describe(a) + " reaches outside " + Describe(box));
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls[j];
            if (!IsRule(a) && !IsRule(b) && a->geometry().intersects(b->geometry()) && !RowsTouching(a, b) &&
                !LiesOverOthersByDesign(a) && !LiesOverOthersByDesign(b))
                faults.push_back(Describe(a) + " overlaps " + Describe(b));
        }
        if (HoldsPlacedControls(a)) FindFaults(a, faults);
    }
}

// Answers every box as if closed, so that a screen that asks or warns while it loads comes up or gives up
// without a script; and closes a modal form at once.
// `look` is called with a modal form before it closes.
class AnswerEverything {
  public:
    explicit AnswerEverything(std::function<void(Form&)> look = nullptr)
        : msg_(SetMsgBoxHandler(
              [](const std::string&, int style, const std::string&) { return CloseAnswer(style); })),
          input_(SetInputBoxHandler(
              [](const std::string&, const std::string&, const std::string&) { return std::string(); })),
          modal_(Form::SetModalHook([look](Form& f) {
              if (look) look(f);
              f.hide();
          })) {}
    ~AnswerEverything() {
        SetMsgBoxHandler(msg_);
        SetInputBoxHandler(input_);
        Form::SetModalHook(modal_);
    }

  private:
    MsgBoxHandler msg_;
    InputBoxHandler input_;
    Form::ModalHook modal_;
};

class ScreenLayout : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::ofstream(ProgramConfigDir() + "/" + kIniFileName)
            << "[Paths]\r\nDataPath=" << SourceDir() << "/data/\r\nSAVEPATH=" << HomeDir() << "\r\n";
    }

    // Loads a sample experiment as File > Open does.
    static void OpenSample(const char* name) {
        Rec = ExperimentRecord();
        Rec.OpenLastUsedFile = 0;
        Rec.UseOpenedPath = -1;
        Rec.OpenedPath = SourceDir() + "/data/samples/" + name;
        ASSERT_TRUE(Readkv4(Rec, *std::make_unique<ExperimentRecord>())) << name;
    }

    // Checks a form that is up, and keeps a picture of it when asked; answers its class.
    static std::string CheckForm(Form& f, const std::string& setting) {
        const std::string name = ClassOf(f);
        if (const char* folder = std::getenv("KV_KEEP_SCREENS"))
            f.grab().save(QDir(folder).filePath(QString::fromStdString(name + " " + setting + ".png")));
        std::vector<std::string> faults;
        FindFaults(&f, faults);
        for (const std::string& fault : faults) ADD_FAILURE() << name << " (" << setting << "): " << fault;
        return name;
    }

    // Opens the screen of `code`; when it comes up, checks it, and answers whether it came up.
    bool Check(ScreenCode code, const std::string& setting) {
        bool shown = false;
        {
            const AnswerEverything answers;
            Rec.WhichForm = code;
            Form& f = FindScreen(code)();
            Trapped("ScreenLayout", "test", [&] { f.Show(); });
            Pump();
            if (f.IsLoaded() && f.isVisible()) {
                shown = true;
                CheckForm(f, setting);
            }
            for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
            Pump();
        }
        return shown;
    }

    // Runs `open`, which shows forms as a screen shows them, and checks each form that comes up: modal ones
    // before they close, then the modeless ones left up (`then` runs on each before its second check: a
    // plot). Answers the classes of the forms checked.
    static std::set<std::string> CheckOpened(const std::function<void()>& open, const std::string& setting,
                                             const std::function<bool(Form&)>& then = nullptr) {
        std::set<std::string> seen;
        const auto look = [&](Form& f) {
            seen.insert(CheckForm(f, setting));
            if (then && then(f)) {
                Pump();
                CheckForm(f, setting + " after a plot");
            }
        };
        {
            const AnswerEverything answers(look);
            Trapped("ScreenLayout", "test", open);
            Pump();
            for (Form* f : Forms::Loaded())
                if (f->isVisible()) look(*f);
            for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
            Pump();
        }
        return seen;
    }
};

// The check itself, on a small form: two buttons that overlap and one cut by the edge are named; a rule
// across a button, a hidden button over another and the edit box floating over a control are not.
TEST_F(ScreenLayout, TheCheckNamesOverlapsAndControlsCutByTheEdgeOnly) {
    QWidget form;
    form.setFixedSize(200, 100);
    auto button = [&](const char* name, QRect r) {
        auto* b = new QPushButton(name, &form);
        b->setObjectName(name);
        b->setGeometry(r);
        return b;
    };
    button("Ok", {10, 10, 50, 20});
    button("Cancel", {40, 15, 50, 20});
    button("Help", {170, 70, 50, 20});
    button("Spare", {10, 10, 50, 20})->hide();
    button("Print", {10, 40, 50, 20});
    // Rows 17 pixels high may share a line; boxes 19 pixels high 16 apart are joined.
    button("Row1", {60, 60, 40, 17});
    button("Row2", {60, 76, 40, 17});
    button("Avg", {110, 10, 40, 19});
    button("StDev", {110, 26, 40, 19});
    auto* rule = new QFrame(&form);
    rule->setFrameShape(QFrame::VLine);
    rule->setGeometry(30, 0, 2, 100);
    (new GridEditBox(&form))->setGeometry(12, 42, 30, 16);
    form.show();
    Pump();
    std::vector<std::string> faults;
    FindFaults(&form, faults);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "Ok (10,10 50x20) overlaps Cancel (40,15 50x20)");
    EXPECT_EQ(faults[1].rfind("Help (170,70 50x20) reaches outside", 0), 0u) << faults[1];
    EXPECT_EQ(faults[2], "Avg (110,10 40x19) overlaps StDev (110,26 40x19)");
}

// Shows the form of class F as its screen does.
template <class F>
void Modal() {
    Forms::Get<F>().Show(vbModal);
}

// Plots on an explorer: picks the option that plots, if any, then clicks its plot buttons ("Plot ND",
// "Calculate and Plot", "Draw Graphs"); true when there was one.
bool ClickPlots(Form& f) {
    for (QRadioButton* r : f.findChildren<QRadioButton*>())
        if (r->isVisible() && r->isEnabled() && r->text().contains("plot", Qt::CaseInsensitive)) r->click();
    bool clicked = false;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() &&
            (b->text().startsWith("Plot") || b->text().endsWith("and Plot") || b->text() == "Draw Graphs")) {
            b->click();
            clicked = true;
        }
    return clicked;
}

// The forms that are no registered screen, each opened with the experiment and state its screen has.
struct OtherForm {
    const char* form;
    const char* sample;
    std::function<void()> open;
};
const std::vector<OtherForm>& OtherForms() {
    static const std::vector<OtherForm> forms = {
        {"A01Title", "Molding.kvw", Modal<A01Title>},
        {"B01BackDrop", "Molding.kvw", Modal<B01BackDrop>},
        {"CA00SNDef1", "Molding.kvw", Modal<CA00SNDef1>},
        {"CA00SNDef2", "Molding.kvw", Modal<CA00SNDef2>},
        {"CA00TargetForm", "Molding.kvw", Modal<CA00TargetForm>},
        {"CA01ResultGraph", "Molding.kvw", Modal<CA01ResultGraph>},
        {"CA02AnovaBarPieGraph", "Molding.kvw", Modal<CA02AnovaBarPieGraph>},
        {"CA07NoiseGraph", "Molding.kvw", Modal<CA07NoiseGraph>},
        {"CA07NoiseMultMe", "Molding.kvw", Modal<CA07NoiseMultMe>},
        {"CC02NoteCond", "Molding.kvw", Modal<CC02NoteCond>},
        {"Colinter", "Molding.kvw", Modal<Colinter>},
        {"DF05Steps", "Molding.kvw", Modal<DF05Steps>},
        {"H01Info", "Molding.kvw", Modal<H01Info>},
        {"Initial_Entry", "Molding.kvw", Modal<Initial_Entry>},
        {"Intertab", "Molding.kvw", Modal<Intertab>},
        {"L05LossPlotManipX1PopStat", "Molding.kvw", Modal<L05LossPlotManipX1PopStat>},
        {"L05LossPlotManipX2Capb", "Molding.kvw", Modal<L05LossPlotManipX2Capb>},
        {"L05LossPlotManipX3Help", "Molding.kvw", Modal<L05LossPlotManipX3Help>},
        {"L05LossPlotManipulations", "Molding.kvw", Modal<L05LossPlotManipulations>},
        {"L05LossSdvRelations", "Molding.kvw", Modal<L05LossSdvRelations>},
        {"L06LossCapabilityRelations", "Molding.kvw", Modal<L06LossCapabilityRelations>},
        {"L06NDGrowthPlots", "Molding.kvw", Modal<L06NDGrowthPlots>},
        {"L06NDPlots", "Molding.kvw", Modal<L06NDPlots>},
        {"M00AllMsg", "Molding.kvw", Modal<M00AllMsg>},
        {"ME01MEGraph", "Molding.kvw", Modal<ME01MEGraph>},
        {"ME01MultMe", "Molding.kvw", Modal<ME01MultMe>},
        {"ME05AutoInter", "Molding.kvw", Modal<ME05AutoInter>},
        {"ME05InterPlot", "Molding.kvw", Modal<ME05InterPlot>},
        {"ME05SeverGraph", "Molding.kvw", Modal<ME05SeverGraph>},
        {"NominalVal", "Molding.kvw", Modal<NominalVal>},
        {"OP00OptStack", "Molding.kvw", Modal<OP00OptStack>},
        {"OP00OptimumCI", "Molding.kvw", Modal<OP00OptimumCI>},
        {"OP03CITransfrmH", "Molding.kvw", Modal<OP03CITransfrmH>},
        {"OP03CITransfrmL", "Molding.kvw", Modal<OP03CITransfrmL>},
        {"OP03OptTransform", "Molding.kvw", Modal<OP03OptTransform>},
        {"Op01ConfLev", "Molding.kvw", Modal<Op01ConfLev>},
        {"Op01Estimate", "Molding.kvw", Modal<Op01Estimate>},
        {"Op02EstTransform", "Molding.kvw", Modal<Op02EstTransform>},
        {"PictureForm", "Molding.kvw", Modal<PictureForm>},
        {"R02TipsOEC", "Molding.kvw", Modal<R02TipsOEC>},
        {"R03DataEntry", "Molding.kvw", Modal<R03DataEntry>},
        {"R03SelectColumns", "Molding.kvw", Modal<R03SelectColumns>},
        {"RE02ResTransfer", "Molding.kvw", Modal<RE02ResTransfer>},
        {"RT01MultDown", "Molding.kvw", Modal<RT01MultDown>},
        {"RT01MultUp", "Molding.kvw", Modal<RT01MultUp>},
        {"RT01TransSel", "Molding.kvw", Modal<RT01TransSel>},
        {"RT02TrigFunction", "Molding.kvw", Modal<RT02TrigFunction>},
        {"RT03DummyData", "Molding.kvw", Modal<RT03DummyData>},
        {"SimDOE_Additional", "Molding.kvw", Modal<SimDOE_Additional>},
        {"SimDOE_L8Array", "Molding.kvw", Modal<SimDOE_L8Array>},
        {"SpecialInt", "Molding.kvw", Modal<SpecialInt>},
        {"TextScreenForm", "Molding.kvw", Modal<TextScreenForm>},
        {"U01PrintSetup", "Molding.kvw", Modal<U01PrintSetup>},
    };
    return forms;
}

TEST_F(ScreenLayout, EveryOtherFormHasNoControlsOverlappingOrOutsideItsForm) {
    std::string checked;
    for (const OtherForm& c : OtherForms()) {
        OpenSample(c.sample);
        const std::set<std::string> seen = CheckOpened(c.open, c.sample, ClickPlots);
        EXPECT_TRUE(seen.count(c.form)) << c.form << " never came up";
        for (const std::string& s : seen) checked += " " + s;
    }
    std::printf("The layout check opened:%s\n", checked.c_str());
}

// The form classes of the sources under `root` (a class derived from Form, at any remove, that no other
// derives from) that are neither registered screens nor in `tabled`; `found` is how many form classes there
// are.
std::vector<std::string> UncheckedForms(const std::string& root, const std::set<std::string>& tabled,
                                        size_t& found) {
    std::map<std::string, std::string> baseOf;
    std::set<std::string> registered;
    const std::regex derived(R"(class\s+(\w+)(?:\s+final)?\s*:\s*public\s+(?:\w+::)*(\w+))");
    const std::regex registration(R"(KV_REGISTER_SCREEN\(\s*[^,]+,\s*(\w+)\s*\))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator m(text.begin(), text.end(), derived), end; m != end; ++m)
            baseOf[(*m)[1]] = (*m)[2];
        for (std::sregex_iterator m(text.begin(), text.end(), registration), end; m != end; ++m)
            registered.insert((*m)[1]);
    }
    std::set<std::string> bases, forms;
    for (const auto& [name, base] : baseOf) {
        for (std::string b = base; baseOf.count(b) || b == "Form"; b = baseOf[b])
            if (b == "Form") {
                forms.insert(name);
                break;
            }
        bases.insert(base);
    }
    found = forms.size();
    std::vector<std::string> unchecked;
    for (const std::string& f : forms)
        if (!bases.count(f) && !registered.count(f) && !tabled.count(f)) unchecked.push_back(f);
    return unchecked;
}

TEST_F(ScreenLayout, EveryFormOfTheSourceIsChecked) {
    std::set<std::string> tabled;
    for (const OtherForm& c : OtherForms()) tabled.insert(c.form);
    size_t found = 0;
    EXPECT_EQ(UncheckedForms(SourceDir() + "/src", tabled, found), std::vector<std::string>{})
        << "forms neither registered nor in the layout check's table";
    EXPECT_GT(found, 50u) << "the source's forms were not found under " << SourceDir();

    // A planted form of each kind: only the one neither registered, tabled nor a base is named.
    std::ofstream(HomeDir() + "/forms.h")
        << "class Shown : public Form {};\nclass Base : public kv::Form {};\n"
           "class Leaf final : public Base {};\nclass Unseen : public Base {};\n"
           "class Other : public QWidget {};\n";
    std::ofstream(HomeDir() + "/forms.cpp") << "KV_REGISTER_SCREEN(ScreenCode::kShown, Shown)\n";
    EXPECT_EQ(UncheckedForms(HomeDir(), {"Leaf"}, found), std::vector<std::string>{"Unseen"});
}

TEST_F(ScreenLayout, NoRegisteredScreenHasControlsOverlappingOrOutsideItsForm) {
    const std::vector<ScreenCode> registered = RegisteredScreenCodes();
    std::set<ScreenCode> shown;
    for (const char* sample : {"Molding.kvw", "Sensor.kvw"}) {
        for (const ScreenCode code : registered) {
            OpenSample(sample);
            if (Check(code, sample)) shown.insert(code);
        }
    }
    for (const ScreenCode code : registered)
        EXPECT_TRUE(shown.count(code)) << "the screen of code " << code << " never came up";
}

TEST_F(ScreenLayout, ArrayEditorsKeepTheirControlsApartAtTheSmallestAndLargestArrays) {
    for (const char* which : {"INNER", "OUTER"}) {
        for (const char* array : {"L4", "L81", "L64"}) {
            Rec = ExperimentRecord();
            Rec.EditArray = which;
            Rec.EditMode = "DESIGN";
            Rec.CurrentArrayName = array;
            Rec.LoadStandardArray = -1;
            EXPECT_TRUE(Check(ScreenCode::InnerTable, std::string(which) + " " + array))
                << which << " " << array;
        }
    }
}

}  // namespace
}  // namespace kv
