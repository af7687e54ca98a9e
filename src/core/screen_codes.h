#pragma once
// The next-screen codes the navigation loop goes by (Rec.WhichForm), named once for the whole program. A
// screen registers under its code (screen_registry.h) and hands on to another by its name here. The codes are
// a type of their own so that a number where a code goes does not compile: a code is one of these names or a
// copy of one, never a number, a cast of one, or a brace-initialised copy of one (ScreenCode c{5} would
// compile, so a code is initialised with "=" or parentheses; .ci/check-sources holds the casts and braces).
// The header holds nothing but the type, so that the engine, which sets WhichForm too, may use it.
//
// Each name is the screen's own; a code without a registered screen shows the main screen. The numbers are
// the dispatcher's table; those it leaves out (2, 8, 12 to 14, 21, 40) have no name at all.
#include <cstdint>
#include <iosfwd>

namespace kv {

enum class ScreenCode : int16_t {
    EndProgram = -1,            // the navigation loop ends and the program with it
    C00MainScreen = 0,          // the main screen
    F01Openfile = 1,            // the open dialog (the main screen shows it modally)
    F02SaveAs = 3,              // the Save As dialog, as the loop screen that writes the file
    DM01InnArray = 4,           // inner or outer array selection
    FactorGrid = 5,             // the factor grid
    InnerTable = 6,             // the array editor
    Comment = 7,                // project description
    Intertab = 9,               // the factor grid shows it modally, not the loop
    Colinter = 10,              // likewise
    ViewInter = 11,             // set by Intertab's "View Inter"; no screen
    DA01autodesign = 15,        // automatic design, start
    DA02autodesign = 16,        // two-level factors
    DA03autodesign = 17,        // three-level factors
    DA04autodesign = 18,        // four-level factors
    DA05Autodesign = 19,        // interactions
    nosfactdsn1 = 20,           // noise factors
    CA00QualChar = 22,          // quality characteristic
    DA03New2Lev = 23,           // ranked two-level factors
    DA03NewInteraction = 24,    // ranked interactions
    DA05NewPlacement = 25,      // placement of the ranked factors
    RE01Resgrid = 26,           // the results grid
    ME00MainEffectScreen = 27,  // main effects
    CA01AnovaScreen = 28,       // ANOVA
    OP00Optimum = 29,           // optimum
    CC01TrialCondition = 30,    // trial or noise conditions
    DCSelection = 31,
    DCEntLevels = 32,
    DCEquation = 33,
    DCDescriptions = 34,
    NoScreen35 = 35,  // no screen
    DCConditions = 36,
    DC01PDiagram = 37,  // parameter diagram
    DCResponsePlot = 38,
    DCAnova = 39,
    R02EvalCrit = 41,      // overall evaluation criteria
    L02CompLossGen = 42,   // loss, general
    L02EstLossGen = 43,    // loss estimate, general
    L01CompLossNom = 44,   // loss, nominal
    L01EstLossNom = 45,    // loss estimate, nominal
    DM01SuggDesGuid = 46,  // design guide
    V01VariationInput = 47,
    V01VarDiagram = 48,
    L03LossCapability = 49,
    L04NDGRF = 50,  // normal graph
    L04PopStat = 51,
    L01LFDiagramNom = 52,
    CA06NoiseResult = 53,
    CA07NoiseEffect = 54,
    DF05EasySteps = 55,
    L02LFDiagramGen = 56,
};

// The code's number, as a test failure or a log shows it.
std::ostream& operator<<(std::ostream& out, ScreenCode code);

}  // namespace kv
