#pragma once
// The help files and the context numbers of their topics. Every Help button opens the screens' help file at
// its screen's number; the main screen's Help menu opens the main help file.
#include <cstdint>

namespace kv {

inline constexpr const char* kScreenHelpFile = "KVWSCREN.hlp";
inline constexpr const char* kMainHelpFile = "KVW.hlp";

namespace help {

// Screens' help file.
inline constexpr int32_t F01Openfile = 2;
inline constexpr int32_t F02SaveAs = 3;
inline constexpr int32_t DM01InnArray = 4;
inline constexpr int32_t FactorGrid = 5;
inline constexpr int32_t Comment = 6;
inline constexpr int32_t InnerTable = 7;
inline constexpr int32_t DA01autodesign = 8;
inline constexpr int32_t DA02autodesign = 9;
inline constexpr int32_t DA03autodesign = 10;
inline constexpr int32_t DA04autodesign = 11;
inline constexpr int32_t DA05Autodesign = 12;
inline constexpr int32_t nosfactdsn1 = 13;
inline constexpr int32_t CC01NoiseCondition = 14;  // the conditions screen listing noise conditions
inline constexpr int32_t CC01TrialCondition = 15;
inline constexpr int32_t RE01ResgridAnalysed = 16;  // results grid showing the per-trial analysis values
inline constexpr int32_t RE01Resgrid = 17;
inline constexpr int32_t CA06NoiseResultAnalysed = 16;
inline constexpr int32_t CA06NoiseResult = 17;
inline constexpr int32_t RT01TransSel = 18;
inline constexpr int32_t RT01MultUp = 19;
inline constexpr int32_t RT01MultDown = 20;
inline constexpr int32_t RT02TrigFunction = 21;
inline constexpr int32_t CA00QualChar = 22;
inline constexpr int32_t NominalVal = 23;
inline constexpr int32_t CA01ResultGraph = 24;
inline constexpr int32_t ME00MainEffectScreen = 25;
inline constexpr int32_t CA07NoiseEffect = 25;
inline constexpr int32_t ME05AutoInter = 26;
inline constexpr int32_t ME05SeverGraph = 27;
inline constexpr int32_t ME05InterPlot = 28;
inline constexpr int32_t ME01MEGraph = 29;
inline constexpr int32_t CA07NoiseGraph = 29;
inline constexpr int32_t CA01AnovaScreen = 30;
inline constexpr int32_t CA02AnovaBarGraph = 31;
inline constexpr int32_t CA02AnovaPieGraph = 32;
inline constexpr int32_t OP00Optimum = 33;
inline constexpr int32_t OP00OptStack = 34;
inline constexpr int32_t CA00TargetForm = 35;
inline constexpr int32_t DC01PDiagramAnalysed = 36;  // parameter diagram once the analysis is ready
inline constexpr int32_t DC01PDiagram = 37;
inline constexpr int32_t DCSelection = 38;
inline constexpr int32_t DCEntLevels = 39;
inline constexpr int32_t DCEquation = 40;
inline constexpr int32_t DCDescriptions = 41;
inline constexpr int32_t DCAnova = 42;
inline constexpr int32_t Transform =
    43;  // Op02EstTransform, OP03OptTransform, OP03CITransfrmL, OP03CITransfrmH
inline constexpr int32_t Op01ConfLev = 44;
inline constexpr int32_t OP00OptimumCI = 45;
inline constexpr int32_t Op01Estimate = 46;
inline constexpr int32_t L01CompLossNom = 47;
inline constexpr int32_t Intertab = 47;
inline constexpr int32_t L01EstLossNom = 48;
inline constexpr int32_t L02CompLossGen = 49;
inline constexpr int32_t L02EstLossGen = 50;
inline constexpr int32_t DCConditions = 51;
inline constexpr int32_t RankedInteractionDesign = 90;  // the three screens of the ranked-interaction design

// Main help file (the main screen's Help menu).
inline constexpr int32_t MainContents = 0;  // with the contents command
inline constexpr int32_t AboutKestrava = 2;
inline constexpr int32_t MainSearch = 25;  // with the search command
inline constexpr int32_t TaguchiApproach = 8;
inline constexpr int32_t GettingStarted = 63;
inline constexpr int32_t AboutBrellon = 68;
inline constexpr int32_t Acknowledgements = 69;

}  // namespace help
}  // namespace kv
