#include "quality/loss_capability.h"

#include <cmath>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"

namespace kv {

std::string CutText(double v) {
    std::string s = CutKeepingDigits(v);
    if (!s.empty() && s[0] == '.') return "0" + s;
    if (s.size() > 1 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
    return s;
}

std::string VarTextOfChoice(const std::string& choice) {
    if (choice == "Nominal is the Best!") return kVarNominalText;
    if (choice == "Smaller is Better") return kVarSmallerText;
    if (choice == "Bigger is Better") return kVarBiggerText;
    return choice;
}

CapabilityOutcome CalculateCapability(VariationRecord& v, const CapabilityInput& in,
                                      const ResultSpread& spread) {
    v.VarQCText = VarTextOfChoice(in.qcChoice);
    v.VarTarget = in.target;
    v.VarSNCurrent = in.snCurrent;
    v.VarAvgCurrent = in.average;
    v.VarLSL = in.lsl;
    v.VarUSL = in.usl;

    CapabilityOutcome out;
    const int critical = vbOKOnly | vbCritical;
    auto fail = [&](const std::string& text, const std::string& caption = kVariationCheckCaption) {
        out.ok = false;
        out.messages.push_back({text, critical, caption});
    };
    if (std::fabs(v.VarSNCurrent) > 99) {
        fail("Incorrect input: Current S/N is too high. ",
             std::string(kVariationCheckCaption) + " SN1=" + CutText(v.VarSNCurrent));
        v.VarSNCurrent = 99;
    }
    const double m = MSDFromSN(v.VarSNCurrent);
    const double avg = v.VarAvgCurrent;
    switch (QCOfVarText(v.VarQCText)) {
        case 1:
            if (m < (v.VarTarget - avg) * (v.VarTarget - avg))
                fail("Incorrect input: Current Average, S/N or Nominal value are not correct or consistent.");
            break;
        case 2:
            if (m < avg * avg) fail("Incorrect input: Either S/N or Avergae value is incorrect. MSD<Avg^2 ");
            break;
        case 3:
            if (m * avg * avg < 1)
                fail("Incorrect input: Either S/N or Avergae value is incorrect. MSD*Avg^2 < 1 ");
            break;
        default:
            break;
    }
    if (v.VarUSL < avg || v.VarUSL < v.VarTarget)
        fail("Incorrect input: USL is less than average value or bad nominal value.");
    if (v.VarLSL > avg) fail("Incorrect input: LSL limit is greater than average value.");
    if (!out.ok) {
        out.messages.push_back({kBadVariationDataText, critical, kVariationCheckCaption});
        return out;
    }

    v.VarMSDCurrent = m;
    v.VarStDevCurrent = CurrentSigmaByQC(v.VarQCText, spread);
    const Figure cp = CapabilityCp(v.VarUSL, v.VarLSL, v.VarStDevCurrent);
    const Figure cpk = CapabilityCpk(avg, v.VarUSL, v.VarLSL, v.VarStDevCurrent);
    for (const Figure* f : {&cp, &cpk})
        if (!f->message.empty()) out.messages.push_back({f->message, vbOKOnly, ""});
    v.VarCpCurrent = cp.value;
    v.VarCpkCurrent = cpk.value;
    return out;
}

double MSDOfGivenSN(VariationRecord& v, double sn) {
    v.VarSNInput = std::fabs(sn) > 70 ? std::copysign(70.0, sn) : sn;
    v.VarMSDCalc = MSDFromSN(v.VarSNInput);
    return v.VarMSDCalc;
}

double SNOfGivenMSD(VariationRecord& v, double msd) {
    v.VarMSDInput = msd > 0 ? msd : 1e-07;
    v.VarSNCalc = SNFromMSD(v.VarMSDInput).value;
    return v.VarSNCalc;
}

double SavingsOfSNPair(VariationRecord& v, double snCurrent, double snImproved) {
    v.VarSNPairCurrent = snCurrent;
    v.VarSNPairImproved = snImproved;
    v.VarSavingsPct = PercentReductionFromSN(snCurrent, snImproved, v);
    return v.VarSavingsPct;
}

std::string CapabilitySavingsText(double savingsPct) { return Str(savingsPct) + " Cents/$Loss"; }

}  // namespace kv
