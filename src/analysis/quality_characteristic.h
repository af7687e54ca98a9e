#pragma once
// Texts of the quality-characteristic screen: the captions naming the kind of experiment and the quality
// characteristics, and the reading of a typed target value.
#include <cstdint>
#include <string>

#include "platform/basic/text_around_key.h"

namespace kv {

struct ExperimentRecord;

// DCDataType: which dynamic value the per-trial values are. Every S/N ratio but the one of the error
// variance grows as the system improves; 10 log10(Ve) falls.
inline constexpr int16_t kDCTypeSN = 0;  // 10 log10((Beta / sigma)^2)
inline constexpr int16_t kDCTypeBeta = 1;
inline constexpr int16_t kDCTypeSigma = 2;
inline constexpr int16_t kDCTypeSNVe = 3;     // 10 log10(Ve)
inline constexpr int16_t kDCTypeSNSb = 4;     // 10 log10(Sb)
inline constexpr int16_t kDCTypeSNBetaK = 5;  // 10 log10(Beta^k / sigma)

// What the per-trial values of an analysis are, from DataType and, for a dynamic characteristic, DCDataType.
enum class AnalysedQuantity { Average, StdDev, SignalToNoise, DynamicSN, DynamicSNVe, Beta, Sigma, Unknown };
AnalysedQuantity AnalysedQuantityOf(uint8_t dataType, int16_t dcDataType);

// The quality characteristic an analysis is labelled and judged by (1 nominal, 2 smaller, 3 bigger): a
// slope Beta and a dynamic S/N are better bigger, a Sigma and the S/N of the error variance smaller,
// whatever was chosen; otherwise the chosen `qcType`.
uint8_t ReportedQCType(AnalysedQuantity q, uint8_t qcType);
// The characteristic the best level is searched by: as reported, except that every S/N ratio is better
// bigger (the nominal and smaller kinds are already turned around in the ratio).
uint8_t EffectiveQCType(AnalysedQuantity q, uint8_t qcType);

// Which value is best: the largest, the smallest, or the one closest to 0 (average data of a nominal
// characteristic are deviations from the target).
enum class BestDirection { Largest, Smallest, ClosestToZero };
BestDirection BestDirectionOf(AnalysedQuantity q, uint8_t qcType);

// The analysis's QC as the later screens name it: " Nominal is the Best" (with "-II" to "-IV" by the variant
// shown), " Smaller is Better", " Bigger is Better"; empty for any other value.
std::string AnalysisQCLabel(uint8_t qcType, int16_t nominalShown);
// The analysed data as the later screens name them: " Average Values", " StDev. Values", " S/N Ratio", and
// for a dynamic characteristic " Beta - DC", " Sigma - DC", " S/N Ratio - DC" or the S/N ratio named by
// what it is formed of; empty for any other data type.
std::string AnalysisDataLabel(uint8_t dataType, int16_t dcDataType);
// The line a printed report names what it analysed by, as the screens' "Data Type:" and "QC Type:" labels
// do for the record as it stands and the nominal variant shown ("Data Type: S/N (10 log Ve) - DC     QC
// Type: Smaller is Better"); empty when neither has a label. The record is not changed.
std::string AnalysedDataLine(const ExperimentRecord& r, int16_t nominalShown);
// The same two labels for the record as it stands: the analysed data type (AnalysisDataLabel), for which the
// Beta and Sigma of a dynamic characteristic also set QCType (3 and 2), and AnalysisQCLabel of its QC type.
std::string DataTypeText(ExperimentRecord& r);
std::string QualityCharacteristicText(const ExperimentRecord& r, int16_t nominalShown);
// The data type of the per-trial values the quality-characteristic screen computes: those of the analysis the
// menu chose, and after a dynamic analysis (3) static S/N ratios (2), which carry no "DC".
uint8_t StaticDataType(uint8_t dataType);
// That screen's data label as it loads: DataTypeText (with its change of QCType), naming the values the
// screen computes.
std::string QualCharDataText(ExperimentRecord& r);
// The QC of the previous analysis on the quality-characteristic screen: none yet (0) reads as smaller.
std::string PreviousQCLabel(uint8_t qcType);
// " Standard Experiment", " Expt. With Outer Array", " With Dynamic Characteristics"; empty otherwise.
std::string ExperimentKindLabel(uint8_t experimentKind);
// The QC named in the project description (its own numbering: 1 bigger, 2 smaller, 3 nominal, 4 dynamic,
// 5 accumulation); anything else reads " Smaller is Better (default)".
std::string ProjectQCLabel(int16_t projectQCType);

inline constexpr const char* kNominalWithStdDevText =
    "Nominal quality characteristic is not allowed when performing analysis using standard deviations of "
    "trial "
    "results. Select either Smaller or Bigger QC for analysis.";

// The target box takes digits, "-", ".", blanks, Backspace (8) and Delete (127), however many: a key dropped
// for the length would leave another target ("1234500000" as 123450000), so OK reads the whole text
// (ReadTargetText).
bool TargetKeyAccepted(const TextAroundKey& text, int key);

// A typed target. Blanks are ignored; what is left must be one number from start to end, within single
// precision, or the text is refused (a stray "-" or "1-2" is not quietly read as 0 or 1). `typed`, when
// given, takes the decimal typed, of which the single `value` keeps about seven significant digits.
enum class TargetTextKind { Empty, Number, NotANumber };
TargetTextKind ReadTargetText(const std::string& text, float& value, double* typed = nullptr);

inline constexpr const char* kTargetNotNumberText =
    "The nominal/target value must be a number, such as 12.5 or -0.25. Please correct it.";
inline constexpr const char* kTargetNotNumberCaption = "Target Value";

}  // namespace kv
