#pragma once
// The next-screen codes the navigation loop goes by (Rec.WhichForm) and each screen registers under
// (screen_registry.h). One set of names, so that a screen handing on to another says which one.

namespace kv {

inline constexpr int kMainScreenCode = 0;
inline constexpr int kSaveAsCode = 3;
inline constexpr int kInnerArrayCode = 4;
inline constexpr int kFactorGridCode = 5;
inline constexpr int kInnerTableCode = 6;
inline constexpr int kCommentCode = 7;
inline constexpr int kQualCharCode = 22;
inline constexpr int kResultsGridCode = 26;
inline constexpr int kMainEffectsCode = 27;
inline constexpr int kAnovaCode = 28;
inline constexpr int kOptimumCode = 29;
inline constexpr int kTrialConditionCode = 30;
inline constexpr int kDesignGuideCode = 46;

}  // namespace kv
