#include "quality/loss_capability.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"

namespace kv {

std::string CutText(double v) { return PlainText(CutKeepingFigures(v, 3)); }

std::string VarTextOfChoice(const std::string& choice) {
    if (choice == "Nominal is the Best!") return kVarNominalText;
    if (choice == "Smaller is Better") return kVarSmallerText;
    if (choice == "Bigger is Better") return kVarBiggerText;
    return choice;
}

CapabilityOutcome CalculateCapability(VariationRecord& v, const CapabilityInput& in,
                                      const std::string& snText) {
    // Worked on a copy: a refusal leaves the record, and so the report, as the last accepted values left it.
    VariationRecord w = v;
    w.VarQCText = VarTextOfChoice(in.qcChoice);
    w.VarTarget = in.target;
    w.VarSNCurrent = in.snCurrent;
    w.VarAvgCurrent = in.average;
    w.VarLSL = in.lsl;
    w.VarUSL = in.usl;

    CapabilityOutcome out;
    const int critical = vbOKOnly | vbCritical;
    // One press, one message: the first check that fails, with the bad-data sentence in the same box.
    auto fail = [&](const std::string& text, const std::string& caption = kVariationCheckCaption) {
        if (!out.ok) return;
        out.ok = false;
        out.messages.push_back({TrimStr(text) + " " + kBadVariationDataText, critical, caption});
    };
    const Figure msd = MSDOfTypedSN(w.VarSNCurrent, TypedTextOf(w.VarSNCurrent, snText));
    if (msd.refused)
        fail("Incorrect input: Current S/N of " + msd.message,
             std::string(kVariationCheckCaption) +
                 " SN1=" + (snText.empty() ? CutText(w.VarSNCurrent) : TypedInMessage(snText)));
    const double m = msd.value;
    const double avg = w.VarAvgCurrent;
    const std::string contradiction = msd.refused ? "" : MSDContradiction(w.VarQCText, m, avg, w.VarTarget);
    if (!contradiction.empty()) fail(contradiction);
    if (w.VarUSL < avg || w.VarUSL < w.VarTarget)
        fail("Incorrect input: USL is less than average value or bad nominal value.");
    if (w.VarLSL > avg) fail("Incorrect input: LSL limit is greater than average value.");
    if (!out.ok) return out;

    w.VarMSDCurrent = m;
    w.VarStDevCurrent = w.VarCpCurrent = w.VarCpkCurrent = 0;
    out.cpShown = false;
    const Figure sigma = SigmaOfMSD(w.VarQCText, m, avg, w.VarTarget);
    out.sigmaShown = !sigma.refused;
    w.VarStDevCurrent = sigma.value;
    if (!sigma.message.empty()) {
        out.messages.push_back({sigma.message + (sigma.refused ? "" : " Cp and Cpk cannot be calculated."),
                                vbOKOnly | vbExclamation, kLossCapabilityTitle});
    } else if (SigmaNearZero(sigma.value, std::max(std::fabs(w.VarUSL), std::fabs(w.VarLSL)))) {
        out.messages.push_back({kSigmaNearZeroText, vbOKOnly, ""});
    } else {
        const double cp = CapabilityCp(w.VarUSL, w.VarLSL, sigma.value).value;
        const double cpk = CapabilityCpk(avg, w.VarUSL, w.VarLSL, sigma.value).value;
        if (std::isfinite(cp) && std::isfinite(cpk)) {
            w.VarCpCurrent = cp;
            w.VarCpkCurrent = cpk;
            out.cpShown = true;
        } else {
            out.messages.push_back({"LSL and USL: the limits are too far apart for a standard deviation of " +
                                        CutText(sigma.value) + ", so Cp and Cpk are beyond any number.",
                                    vbOKOnly | vbExclamation, kLossCapabilityTitle});
        }
    }
    v = w;
    return out;
}

Figure MSDOfGivenSN(VariationRecord& v, double sn, const std::string& typed) {
    const Figure f = MSDOfTypedSN(sn, TypedTextOf(sn, typed));
    if (f.refused) return f;
    v.VarSNInput = sn;
    v.VarMSDCalc = f.value;
    return f;
}

Figure SNOfGivenMSD(VariationRecord& v, double msd, const std::string& typed) {
    Figure f = SNFromTypedMSD(msd, TypedTextOf(msd, typed));
    if (f.refused) return f;
    v.VarMSDInput = msd;
    v.VarSNCalc = f.value;
    return f;
}

Figure SavingsOfSNPair(VariationRecord& v, double snCurrent, double snImproved,
                       const std::string& currentText, const std::string& improvedText) {
    Figure f;
    const std::string current = TypedTextOf(snCurrent, currentText),
                      improved = TypedTextOf(snImproved, improvedText);
    // Each S/N within the one range of S/N and MSD, as blocks 2 and 3 take them.
    for (const auto& [caption, sn, typed] : {std::tuple{kCapSNCurrentCaption, snCurrent, current},
                                             std::tuple{kCapSNImprovedCaption, snImproved, improved}}) {
        f = MSDOfTypedSN(sn, typed);
        if (f.refused) {
            f.message = std::string(caption) + ": " + f.message;
            return f;
        }
    }
    f = {};
    double tenfold = 0;
    f.value = PercentReductionFromSN(snCurrent, snImproved, tenfold);
    if (!std::isfinite(f.value)) {
        f.refused = true;
        f.message = std::string(kCapSNCurrentCaption) + " and " + kCapSNImprovedCaption +
                    ": the current S/N (" + TypedInMessage(current) +
                    " dB) is so far above the improved one (" + TypedInMessage(improved) +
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
