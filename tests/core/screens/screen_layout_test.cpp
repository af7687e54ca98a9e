// Every registered screen, opened as the navigation loop opens it with a sample experiment loaded, and the
// array editors at their smallest and largest arrays, inner and outer: no two visible controls cover each
// other and none reaches outside its form (or the box that holds it). A screen that will not come up in any
// of the experiments fails the test too, so that no screen escapes the check.
//
// Set KV_KEEP_SCREENS to a folder to keep a picture of every screen checked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/ini/profile.h"
#include "platform/qt/typed_box.h"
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
            if (!IsRule(a) && !IsRule(b) && a->geometry().intersects(b->geometry()))
                faults.push_back(Describe(a) + " overlaps " + Describe(b));
        }
        if (HoldsPlacedControls(a)) FindFaults(a, faults);
    }
}

// Answers every box as if closed, so that a screen that asks or warns while it loads comes up or gives up
// without a script; and closes a modal form at once.
class AnswerEverything {
  public:
    AnswerEverything()
        : msg_(SetMsgBoxHandler(
              [](const std::string&, int style, const std::string&) { return CloseAnswer(style); })),
          input_(SetInputBoxHandler(
              [](const std::string&, const std::string&, const std::string&) { return std::string(); })),
          modal_(Form::SetModalHook([](Form& f) { f.hide(); })) {}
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
                if (const char* folder = std::getenv("KV_KEEP_SCREENS"))
                    f.grab().save(QDir(folder).filePath(QString("%1 %2.png")
                                                            .arg(f.metaObject()->className() + 4)
                                                            .arg(QString::fromStdString(setting))));
                std::vector<std::string> faults;
                FindFaults(&f, faults);
                for (const std::string& fault : faults)
                    ADD_FAILURE() << f.metaObject()->className() << " (" << setting << "): " << fault;
            }
            for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
            Pump();
        }
        return shown;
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
    auto* rule = new QFrame(&form);
    rule->setFrameShape(QFrame::VLine);
    rule->setGeometry(30, 0, 2, 100);
    (new GridEditBox(&form))->setGeometry(12, 42, 30, 16);
    form.show();
    Pump();
    std::vector<std::string> faults;
    FindFaults(&form, faults);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "Ok (10,10 50x20) overlaps Cancel (40,15 50x20)");
    EXPECT_EQ(faults[1].rfind("Help (170,70 50x20) reaches outside", 0), 0u) << faults[1];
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
