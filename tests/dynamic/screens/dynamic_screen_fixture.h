#pragma once
// The dynamic screens' fixture: the screen-test fixture with an L8 whose columns are named, and helpers
// that show the screen of the next-screen code as the navigation loop does and fill a dynamic set-up.
#include <QTest>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/qt/form.h"
#include "support/screen_test.h"

namespace kv::test {

// An L8 of seven named two-level factors, without results, as a manual design leaves it.
inline void FillL8() {
    static const uint8_t l8[8][7] = {{1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}, {1, 2, 2, 1, 1, 2, 2},
                                     {1, 2, 2, 2, 2, 1, 1}, {2, 1, 2, 1, 2, 1, 2}, {2, 1, 2, 2, 1, 2, 1},
                                     {2, 2, 1, 1, 2, 2, 1}, {2, 2, 1, 2, 1, 1, 2}};
    static const char* const names[7] = {"Gap", "Voltage", "Coil", "Core", "Shield", "Mount", "Sealant"};
    Rec.NumTrials = 8;
    Rec.NumColumns = 7;
    Rec.CurrentArrayName = "L8";
    for (int c = 1; c <= 7; ++c) {
        Rec.FactorName(c) = names[c - 1];
        Rec.LevelDesc(c, 1) = "Low";
        Rec.LevelDesc(c, 2) = "High";
        for (int t = 1; t <= 8; ++t) Rec.InnerArray(c, t) = l8[t - 1][c - 1];
    }
    SetColumnStatusForDefault(Rec);
    Rec.CurrentFileName = "SENSOR.KVW";
    Rec.ExperimentKind = 1;
}

// Shows the screen of the code in WhichForm, as the navigation loop does.
template <class F>
F& NextScreen(ScreenCode code) {
    EXPECT_EQ(Rec.WhichForm, code);
    CaseForms();
    F& f = Forms::Get<F>();
    EXPECT_TRUE(f.isVisible());
    return f;
}

class DynamicScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetNavigation();
        FillL8();
    }

    // A complete dynamic characteristic: signal values, noise level names, descriptions and the equation.
    static void SetDynamic(const std::vector<double>& signal, const std::vector<std::string>& noise,
                           int perCell, uint8_t equation = 1) {
        Rec.NumSignalLevels = static_cast<int16_t>(signal.size());
        Rec.NumNoiseLevels = static_cast<int16_t>(noise.size());
        Rec.NumResultsPerCell = static_cast<int16_t>(perCell);
        Rec.SignalValue.ReDim(1, Rec.NumSignalLevels);
        for (size_t i = 0; i < signal.size(); ++i) Rec.SignalValue(static_cast<int>(i) + 1) = signal[i];
        Rec.NoiseLevelName.ReDim(1, Rec.NumNoiseLevels);
        for (size_t j = 0; j < noise.size(); ++j) Rec.NoiseLevelName(static_cast<int>(j) + 1) = noise[j];
        Rec.SignalName = "Field strength";
        Rec.NoiseName = "Temperature";
        Rec.DCSymptom = "Drift in output";
        Rec.DCResponse = "Output voltage";
        Rec.DCIntent = "Read the field";
        Rec.DCPerceived = "Steady reading";
        Rec.DCSystem = "Hall sensor";
        Rec.DCEquationType = equation;
    }

    template <class F>
    static F& Next(ScreenCode code) {
        return NextScreen<F>(code);
    }
};

}  // namespace kv::test
