// What every explorer screen shares: a box the program writes shows its figure from its first digit, and the
// controls a plot fills are held only while they exist.
#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"
#include "quality/explorers/screens/L05LossPlotManipX2Capb.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/explorers/screens/L05LossSdvRelations.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "quality/explorers/screens/L06NDPlots.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class ExplorerScreenTest : public test::ScreenTest {
  protected:
    // The screen F shown, and filled by `fill`.
    template <class F>
    static Form& Filled(const std::function<void(F&)>& fill) {
        F& f = Forms::Get<F>();
        f.Show();
        fill(f);
        return f;
    }
    // The screen F shown, and its buttons clicked in turn.
    template <class F>
    static Form& Pressed(std::initializer_list<QPushButton * F::*> buttons) {
        return Filled<F>([buttons](F& f) {
            for (QPushButton* F::*b : buttons) (f.*b)->click();
        });
    }
};

// Every read-only box of the explorers and their companions, filled by their buttons: the range read-outs,
// the figures of the plots, the calculators' answers and the companions' results. A text set by the program
// leaves the cursor at its end, and a box scrolls to show the cursor: a figure longer than its box showed
// only its end (".82683E-320" of 9.99988867182683E-320, "98.99999999996" of 99998.99999999996). Each box
// shows from its first character, also when the same figure is written again. The layout check holds the
// same for every read-only box of every screen.
TEST_F(ExplorerScreenTest, EveryFigureBoxShowsItsFigureFromItsFirstDigit) {
    const struct {
        const char* name;
        std::function<Form&()> fill;
    } rows[] = {
        {"loss calculators",
         []() -> Form& {
             return Filled<L05LossPlotManipulations>([](auto& f) {
                 // A loss of 80999.289 is wider than its box.
                 f.txtCost->setText("99999.123");
                 f.txtTolerance->setText("1");
                 f.txtY->setText("5.9");
                 // Twice: a figure written again over the same figure moves the cursor alone.
                 for (int twice = 0; twice < 2; ++twice)
                     for (QPushButton* b : {f.cmdLP, f.cmdLF, f.Command3, f.Command4, f.Command6}) b->click();
                 EXPECT_EQ(f.txtL2->text().toStdString(), " 80999.289");
             });
         }},
        {"loss plot",
         []() -> Form& {
             return Filled<L05LossPlotManipulations>([](auto& f) {
                 f.Option2->click();
                 f.cmdLoss->click();
             });
         }},
        {"relations",
         []() -> Form& { return Pressed<L05LossSdvRelations>({&L05LossSdvRelations::cmdLoss}); }},
        {"capability",
         []() -> Form& {
             return Pressed<L06LossCapabilityRelations>({&L06LossCapabilityRelations::cmdCpk});
         }},
        {"normal distribution", []() -> Form& { return Pressed<L06NDPlots>({&L06NDPlots::cmdNormal}); }},
        {"growth", []() -> Form& { return Pressed<L06NDGrowthPlots>({&L06NDGrowthPlots::cmdNormal}); }},
        {"limits companion",
         []() -> Form& {
             using F = L05LossPlotManipX2Capb;
             return Pressed<F>({&F::cmdCalculate1, &F::cmdCalculate2, &F::cmdCalculate3, &F::cmdCalculate4});
         }},
        {"population companion",
         []() -> Form& {
             using F = L05LossPlotManipX1PopStat;
             return Pressed<F>({&F::Command1, &F::cmdReCalculate});
         }},
    };
    for (const auto& row : rows) {
        Form& f = row.fill();
        int figures = 0;
        for (QLineEdit* box : f.findChildren<QLineEdit*>()) {
            if (!box->isReadOnly() || box->text().trimmed().isEmpty()) continue;
            ++figures;
            EXPECT_EQ(box->cursorPosition(), 0)
                << row.name << ", " << box->objectName().toStdString() << ": " << box->text().toStdString();
        }
        EXPECT_GT(figures, 0) << row.name;
        f.Unload();
    }
}

// The title, read-outs and plot labels an explorer screen fills go with its controls: between an unload
// and the next opening the screen holds none of them (it held pointers to controls already destroyed), and
// the next opening holds those of its own controls.
TEST_F(ExplorerScreenTest, AnUnloadedScreenHoldsNoneOfItsControls) {
    const std::vector<ExplorerScreen*> screens{&Forms::Get<L05LossPlotManipulations>(),
                                               &Forms::Get<L05LossSdvRelations>(),
                                               &Forms::Get<L06LossCapabilityRelations>(),
                                               &Forms::Get<L06NDPlots>(), &Forms::Get<L06NDGrowthPlots>()};
    for (ExplorerScreen* s : screens) {
        const std::string name = s->objectName().toStdString() + " " + s->Caption();
        s->Show();
        ASSERT_NE(s->PlotTitle(), nullptr) << name;
        EXPECT_EQ(s->PlotReadouts().size(), 4u) << name;
        s->Unload();
        EXPECT_EQ(s->PlotTitle(), nullptr) << name;
        EXPECT_TRUE(s->PlotReadouts().empty()) << name;
        EXPECT_TRUE(s->Marks().empty()) << name;
        // Once the controls are destroyed too, and after an unload that runs no handler.
        s->Show();
        s->UnloadSilently();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s->PlotTitle(), nullptr) << name;
        EXPECT_TRUE(s->PlotReadouts().empty()) << name;
        EXPECT_TRUE(s->Marks().empty()) << name;
        s->Show();
        EXPECT_EQ(s->PlotTitle(), s->findChild<QLabel*>("lblTitle")) << name;
        for (QLabel* l : s->Marks()) EXPECT_EQ(l->parent(), s) << name;
        s->Unload();
    }
}

}  // namespace
}  // namespace kv
