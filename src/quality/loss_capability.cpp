#include "quality/loss_capability.h"

#include <algorithm>
#include <cmath>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"

namespace kv {

std::string CutText(double v) { return PlainText(CutKeepingFigures(v, 3)); }

std::string VarTextOfChoice(const std::string& choice) {
    if (choice == "Nominal is the Best!") return kVarNominalText;
    if (choice == "Smaller is Better") return kVarSmallerText;
    if (choice == "Bigger is Better") return kVarBiggerText;
    return choice;
}

CapabilityOutcome CalculateCapability(VariationRecord& v, const CapabilityInput& in) {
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
    v.VarStDevCurrent = v.VarCpCurrent = v.VarCpkCurrent = 0;
    const Figure sigma = SigmaOfMSD(v.VarQCText, m, avg, v.VarTarget);
    out.sigmaShown = !sigma.refused;
    out.cpShown = false;
    if (!sigma.message.empty()) {
        out.messages.push_back({sigma.message + (sigma.refused ? "" : " Cp and Cpk cannot be calculated."),
                                vbOKOnly | vbExclamation, kLossCapabilityTitle});
        return out;
    }
    v.VarStDevCurrent = sigma.value;
    if (SigmaNearZero(sigma.value, std::max(std::fabs(v.VarUSL), std::fabs(v.VarLSL)))) {
        out.messages.push_back({kSigmaNearZeroText, vbOKOnly, ""});
        return out;
    }
    const double cp = CapabilityCp(v.VarUSL, v.VarLSL, sigma.value).value;
    const double cpk = CapabilityCpk(avg, v.VarUSL, v.VarLSL, sigma.value).value;
    if (!std::isfinite(cp) || !std::isfinite(cpk)) {
        out.messages.push_back({"LSL and USL: the limits are too far apart for a standard deviation of " +
                                    CutText(sigma.value) + ", so Cp and Cpk are beyond any number.",
                                vbOKOnly | vbExclamation, kLossCapabilityTitle});
        return out;
    }
    v.VarCpCurrent = cp;
    v.VarCpkCurrent = cpk;
    out.cpShown = true;
    return out;
}

double MSDOfGivenSN(VariationRecord& v, double sn) {
    v.VarSNInput = std::fabs(sn) > 70 ? std::copysign(70.0, sn) : sn;
    v.VarMSDCalc = MSDFromSN(v.VarSNInput);
    return v.VarMSDCalc;
}

Figure SNOfGivenMSD(VariationRecord& v, double msd) {
    Figure f = SNFromMSD(msd);
    if (f.refused) return f;
    v.VarMSDInput = msd;
    v.VarSNCalc = f.value;
    return f;
}

Figure SavingsOfSNPair(VariationRecord& v, double snCurrent, double snImproved) {
    Figure f;
    double tenfold = 0;
    f.value = PercentReductionFromSN(snCurrent, snImproved, tenfold);
    if (!std::isfinite(f.value)) {
        f.refused = true;
        f.message = "Current + Improved S/N: the current S/N (" + CStr(snCurrent) +
                    " dB) is so far above the improved one (" + CStr(snImproved) +
                    " dB) that the loss grows beyond any number. Check the two S/N ratios.";
        f.value = 0;
        return f;
    }
    v.VarSNPairCurrent = snCurrent;
    v.VarSNPairImproved = snImproved;
    v.VarSavingsPct = f.value;
    return f;
}

std::string CapabilitySavingsText(double savingsPct) { return Str(savingsPct) + " Cents/$Loss"; }

}  // namespace kv
