/*
 * Translates the numeric codes of an analysis into what was analysed, which direction is best and
 * the captions shown for it, and reads a typed target value. Most functions first map DataType and
 * DCDataType to an AnalysedQuantity, which may override the chosen characteristic; the labels use
 * the reported one and the search for the best level the effective one. DataTypeText and
 * QualCharDataText also write the reported characteristic back into the record, so they must run
 * before code that reads QCType from it.
 */
#include "analysis/quality_characteristic.h"

#include <cfloat>
#include <cmath>

#include "core/experiment_record.h"
#include "platform/basic/conversions.h"
#include "platform/basic/vb_error.h"

namespace kv {

// The second code matters only for data type 3. The Sb and Beta^k ratios, like any unlisted code,
// count as DynamicSN.
AnalysedQuantity AnalysedQuantityOf(uint8_t dataType, int16_t dcDataType) {
    switch (dataType) {
        case 1:
            return AnalysedQuantity::Average;
        case 12:
            return AnalysedQuantity::StdDev;
        case 2:
            return AnalysedQuantity::SignalToNoise;
        case 3:
            if (dcDataType == kDCTypeBeta) return AnalysedQuantity::Beta;
            if (dcDataType == kDCTypeSigma) return AnalysedQuantity::Sigma;
            if (dcDataType == kDCTypeSNVe) return AnalysedQuantity::DynamicSNVe;
            return AnalysedQuantity::DynamicSN;
        default:
            return AnalysedQuantity::Unknown;
    }
}

// A Sigma analysis with "bigger" (3) chosen still reports 2; averages, standard deviations and
// static S/N ratios keep the choice.
uint8_t ReportedQCType(AnalysedQuantity q, uint8_t qcType) {
    if (q == AnalysedQuantity::Beta || q == AnalysedQuantity::DynamicSN) return 3;
    if (q == AnalysedQuantity::Sigma || q == AnalysedQuantity::DynamicSNVe) return 2;
    return qcType;
}

// Differs from ReportedQCType for static S/N ratios only: with nominal (1) chosen, the label still
// says nominal while the search takes the largest ratio.
uint8_t EffectiveQCType(AnalysedQuantity q, uint8_t qcType) {
    if (q == AnalysedQuantity::SignalToNoise) return 3;
    return ReportedQCType(q, qcType);
}

BestDirection BestDirectionOf(AnalysedQuantity q, uint8_t qcType) {
    switch (EffectiveQCType(q, qcType)) {
        case 3:
            return BestDirection::Largest;
        case 2:
            return BestDirection::Smallest;
        // Nominal (1) lands here, and so does any code other than 2 and 3.
        default:
            return BestDirection::ClosestToZero;
    }
}

// The labels begin with a blank for the screens; AnalysedDataLine trims it off. Variants outside 2
// to 4 give the plain nominal text.
std::string AnalysisQCLabel(uint8_t qcType, int16_t nominalShown) {
    switch (qcType) {
        case 1:
            switch (nominalShown) {
                case 2:
                    return " Nominal is the Best-II";
                case 3:
                    return " Nominal is the Best-III";
                case 4:
                    return " Nominal is the Best-IV";
                default:
                    return " Nominal is the Best";
            }
        case 2:
            return " Smaller is Better";
        case 3:
            return " Bigger is Better";
        default:
            return {};
    }
}

std::string AnalysisDataLabel(uint8_t dataType, int16_t dcDataType) {
    switch (dataType) {
        case 1:
            return " Average Values";
        case 12:
            return " StDev. Values";
        case 2:
            return " S/N Ratio";
        case 3:
            // Finer than AnalysedQuantityOf: the Sb and Beta^k ratios are judged alike but named
            // apart.
            switch (dcDataType) {
                case kDCTypeBeta:
                    return " Beta - DC";
                case kDCTypeSigma:
                    return " Sigma - DC";
                case kDCTypeSNVe:
                    return " S/N (10 log Ve) - DC";
                case kDCTypeSNSb:
                    return " S/N (10 log Sb) - DC";
                case kDCTypeSNBetaK:
                    return " S/N (Beta^k/Sigma) - DC";
                default:
                    return " S/N Ratio - DC";
            }
        default:
            return {};
    }
}

std::string AnalysedDataLine(const ExperimentRecord& r, int16_t nominalShown) {
    const AnalysedQuantity q = AnalysedQuantityOf(r.DataType, r.DCDataType);
    const std::string data = TrimStr(AnalysisDataLabel(r.DataType, r.DCDataType));
    const std::string qc = TrimStr(AnalysisQCLabel(ReportedQCType(q, r.QCType), nominalShown));
    // If just one label is empty, the line is still printed with nothing after that caption.
    if (data.empty() && qc.empty()) return {};
    return "Data Type: " + data + "     QC Type: " + qc;
}

// Unlike AnalysisQCLabel this never returns an empty text.
std::string PreviousQCLabel(uint8_t qcType) {
    if (qcType == 1) return " Nominal is the Best";
    if (qcType == 3) return " Bigger is Better";
    return " Smaller is Better";
}

std::string ExperimentKindLabel(uint8_t experimentKind) {
    switch (experimentKind) {
        case 1:
            return " Standard Experiment";
        case 2:
            return " Expt. With Outer Array";
        case 3:
            return " With Dynamic Characteristics";
        default:
            return {};
    }
}

// Codes 1 and 3 mean the reverse of QCType, where 1 is nominal and 3 bigger, so a project code
// must be translated before it is used as a QCType.
std::string ProjectQCLabel(int16_t projectQCType) {
    switch (projectQCType) {
        case 1:
            return " Bigger is Better";
        case 2:
            return " Smaller is Better";
        case 3:
            return " Nominal Is Best";
        case 4:
            return " Dynamic Characteristics";
        case 5:
            return " Accumulation Analysis";
        default:
            return " Smaller is Better (default)";
    }
}

// Judges the single key and ignores the text around it, so "1-2" can be typed; ReadTargetText
// refuses it later.
bool TargetKeyAccepted(const TextAroundKey&, int key) {
    if (key == 8 || key == 127) return true;
    return (key >= '0' && key <= '9') || key == '-' || key == '.' || key == ' ';
}

// `value` and `typed` are written only when the result is Number. Blanks inside the number vanish
// as well: "1 2.5" reads as 12.5.
TargetTextKind ReadTargetText(const std::string& text, float& value, double* typed) {
    std::string packed;
    for (char ch : text)
        if (ch != ' ') packed += ch;
    if (packed.empty()) return TargetTextKind::Empty;
    double v = 0;
    size_t used = 0;
    try {
        used = ScanNumber(packed, v);
    } catch (const VbError&) {
        return TargetTextKind::NotANumber;  // beyond any number's range
    }
    // For "1-2" the scan stops after one of three characters, which shows the leftover. The
    // FLT_MAX test keeps the cast to single within range.
    if (used != packed.size() || !std::isfinite(v) || std::fabs(v) > FLT_MAX)
        return TargetTextKind::NotANumber;
    value = static_cast<float>(v);
    if (typed) *typed = v;
    return TargetTextKind::Number;
}

std::string DataTypeText(ExperimentRecord& r) {
    r.QCType = ReportedQCType(AnalysedQuantityOf(r.DataType, r.DCDataType), r.QCType);
    return AnalysisDataLabel(r.DataType, r.DCDataType);
}

uint8_t StaticDataType(uint8_t dataType) { return dataType == 3 ? 2 : dataType; }

// DataTypeText is called even where its label is dropped, for its change of QCType. A dynamic Beta
// analysis thus sets QCType to 3 and returns " S/N Ratio".
std::string QualCharDataText(ExperimentRecord& r) {
    const std::string label = DataTypeText(r);
    return r.DataType == 3 ? AnalysisDataLabel(StaticDataType(r.DataType), 0) : label;
}

// Takes QCType as stored; for a dynamic analysis it is the reported one only after DataTypeText
// has run.
std::string QualityCharacteristicText(const ExperimentRecord& r, int16_t nominalShown) {
    return AnalysisQCLabel(r.QCType, nominalShown);
}

}  // namespace kv
