#pragma once
// How the loss and population screens write and cut their numbers.
#include <string>

#include "platform/basic/bounded_number.h"
#include "platform/basic/exact_number.h"
#include "platform/basic/typed_numbers.h"
#include "quality/all_calculations.h"

namespace kv {

// The plain form: no leading blank and a zero before the point ("0.5", "-0.25", "20000", "1E-07"); 15
// significant digits for a double, 7 for a single.
std::string PlainText(double v);
std::string PlainTextSingle(float v);

// The Str form without its leading blank (".5", "-.5", "70"), of a single.
std::string TrimmedStrSingle(float v);

// Values are cut with CutToDecimals (platform/basic/conversions.h).

// The cut, unless it would leave fewer than three significant digits of a value that is not 0 (a tolerance
// of 0.0004 cut to two decimals is 0) or the value is 10^15 or more in size: then the value cut to four
// significant digits (CutToSignificant: "7.098E+129", not its fifteen; a loss of .00013489 is .0001348).
double CutKeepingFigures(double v, int decimals);
// The cut, unless it would leave no digit of a value that is not 0 (a loss of 4E-08 cut to three decimals):
// then four significant digits, as from 10^15, where the text is in exponent form. A figure the cut shows
// with a digit of its own keeps the cut (a tick spacing of .01029 shows .01). `dataSize` as for
// CutToDecimals.
double CutKeepingADigit(double v, int decimals, double dataSize = 0);
// A capability index (Cp, Cpk) as every screen shows it: CutKeepingFigures, so that an index read against
// boundaries (1, 1.33, 2) is never shown on one it does not reach: .99996 to two decimals shows .9999, not 1.
double CutIndex(double v, int decimals);

// A figure cut to three decimals for a display in plain form, or to four significant digits where that cut
// would lose it (a standard deviation of 0.0000123): CutKeepingDigits with a zero before the point.
std::string PlainCut3(double v);
// The same of an exact figure, cut from its exact value, and of a figure with a bound, cut from the top of
// its interval (0 where the interval holds 0).
std::string PlainCut3(const ExactNumber& v);
std::string PlainCut3(const BoundedNumber& v);

// The text a value was typed as, for a message to quote; where the text was not kept (empty), the value as
// CStr writes it.
std::string TypedTextOf(double v, const std::string& typed);

}  // namespace kv
