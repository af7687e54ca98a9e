/*
 * Holds a chart's counts, values, labels and colours, and works out from them the axis ranges and
 * tick marks. Data comes in through typed setters or through numbered settings, many of which end
 * in those same setters. Storage per point and per set grows with the two counts, so the counts
 * must be set before the values, labels or colours they cover. Values, labels, legends and styles
 * given without an index go to the current point or set, which must be chosen first. The ranges
 * are computed afresh from the stored data at each call, and the tick methods hand them to
 * AxisTicks.
 */
#include "platform/chart/chart_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/basic/vb_error.h"

namespace kv {

namespace {

// A count above its limit, or below zero, is refused with error 380 before anything is resized.
constexpr int kMaxPoints = 20000;
constexpr int kMaxSets = 64;
constexpr int kMaxYLabels = 11;

// The sixteen customary colours, then fill colours that stay apart from each other in print.
constexpr unsigned kBasic[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                 0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr unsigned kFills[16] = {0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728, 0x9467BD, 0x8C564B,
                                 0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF, 0x393B79, 0xAD494A,
                                 0x637939, 0x8C6D31, 0x7B4173, 0x3182BD};

// Being noreturn, it can end the default branch of a getter that has no value to give there.
[[noreturn]] void BadSetting() { throw VbError(380, "Invalid property value"); }

// Grows but never shrinks: lowering a count only hides the entries beyond it, and raising it again
// brings them back with their old contents, not with the fill.
template <class T>
void Grow(std::vector<T>& v, int n, const T& fill) {
    if (static_cast<int>(v.size()) < n) v.resize(n, fill);
}

}  // namespace

// Codes 0 to 15 pick a basic colour and a negative code counts as 0. From 16 on the fill colours
// repeat every sixteen codes, so 16 and 32 both give the first one.
unsigned ChartColour(int code) {
    if (code < 0) code = 0;
    if (code < 16) return kBasic[code];
    return kFills[(code - 16) % 16];
}

// A code without a case, 5 among them, leaves the kind as it was and raises nothing. KindCode is
// the inverse and must be kept in step.
void ChartModel::SetKindCode(int code) {
    switch (code) {
        case 1:
            kind_ = ChartKind::XY;
            break;
        case 2:
            kind_ = ChartKind::Pie;
            break;
        case 3:
            kind_ = ChartKind::StackedBar;
            break;
        case 4:
            kind_ = ChartKind::Bar;
            break;
        case 6:
            kind_ = ChartKind::Line;
            break;
        case 7:
            kind_ = ChartKind::Points;
            break;
        default:
            break;
    }
}

int ChartModel::KindCode() const {
    switch (kind_) {
        case ChartKind::Pie:
            return 2;
        case ChartKind::StackedBar:
            return 3;
        case ChartKind::Bar:
            return 4;
        case ChartKind::Line:
            return 6;
        case ChartKind::Points:
            return 7;
        case ChartKind::XY:
            return 1;
    }
    return 4;
}

// Sets beyond the current set count are lengthened too, so that raising that count later finds
// them long enough for the point checks to hold.
void ChartModel::SetNumPoints(int n) {
    if (n < 0 || n > kMaxPoints) BadSetting();
    points_ = n;
    Grow(pointLabels_, n, std::string());
    Grow(pointOut_, n, false);
    Grow(pointColours_, n, std::optional<int>());
    for (auto& set : values_) Grow(set, n, 0.0);
    for (auto& set : xs_) Grow(set, n, std::optional<double>());
}

void ChartModel::SetNumSets(int n) {
    if (n < 0 || n > kMaxSets) BadSetting();
    sets_ = n;
    Grow(values_, n, std::vector<double>());
    for (auto& set : values_) Grow(set, points_, 0.0);
    Grow(xs_, n, std::vector<std::optional<double>>());
    for (auto& set : xs_) Grow(set, points_, std::optional<double>());
    Grow(legends_, n, std::string());
    Grow(setRgb_, n, std::optional<unsigned>());
    Grow(setStyles_, n, PenStyle::Solid);
    Grow(setHidden_, n, false);
    // A new set takes 16 plus its zero-based position as its code: set 1 gets 16, the first fill
    // colour, and set 17 gets 32, the same colour again.
    while (static_cast<int>(setColours_.size()) < n)
        setColours_.push_back(16 + static_cast<int>(setColours_.size()));
}

// Indexes are 1-based and compared with the count, not with the vector's size, which can be larger
// after the count was lowered.
void ChartModel::CheckPoint(int point) const {
    if (point < 1 || point > points_) RaiseError(kErrSubscript);
}
void ChartModel::CheckSet(int set) const {
    if (set < 1 || set > sets_) RaiseError(kErrSubscript);
}

double ChartModel::Value(int set, int point) const {
    CheckSet(set);
    CheckPoint(point);
    return values_[set - 1][point - 1];
}
void ChartModel::SetValue(int set, int point, double v) {
    CheckSet(set);
    CheckPoint(point);
    values_[set - 1][point - 1] = v;
}
// A point without an x of its own stands at its 1-based number, as XRange also assumes.
double ChartModel::X(int set, int point) const {
    CheckSet(set);
    CheckPoint(point);
    return xs_[set - 1][point - 1].value_or(point);
}
void ChartModel::SetX(int set, int point, double x) {
    CheckSet(set);
    CheckPoint(point);
    xs_[set - 1][point - 1] = x;
}
void ChartModel::SetXY(int set, int point, double x, double y) {
    // SetX checks both indexes, so the direct write below needs no check, and a bad index changes
    // neither x nor y.
    SetX(set, point, x);
    values_[set - 1][point - 1] = y;
}
const std::string& ChartModel::PointLabel(int point) const {
    CheckPoint(point);
    return pointLabels_[point - 1];
}
void ChartModel::SetPointLabel(int point, const std::string& text) {
    CheckPoint(point);
    pointLabels_[point - 1] = text;
}
bool ChartModel::PointLeftOut(int point) const {
    CheckPoint(point);
    return pointOut_[point - 1];
}
void ChartModel::SetPointLeftOut(int point, bool out) {
    CheckPoint(point);
    pointOut_[point - 1] = out;
}
const std::string& ChartModel::Legend(int set) const {
    CheckSet(set);
    return legends_[set - 1];
}
void ChartModel::SetLegend(int set, const std::string& text) {
    CheckSet(set);
    legends_[set - 1] = text;
}
int ChartModel::SetColourCode(int set) const {
    CheckSet(set);
    return setColours_[set - 1];
}
void ChartModel::SetSetColourCode(int set, int code) {
    CheckSet(set);
    setColours_[set - 1] = code;
    // An RGB colour set earlier would otherwise go on hiding the new code, since SetColourRgb
    // prefers it.
    setRgb_[set - 1].reset();
}
unsigned ChartModel::SetColourRgb(int set) const {
    CheckSet(set);
    return setRgb_[set - 1].value_or(ChartColour(setColours_[set - 1]));
}
void ChartModel::SetSetColourRgb(int set, unsigned rgb) {
    CheckSet(set);
    // Keeps the low 24 bits. The colour code stays stored, so SetColourCode still reports it
    // although the RGB value now decides the colour.
    setRgb_[set - 1] = rgb & 0xFFFFFFu;
}
PenStyle ChartModel::SetLineStyle(int set) const {
    CheckSet(set);
    return setStyles_[set - 1];
}
void ChartModel::SetSetLineStyle(int set, PenStyle style) {
    CheckSet(set);
    setStyles_[set - 1] = style;
}
// A hidden set still counts in ValueRange; hiding the first set of a stack of two or more also
// switches that range to floating bars.
bool ChartModel::SetHidden(int set) const {
    CheckSet(set);
    return setHidden_[set - 1];
}
void ChartModel::SetSetHidden(int set, bool hidden) {
    CheckSet(set);
    setHidden_[set - 1] = hidden;
}
// Empty until a code has been given for the point.
std::optional<int> ChartModel::PointColourCode(int point) const {
    CheckPoint(point);
    return pointColours_[point - 1];
}
void ChartModel::SetPointColourCode(int point, int code) {
    CheckPoint(point);
    pointColours_[point - 1] = code;
}
void ChartModel::SetYLabel(int index, const std::string& text) {
    if (index < 1 || index > kMaxYLabels) RaiseError(kErrSubscript);
    // The list grows up to the highest index written; labels skipped on the way are empty, and
    // YLabel gives an empty text for those past its end.
    Grow(yLabels_, index, std::string());
    yLabels_[index - 1] = text;
}
std::string ChartModel::YLabel(int index) const {
    if (index < 1 || index > kMaxYLabels) RaiseError(kErrSubscript);
    return index <= static_cast<int>(yLabels_.size()) ? yLabels_[index - 1] : std::string();
}

void ChartModel::Set(int setting, double value) {
    // Whole-number settings drop the fraction, so 2.9 counts as 2; the axis limits and point
    // values use the unrounded value.
    const int n = static_cast<int>(value);
    switch (setting) {
        case kChartKind:
            SetKindCode(n);
            break;
        case kChartNumPoints:
            SetNumPoints(n);
            break;
        case kChartNumSets:
            SetNumSets(n);
            break;
        case kChartCurrentPoint:
            // Stored unchecked, as is the current set: an index out of range raises error 9 only
            // when a later setting or read uses it.
            currentPoint_ = n;
            break;
        case kChartCurrentSet:
            currentSet_ = n;
            break;
        case kChartAxisTop:
            AxisTop = value;
            break;
        case kChartAxisBottom:
            AxisBottom = value;
            break;
        case kChartDrawRequest:
            DrawRequest = n;
            break;
        case kChartTitleSize:
            TitleSizePercent = n;
            break;
        case kChartMeanLine:
            MeanLine = n == kChartMeanLineOn;
            // Get has no case for this setting and finds the raw number here, while MeanLine holds
            // just the yes or no.
            other_[setting] = value;
            break;
        // Point settings without an index act on the current point (and set).
        case kChartValue:
            SetValue(currentSet_, currentPoint_, value);
            break;
        case kChartPointMark:
            SetPointLeftOut(currentPoint_, n == 1);
            break;
        case kChartSetStyle:
            SetSetColourCode(currentSet_, n);
            break;
        default:
            // A setting without a case is kept and handed back by Get, whereas the text and
            // indexed forms raise 380 for one they do not know.
            other_[setting] = value;
            break;
    }
}

void ChartModel::SetText(int setting, const std::string& text) {
    switch (setting) {
        case kChartTitle:
            Title = text;
            break;
        case kChartBottomTitle:
            BottomTitle = text;
            break;
        case kChartPointLabel:
            SetPointLabel(currentPoint_, text);
            break;
        case kChartLegend:
            SetLegend(currentSet_, text);
            break;
        default:
            BadSetting();
    }
}

// The index means a point for values and marks but a set for styles; a value goes to that point of
// the current set.
void ChartModel::SetIndexed(int setting, int index, double value) {
    switch (setting) {
        case kChartValue:
            SetValue(currentSet_, index, value);
            break;
        case kChartPointMark:
            SetPointLeftOut(index, static_cast<int>(value) == 1);
            break;
        case kChartSetStyle:
            SetSetColourCode(index, static_cast<int>(value));
            break;
        default:
            BadSetting();
    }
}

void ChartModel::SetIndexedText(int setting, int index, const std::string& text) {
    switch (setting) {
        case kChartPointLabel:
            SetPointLabel(index, text);
            break;
        case kChartLegend:
            SetLegend(index, text);
            break;
        default:
            BadSetting();
    }
}

double ChartModel::Get(int setting) const {
    switch (setting) {
        case kChartKind:
            return KindCode();
        case kChartNumPoints:
            return points_;
        case kChartNumSets:
            return sets_;
        case kChartCurrentPoint:
            return currentPoint_;
        case kChartCurrentSet:
            return currentSet_;
        case kChartAxisTop:
            // Gives the limit in effect, not the one stored: with no limit set, bars reaching 100
            // report 105.
            return ValueRange().second;
        case kChartAxisBottom:
            return ValueRange().first;
        case kChartDrawRequest:
            return DrawRequest;
        case kChartTitleSize:
            return TitleSizePercent;
        case kChartValue:
            return Value(currentSet_, currentPoint_);
        default: {
            auto it = other_.find(setting);
            return it == other_.end() ? 0.0 : it->second;
        }
    }
}

std::string ChartModel::GetText(int setting) const {
    switch (setting) {
        case kChartTitle:
            return Title;
        case kChartBottomTitle:
            return BottomTitle;
        case kChartPointLabel:
            return PointLabel(currentPoint_);
        case kChartLegend:
            return Legend(currentSet_);
        default:
            BadSetting();
    }
}

double ChartModel::GetIndexed(int setting, int index) const {
    switch (setting) {
        case kChartValue:
            return Value(currentSet_, index);
        case kChartPointMark:
            return PointLeftOut(index) ? 1 : 0;
        case kChartSetStyle:
            return SetColourCode(index);
        default:
            BadSetting();
    }
}

std::string ChartModel::GetIndexedText(int setting, int index) const {
    switch (setting) {
        case kChartPointLabel:
            return PointLabel(index);
        case kChartLegend:
            return Legend(index);
        default:
            BadSetting();
    }
}

namespace {

// The smallest and largest finite values taken.
struct Extent {
    double lo = 0, hi = 0;
    // Until this is true lo and hi mean nothing; the first finite value replaces both, so their
    // initial zeros never widen the range.
    bool any = false;
    void Take(double v) {
        if (!std::isfinite(v)) return;
        if (!any) lo = hi = v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        any = true;
    }
};

}  // namespace

std::pair<double, double> ChartModel::ValueRange() const {
    Extent e;
    auto take = [&](double v) { e.Take(v); };
    for (int p = 0; p < points_; ++p) {
        if (kind_ == ChartKind::StackedBar) {
            double pos = 0, neg = 0;
            // Positive and negative parts pile up separately, away from zero: 3, -2 and 4 reach
            // from -2 to 7. Points marked as left out still count in a stack.
            for (int s = 0; s < sets_; ++s) (values_[s][p] >= 0 ? pos : neg) += values_[s][p];
            take(pos);
            take(neg);
        } else {
            for (int s = 0; s < sets_; ++s)
                if (!pointOut_[p]) take(values_[s][p]);
        }
    }
    // Bars grow from zero, except floating bars (a stack whose lowest set is not drawn), which are seen
    // against the span of their own bottoms and tops.
    const bool floating = kind_ == ChartKind::StackedBar && sets_ > 1 && setHidden_[0];
    // Starts afresh, dropping the sums taken above: each bar runs from its first set's value to
    // the total of its sets. A bottom of 40 with a height of 10 gives 40 to 50, where the sums
    // would give 0 to 50.
    if (floating) {
        e = Extent();
        for (int p = 0; p < points_; ++p) {
            double top = 0;
            for (int s = 0; s < sets_; ++s) top += values_[s][p];
            take(values_[0][p]);
            take(top);
        }
    }
    // Bars, pies and curves (frequencies, losses) stand on zero unless they reach below it.
    if (!floating && kind_ != ChartKind::Line && kind_ != ChartKind::Points) take(0);
    const double lo = e.any ? e.lo : 0, hi = e.any ? e.hi : 1;
    double span = hi - lo;
    // Equal values still need some height: a line flat at 20 takes a span of 20 and so gets an
    // axis from 19 to 21.
    if (span <= 0) span = std::max(std::fabs(hi), 1.0);
    const bool fromData = lo < 0 || floating || kind_ == ChartKind::Line || kind_ == ChartKind::Points;
    // Room below is left only where the data sets the lower end; bars from 0 to 100 keep their
    // foot exactly on 0 and end at 105. A limit set by the caller is used without room.
    double bottom = AxisBottom ? *AxisBottom : (fromData ? lo - span * 0.05 : lo);
    double top = AxisTop ? *AxisTop : hi + span * 0.05;
    // Limits that contradict each other still give a range of positive height; written as a
    // negated test, it also catches a top that is not a number.
    if (!(top > bottom)) top = bottom + 1;
    return {bottom, top};
}

std::pair<double, double> ChartModel::XRange() const {
    Extent e;
    auto take = [&](double v) { e.Take(v); };
    if (kind_ == ChartKind::XY) {
        for (int s = 0; s < sets_; ++s)
            for (int p = 0; p < points_; ++p) take(xs_[s][p].value_or(p + 1));
        // Marker lines and the band widen the range, so that they stay in view when they lie
        // outside the data.
        for (const ChartMarkerLine& line : MarkerLines) take(line.X);
        if (Band) take(Band->From), take(Band->To);
    } else if (points_ > 0) {
        take(1);
        take(points_);
    }
    double lo = e.any ? e.lo : 0, hi = e.any ? e.hi : 1;
    if (!(hi > lo)) {
        // All at one x: open the axis around it, as far as the numbers allow.
        const double pad = std::max(std::fabs(hi) * 0.05, 1e-9);
        // With every x at 200 this gives 190 to 210, and the room added below makes it 189.6 to
        // 210.4. The floor of 1e-9 serves x = 0, where five percent would be nothing.
        lo -= pad, hi += pad;
    }
    // A little room at each end, so that a marker line at an end of the data stands clear of the frame.
    const double pad = (hi - lo) * 0.02;
    const double left = XAxisMin.value_or(lo - pad);
    double right = XAxisMax.value_or(hi + pad);
    if (!(right > left)) right = left + 1;
    return {left, right};
}

std::vector<AxisTick> ChartModel::ValueTicks() const {
    const auto [bottom, top] = ValueRange();
    // The offset changes the readings on the labels, not the scale on which the ticks are placed.
    return AxisTicks(bottom, top, YTickIntervals, ValueAxisOffset);
}

std::vector<AxisTick> ChartModel::XTicks() const {
    const auto [left, right] = XRange();
    return AxisTicks(left, right);
}

namespace {

std::string FixedText(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

// Ticks are round in the shifted readings but returned at unshifted positions. For -5 to 5 with
// offset 100 the readings run from 95 to 105 in steps of 2, and the label 96 stands at -4. A limit
// or offset that is not finite gives no ticks.
std::vector<AxisTick> AxisTicks(double lo, double hi, int intervals, double offset) {
    std::vector<AxisTick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(offset)) return ticks;
    if (lo > hi) std::swap(lo, hi);
    const double from = lo + offset, to = hi + offset;
    const double span = to - from;
    const double magnitude = std::max(std::fabs(from), std::fabs(to));
    // A span the doubles can no longer tell apart from its ends: the two ends, in full.
    if (!(span > magnitude * 1e-12) || !(span > 0)) {
        char buf[64];
        for (double v : {from, to}) {
            std::snprintf(buf, sizeof buf, "%.15g", v);
            ticks.push_back({v - offset, buf});
            // With both ends equal, one tick is enough; a second would repeat it.
            if (!(span > 0)) break;
        }
        return ticks;
    }
    const int wanted = intervals > 0 ? intervals : 6;
    // For 0 to 105 with no number of intervals given, the even split is 17.5 and the power 10; of
    // 10, 20, 50 and 100 the step 20 lies nearest by ratio, giving ticks from 0 to 100.
    const double raw = span / wanted;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    // With a number of intervals asked for, never more of them; else the round step nearest the even split.
    double step = power;
    if (intervals > 0) {
        for (double f : {1.0, 2.0, 5.0, 10.0}) {
            step = f * power;
            // The first step not below the even split wins: 0 to 105 in at most 5 intervals needs
            // 21, so 20 is passed over for 50. The tolerance keeps a step that falls short by
            // rounding alone.
            if (step >= raw * (1 - 1e-9)) break;
        }
    } else {
        double best = HUGE_VAL;
        for (double f : {1.0, 2.0, 5.0, 10.0}) {
            const double miss = std::fabs(std::log(f * power / raw));
            if (miss < best) best = miss, step = f * power;
        }
    }
    // A step of ten powers is itself the next power and needs one decimal fewer: 0 to 0.5 gets the
    // step 0.1 from a power of 0.01, and labels such as 0.1 instead of 0.10.
    if (step == 10 * power) power = step;
    // The small addition keeps a logarithm a hair under a whole number, such as -1 for 0.1, from
    // being rounded down to one decimal too many.
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(power) + 1e-9)), 0, 17);
    // Multiples of the step from the first inside the range; a hair of tolerance keeps an end that is itself
    // round (0, or a limit of 110) in.
    const double tolerance = step * 1e-9;
    const long long first = static_cast<long long>(std::ceil((from - tolerance) / step));
    const long long last = static_cast<long long>(std::floor((to + tolerance) / step));
    // Each reading is a multiple of the step, not a running sum, so rounding errors do not build
    // up. The cap bounds the list when very many intervals are asked for.
    for (long long k = first; k <= last && ticks.size() < 1000; ++k) {
        const double reading = k == 0 ? 0.0 : static_cast<double>(k) * step;
        // An end tick let in by the tolerance may lie just outside the range; the clamp puts it
        // back on the end.
        ticks.push_back({std::clamp(reading - offset, lo, hi), FixedText(reading, decimals)});
    }
    return ticks;
}

}  // namespace kv
