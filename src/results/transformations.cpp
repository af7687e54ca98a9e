#include "results/transformations.h"

#include <cfloat>
#include <cmath>
#include <functional>

#include "core/results_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/typed_numbers.h"
#include "platform/basic/vb_error.h"
#include "results/results_transfer.h"

namespace kv {

namespace {

// A cell or the edit box with no text to transform (empty, or blanks only): left as it is.
bool NoText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

constexpr const char* kNotANumberReason = "it is not a number";

std::string Plain(double v) { return CStr(v); }

// Four decimals, cut downward, where they keep four significant digits (from .1 up); four significant digits
// below that (|-0.000123| is .000123, not .0001), cut as well (1.23456 x .01 is .01234). The cut is taken on
// the decimal the value prints as: |0.57| is .57, not .5699.
double Cut4KeepingDigits(double v) {
    return KeepsSignificantDigits(v, 4, 4) ? CutToDecimals(v, 4) : CutToSignificant(v, 4);
}

// Why a cell's own value cannot be a result, or nothing when it can: transformed, such a value would hide
// the text that no result can be (1e-400, 3.5E+38) behind a figure that looks like one.
const char* WhyNotAResult(double x) {
    switch (FitOfResult(x)) {
        case ResultFit::TooLarge:
            return "it is too large to be kept as a result (a result lies within about 3.4E+38 either side "
                   "of "
                   "0)";
        case ResultFit::TooSmall:
            return "it is too small to be kept as a result (a result other than 0 is at least about 1.2E-38 "
                   "in size)";
        case ResultFit::Fits:
            break;
    }
    return nullptr;
}

// Why a result cannot be kept where the results are (single precision), or nothing when it can.
const char* WhyNotStorable(double v) {
    switch (FitOfResult(v)) {
        case ResultFit::TooLarge:
            return "the result would be too large to keep";
        case ResultFit::TooSmall:
            return "the result would be too small to keep (a result other than 0 is at least about 1.2E-38 "
                   "in size)";
        case ResultFit::Fits:
            break;
    }
    return nullptr;
}

// Result of one value, or nothing when the transformation cannot take it (with the reason).
using Rule = std::function<std::optional<double>(double x, std::string& why)>;

std::string RefusalText(int row, int col, const std::string& text, const std::string& why) {
    return "The transformation cannot be applied to the result of trial " + std::to_string(row + 1) +
           ", sample " + std::to_string(col + 1) + " (" + TextInMessage(text) + "): " + why +
           ".\r\nNo result has been changed.";
}

// The rule's result of a cell's text, read whole as OK reads it, or nothing when the text is no number, its
// value no result, or the rule cannot take it: a text such as "1-37" is never transformed as its leading 1.
std::optional<double> Apply(const Rule& rule, const std::string& text, std::string& why) {
    const std::optional<double> x = ResultCellNumber(text);
    if (!x) {
        why = kNotANumberReason;
        return std::nullopt;
    }
    if (const char* no = WhyNotAResult(*x)) {
        why = no;
        return std::nullopt;
    }
    return rule(*x, why);
}

// Checks every cell and the edit box, then writes them all; a refusal changes nothing.
TransformOutcome Walk(TransformCells& cells, const Rule& rule) {
    TransformOutcome out;
    std::vector<double> results(cells.Cells.size());
    std::string why;
    for (int c = 0; c < cells.Cols; ++c)
        for (int r = 0; r < cells.Rows; ++r) {
            const std::string& text = cells.At(r, c);
            if (NoText(text)) continue;
            const std::optional<double> v = Apply(rule, text, why);
            if (!v) {
                out.Applied = false;
                out.Refusal = RefusalText(r, c, text, why);
                return out;
            }
            results[static_cast<size_t>(r * cells.Cols + c)] = *v;
        }
    std::optional<double> edit;
    if (!NoText(cells.EditText)) {
        edit = Apply(rule, cells.EditText, why);
        if (!edit) {
            out.Applied = false;
            out.Refusal = RefusalText(cells.EditRow, cells.EditCol, cells.EditText, why);
            return out;
        }
    }
    for (int c = 0; c < cells.Cols; ++c)
        for (int r = 0; r < cells.Rows; ++r)
            if (!NoText(cells.At(r, c)))
                cells.At(r, c) = Plain(results[static_cast<size_t>(r * cells.Cols + c)]);
    if (edit) cells.EditText = Plain(*edit);
    return out;
}

// A rule whose result must be storable.
Rule Checked(std::function<double(double)> f) {
    return [f = std::move(f)](double x, std::string& why) -> std::optional<double> {
        const double v = f(x);
        if (const char* no = WhyNotStorable(v)) {
            why = no;
            return std::nullopt;
        }
        return v;
    };
}

}  // namespace

double ScaledValue(double x, float factor) {
    // The factor is the power of ten it stands for (the single nearest .1 is .1). The binary product is the
    // cell's decimal times that power to within a hair, which the cut's allowance takes up: 1234.5678 x .1 is
    // 123.45678, cut to 123.4567.
    const int power = static_cast<int>(std::lround(std::log10(static_cast<double>(factor))));
    const double product = power >= 0 ? x * std::pow(10.0, power) : x / std::pow(10.0, -power);
    // A product beyond the single range has no single value: it comes back infinite, for the check to refuse.
    if (!(std::fabs(product) <= FLT_MAX)) return product < 0 ? -INFINITY : INFINITY;
    // Below the smallest single it comes back as it is, for the check to refuse as too small.
    if (FitOfResult(product) == ResultFit::TooSmall) return product;
    return Cut4KeepingDigits(product);
}

ScaleJudgement JudgeScaling(const TransformCells& cells, float factor, ScaleDirection direction) {
    ScaleJudgement j;
    // The edit box is judged like a cell: its text is written as the cells are.
    auto judge = [&](const std::string& text, int row, int col) {
        if (NoText(text)) return;
        const std::optional<double> read = ResultCellNumber(text);
        const double x = read.value_or(0);
        const double s = ScaledValue(x, factor);
        if (const char* no = !read ? kNotANumberReason : WhyNotAResult(x);
            no || FitOfResult(s) == ResultFit::TooSmall) {
            if (j.flag > -3) j.refusal = RefusalText(row, col, text, no ? no : WhyNotStorable(s));
            j.flag = -3;
        } else if (!std::isfinite(s)) {
            if (j.flag > -2) j.flag = -2;
        } else if (j.flag == 0 &&
                   (direction == ScaleDirection::Up ? Int(s) > 99999 : (s == 0 && text != "0"))) {
            j.flag = -1;
        }
    };
    for (int c = 0; c < cells.Cols; ++c)
        for (int r = 0; r < cells.Rows; ++r) judge(cells.At(r, c), r, c);
    judge(cells.EditText, cells.EditRow, cells.EditCol);
    return j;
}

int CheckScaleResults(const TransformCells& cells, float factor, ScaleDirection direction) {
    return JudgeScaling(cells, factor, direction).flag;
}

void ScaleResults(TransformCells& cells, float factor) {
    auto scale = [&](std::string& text) {
        // Only after JudgeScaling took every text: each is a number.
        if (const std::optional<double> x = ResultCellNumber(text))
            text = CStrSingle(static_cast<float>(ScaledValue(*x, factor)));
    };
    for (int c = 0; c < cells.Cols; ++c)
        for (int r = 0; r < cells.Rows; ++r) scale(cells.At(r, c));
    scale(cells.EditText);
}

double OmegaValue(double x, bool* clamped) {
    bool moved = false;
    if (x <= 0) {
        x = 0.00001;
        moved = true;
    } else if (x >= 100) {
        x = 99.99999;
        moved = true;
    }
    if (clamped) *clamped = moved;
    const double omega = -10 * std::log(100 / x - 1) / std::log(10.0);
    return CutToDecimals(omega, 4);
}

double OmegaBackValue(double omega) {
    const double p = 100 / (1 + std::pow(10.0, -omega / 10));
    return CutToDecimals(p * 1000 + 0.6, 0) / 1000;
}

TransformOutcome IntegerResults(TransformCells& cells) {
    // A text beyond any single ("-8e37157") has a whole part no result can keep either.
    return Walk(cells, Checked([](double x) { return Int(x); }));
}

TransformOutcome OmegaResults(TransformCells& cells) {
    int beeps = 0;
    TransformOutcome out = Walk(cells, [&](double x, std::string&) -> std::optional<double> {
        bool clamped = false;
        const double v = OmegaValue(x, &clamped);
        if (clamped) ++beeps;
        return v;
    });
    out.Beeps = beeps;
    return out;
}

TransformOutcome OmegaBackResults(TransformCells& cells) {
    return Walk(cells, [](double omega, std::string& why) -> std::optional<double> {
        // Far below -3000 dB the percentage is 0 to every digit shown, but the power overflows.
        if (!std::isfinite(std::pow(10.0, -omega / 10))) {
            why = "it lies beyond the range of omega values";
            return std::nullopt;
        }
        return OmegaBackValue(omega);
    });
}

TransformOutcome TrigTransformResults(TransformCells& cells, int choice, double m) {
    switch (choice) {
        case kTrigSine:
            return Walk(cells, Checked([](double x) { return Cut4KeepingDigits(std::sin(x)); }));
        case kTrigCosine:
            return Walk(cells, Checked([](double x) { return Cut4KeepingDigits(std::cos(x)); }));
        case kTrigTangent:
            return Walk(cells, [](double x, std::string& why) -> std::optional<double> {
                const double t = std::tan(x);
                // Within a ten-millionth of a pole the stored digits of the result decide nothing but its
                // size: such a tangent is no result.
                if (!std::isfinite(t) || std::fabs(t) >= 1e7) {
                    why = "it lies at a pole of the tangent";
                    return std::nullopt;
                }
                return Checked([](double v) { return Cut4KeepingDigits(v); })(t, why);
            });
        case kTrigExp:
            return Walk(cells, Checked([](double x) { return Cut4KeepingDigits(std::exp(x)); }));
        case kTrigAbs:
            return Walk(cells, Checked([](double x) { return Cut4KeepingDigits(std::fabs(x)); }));
        case kTrigMultiplier:
            return Walk(cells, Checked([m](double x) { return Cut4KeepingDigits(m * x); }));
        case kTrigLog: {
            // Values below 0.01, 0 and negatives included, are raised to 0.01; the first three grid cells so
            // raised are reported. The edit box is raised without a report.
            std::vector<std::pair<int, int>> raised;
            for (int c = 0; c < cells.Cols; ++c)
                for (int r = 0; r < cells.Rows; ++r) {
                    const std::string& text = cells.At(r, c);
                    const std::optional<double> x = ResultCellNumber(text);
                    if (x && *x < 0.01 && raised.size() < 3) raised.emplace_back(c, r);
                }
            TransformOutcome out =
                Walk(cells, Checked([](double x) { return Cut4KeepingDigits(std::log(std::max(x, 0.01))); }));
            if (out.Applied) out.RaisedCells = std::move(raised);
            return out;
        }
        default:
            return {};
    }
}

MultiplierAnswer ReadMultiplier(const std::string& answer) {
    const size_t first = answer.find_first_not_of(" \t");
    if (first == std::string::npos) return {MultiplierAnswer::Kind::None, 0};
    const size_t last = answer.find_last_not_of(" \t");
    // The whole answer must be the number: "2x" is no more a multiplier than "x2".
    const std::optional<double> m = WholeNumber(answer.substr(first, last - first + 1));
    if (!m) return {MultiplierAnswer::Kind::NotANumber, 0};
    return {MultiplierAnswer::Kind::Number, *m};
}

std::string MultiplierRefusalText(const std::string& answer) {
    return "The multiplier \"" + TextInMessage(answer) + "\" is not a number.\r\nNo result has been changed.";
}

std::string ScaleUpLimitText() {
    return "The desired transformation would create numbers \n\rbeyond the set limit.  Please select another "
           "\n\rtype of transformation or just continue.";
}

std::string ScaleDownZeroText() {
    return "The desired transformation will change some or all of \n\r the result data to the value of 0.  "
           "This could \n\r possibly change values you don't want changed. \n\r However, if you wish to "
           "continue "
           "anyway, click on \n\r the 'YES' button.  If you wish not to go ahead \n\r with this option, "
           "click "
           "on the 'NO' button.";
}

std::string BadLogResultText(int col, int row) {
    return "BAD RESULT.  Values < = 0 are reduced to 0.01 before taking log-e. Maximum THREE bad data shown. "
           "Check and edit all results before updating file. Result locatiion:  " +
           std::to_string(col) + " " + std::to_string(row);
}

}  // namespace kv
