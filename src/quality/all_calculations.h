#pragma once
// The numeric routines of the variation and capability screens: MSD and S/N of each other, the S/N and the
// average of all raw results, the standard deviation at the current and at the improved condition, the
// +/-3-sigma limits, Cp and Cpk, and the savings of an S/N gain. Each takes what it reads as parameters and
// answers what the caller must tell the user; none shows anything.
#include <cstdint>
#include <string>

#include "platform/basic/typed_numbers.h"
#include "quality/variation_record.h"

namespace kv {

struct ExperimentRecord;

// What the routines read of the analysis besides the experiment record: the average and the standard
// deviation (divisor n - 1) of all raw results, as the quality-characteristic step left them. The analysis
// keeps them as singles; here they are the decimals those show (1.2, not 1.2000000477: SpreadOf, in
// variation_reduction.h, hands them over), so that limits 3 deviations either side of the average give Cp 1,
// not .999.
struct ResultSpread {
    double ResultGrandMean = 0;
    double ResultStdDev = 0;
};

inline constexpr const char* kSigmaNearZeroText = " Value of Standard Deviation is near zero.";

// Which characteristic a record text names: 1 nominal, 2 smaller, 3 bigger (as QCType numbers them), 0 none.
int QCOfVarText(const std::string& qc);
// The record text of a characteristic numbered as QCType numbers it; nullptr for any other number.
const char* VarTextOfQC(int qcType);

// A standard deviation that counts as none: 0, a negative one below 0.00001 in size, or a positive one that
// vanishes beside `scale` (the size of the figures it goes with). One in millionths of limits in hundredths
// is a real deviation.
bool SigmaNearZero(double s, double scale);
inline constexpr double kNearZeroSigma = 0.00001;

// 10^(-sn/10).
double MSDFromSN(double sn);
// The one range of S/N and MSD on every screen that converts one into the other: an MSD from the smallest
// number the doubles hold at full precision (about 2.2E-308) to the largest (about 1.8E+308), and the S/N of
// those ends (from about -3082 to 3076 dB). Beyond it every figure from the MSD would be 0 or beyond any
// number, and the S/N of a smaller MSD would come back as another MSD.
bool MSDInRange(double msd);
// The MSD of a typed S/N within that range. Beyond, refused with the reason, to follow the box's name and
// quoting `typed`, the text the S/N was read from ("\"4000.0\" dB is too high: its MSD ..."): too high, the
// MSD is below the smallest number held and every figure from it would be 0; too low, it is beyond the
// largest. A value kept without its text is quoted as CStr writes it.
Figure MSDOfTypedSN(double sn, const std::string& typed);
// -10 log10(m) of an MSD within that range. An MSD of 0 or below, or not a number, has no S/N; one below the
// range has no S/N the other conversion takes back: both refused.
Figure SNFromMSD(double msd);
// The same for an MSD read from the text `typed`, which a refusal quotes.
Figure SNFromTypedMSD(double msd, const std::string& typed);

// The percentage by which the MSD falls from sn1 to sn2, cut (towards minus infinity) to one decimal; a loss
// in S/N gives a negative percentage. `tenfold` receives ten times the percentage, uncut.
double PercentReductionFromSN(double sn1, double sn2, double& tenfold);
// The same, leaving the tenfold value in the record's VarSavingsPct.
double PercentReductionFromSN(double sn1, double sn2, VariationRecord& v);

// Average of samples 1..NumResultsPerTrial of trials 1..NumTrials, as the line on all results shows it
// (ResultsFiguresOf, cut: three decimals, or four significant digits below .1). With no trials or no results
// the average is 0 and the message names the two counts.
Figure OverallAverage(const ExperimentRecord& r);

// S/N (dB) of all raw results for the characteristic `qc` (a record text): the MSD about `target` for
// nominal, of the results for smaller, of their inverses for bigger, no sum for any other text. A sum of
// exactly 0 (every result on target) counts as 0.01, and the message (a notice) says so with the S/N it
// gives. A result of 0 under bigger-is-better is refused.
Figure SNOfAllResults(const ExperimentRecord& r, double target, const std::string& qc);

// The experiment's standard deviation for a known characteristic, 0 otherwise.
double CurrentSigmaByQC(const std::string& qc, const ResultSpread& spread);

// The standard deviation at the improved condition: the current one shrunk by the square root of the MSD
// ratio of v.VarSNCurrent to v.VarSNImproved; 0 for no characteristic. While the values come from the open
// experiment (VarFlag 0) the analysed quantity decides instead: averages keep the current deviation and move
// the target to the expected average, standard deviations take the expected one. Writes r.TargetValue or
// v.VarTarget in those cases.
double ImprovedSigmaFromSN(const std::string& qc, VariationRecord& v, ExperimentRecord& r,
                           const ResultSpread& spread);

// The average at the improved condition: the target for nominal, the current average for smaller and
// bigger, 0 for no characteristic.
double ImprovedAverageByQC(const std::string& qc, const VariationRecord& v);

// mean + 3 sigma for side -1 (upper), mean - 3 sigma for side 0 (lower), 0 for any other side: exact on the
// decimals of the two (SumOfDecimals), so that a typed target of 5.5555 and a deviation of 6.5 give 25.0555.
inline constexpr int16_t kUpperLimitSide = -1;
inline constexpr int16_t kLowerLimitSide = 0;
double ThreeSigmaLimit(int16_t side, double mean, double sigma);

// (usl - lsl) / (6 s). A standard deviation of 0 (or one vanishing beside the limits) is told as near zero
// and taken as 0.00001; a negative one as 0.001.
Figure CapabilityCp(double usl, double lsl, double s);
// The smaller of (avg - lsl) / (3 s) and (usl - avg) / (3 s): the distance to the nearer limit. The same
// guards on s.
Figure CapabilityCpk(double avg, double usl, double lsl, double s);
// The same two indices of a standard deviation above 0 taken as it is, however small beside the limits: one
// that an S/N gain makes of a real deviation is a real one, not rounding noise of a zero. The caller refuses
// a deviation of 0 or below. The one formula of Cp and Cpk, which CapabilityCp and CapabilityCpk apply after
// their guards: usl - lsl, avg - lsl and usl - avg are taken on the decimals as typed (DifferenceOfDecimals),
// so that limits 100.0003 and 99.9997 with a deviation of .0001 give Cp 1, not .99999999998. That alone does
// not put an index on its boundary: the division by 6 s (or 3 s) still rounds in binary and may leave the
// quotient a hair below the decimal. It is shown through the cut (CutIndex, CutText), whose allowance takes a
// figure a hair below a boundary as on it; the two together show Cp 1, 1.33 and 2 where the typed limits and
// deviation give them exactly, and a deviation the analysis keeps as a single enters as the decimal it shows.
double CpOfSigma(double usl, double lsl, double s);
double CpkOfSigma(double avg, double usl, double lsl, double s);

// The standard deviation that an MSD implies with an average (and a target) for the characteristic `qc` (a
// record text): nominal MSD = s^2 + (avg - target)^2, smaller MSD = s^2 + avg^2, bigger MSD = (1 + 3 s^2 /
// avg^2) / avg^2 (the mean of 1/y^2 to second order, which holds while the results stay well above 0: a
// deviation of a third of the average at most). Refused, with the reason, for no characteristic, for values
// no one set of results can give (MSDContradiction), for a bigger-is-better spread beyond that range and for
// a spread beyond the doubles; an MSD that is all offset gives 0 with a notice.
Figure SigmaOfMSD(const std::string& qc, double msd, double average, double target);

// The MSD of an average and a standard deviation for a characteristic numbered as QCType numbers it: the
// relation SigmaOfMSD inverts (nominal about `target`, smaller and bigger about their own average). Refused,
// with the reason, for no characteristic, for a bigger-is-better average of 0 or a deviation beyond a third
// of it (the range SigmaOfMSD holds the relation to) and for an MSD beyond the doubles. The refusal of a
// spread quotes the average and the deviation as `typed` holds their texts (empty: to four figures).
struct AverageAndDeviationTexts {
    std::string Average, StDev;
};
Figure MSDByQC(int qcType, double average, double s, double target,
               const AverageAndDeviationTexts& typed = {});

// Whether an MSD is below what the average (and the target) alone give, so that no set of results has
// them: nominal MSD < (avg - target)^2, smaller MSD < avg^2, bigger MSD avg^2 < 1 (rounding aside). The
// check's message for the characteristic, or empty when they agree (or for no characteristic).
std::string MSDContradiction(const std::string& qc, double msd, double average, double target);

}  // namespace kv
