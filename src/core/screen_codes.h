#pragma once
// The next-screen codes the navigation loop goes by (Rec.WhichForm), named once for the whole program. A
// screen registers under its code (screen_registry.h) and hands on to another by its name here, never by a
// number. The header holds nothing but constants, so that the engine, which sets WhichForm too, may use it.
//
// A code without a registered screen shows the main screen; the codes the dispatcher's table leaves out (2,
// 8, 11 to 14, 21, 40) name no screen at all.

namespace kv {

inline constexpr int kEndProgramCode = -1;       // the navigation loop ends and the program with it
inline constexpr int kMainScreenCode = 0;        // C00MainScreen
inline constexpr int kOpenFileCode = 1;          // F01Openfile (the main screen shows it modally)
inline constexpr int kSaveAsCode = 3;            // F02SaveAs, as the loop screen that writes the file
inline constexpr int kInnerArrayCode = 4;        // DM01InnArray: inner or outer array selection
inline constexpr int kFactorGridCode = 5;        // FactorGrid
inline constexpr int kInnerTableCode = 6;        // InnerTable: the array editor
inline constexpr int kCommentCode = 7;           // Comment: project description
inline constexpr int kInterTableCode = 9;        // Intertab: the factor grid shows it modally, not the loop
inline constexpr int kColInterCode = 10;         // Colinter: likewise
inline constexpr int kViewInterCode = 11;        // set by Intertab's "View Inter"; no screen
inline constexpr int kAutoDesignCode = 15;       // DA01autodesign: automatic design, start
inline constexpr int kAutoTwoLevelCode = 16;     // DA02autodesign
inline constexpr int kAutoThreeLevelCode = 17;   // DA03autodesign
inline constexpr int kAutoFourLevelCode = 18;    // DA04autodesign
inline constexpr int kAutoInteractionCode = 19;  // DA05Autodesign
inline constexpr int kAutoNoiseCode = 20;        // nosfactdsn1
inline constexpr int kQualCharCode = 22;         // CA00QualChar
inline constexpr int kAutoNewTwoLevelCode = 23;  // DA03New2Lev
inline constexpr int kAutoNewInteractionCode = 24;   // DA03NewInteraction
inline constexpr int kAutoNewPlacementCode = 25;     // DA05NewPlacement
inline constexpr int kResultsGridCode = 26;          // RE01Resgrid
inline constexpr int kMainEffectsCode = 27;          // ME00MainEffectScreen
inline constexpr int kAnovaCode = 28;                // CA01AnovaScreen
inline constexpr int kOptimumCode = 29;              // OP00Optimum
inline constexpr int kTrialConditionCode = 30;       // CC01TrialCondition (trial or noise conditions)
inline constexpr int kDCSelectionCode = 31;          // DCSelection
inline constexpr int kDCLevelsCode = 32;             // DCEntLevels
inline constexpr int kDCEquationCode = 33;           // DCEquation
inline constexpr int kDCDescriptionsCode = 34;       // DCDescriptions
inline constexpr int kNoScreenCode35 = 35;           // no screen
inline constexpr int kDCConditionsCode = 36;         // DCConditions
inline constexpr int kParameterDiagramCode = 37;     // DC01PDiagram
inline constexpr int kResponsePlotCode = 38;         // DCResponsePlot
inline constexpr int kDCAnovaCode = 39;              // DCAnova
inline constexpr int kEvalCritCode = 41;             // R02EvalCrit
inline constexpr int kLossGeneralCode = 42;          // L02CompLossGen
inline constexpr int kLossGeneralEstimateCode = 43;  // L02EstLossGen
inline constexpr int kLossNominalCode = 44;          // L01CompLossNom
inline constexpr int kLossNominalEstimateCode = 45;  // L01EstLossNom
inline constexpr int kDesignGuideCode = 46;          // DM01SuggDesGuid
inline constexpr int kVariationInputCode = 47;       // V01VariationInput
inline constexpr int kVariationDiagramCode = 48;     // V01VarDiagram
inline constexpr int kLossCapabilityCode = 49;       // L03LossCapability
inline constexpr int kNormalGraphCode = 50;          // L04NDGRF
inline constexpr int kPopStatCode = 51;              // L04PopStat
inline constexpr int kLossDiagramNominalCode = 52;   // L01LFDiagramNom
inline constexpr int kNoiseResultCode = 53;          // CA06NoiseResult
inline constexpr int kNoiseEffectCode = 54;          // CA07NoiseEffect
inline constexpr int kEasyStepsCode = 55;            // DF05EasySteps
inline constexpr int kLossDiagramGeneralCode = 56;   // L02LFDiagramGen

}  // namespace kv
