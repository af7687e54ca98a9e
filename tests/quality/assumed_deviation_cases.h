#pragma once
// Averages and deviations the variation screen takes from the results, for the engine's and the screen's
// tests: each is used as the screen shows it. The results' own deviation (.6666 is .666) and average (.5555
// is .555) are cut as shown; a deviation below a tenth of the average takes the floor of 12 % of the average
// cut to two decimals (.6666 is .66, .0666 is .06), kept as the screen shows it only below .01, where the cut
// would give 0 (.006666 stays; a single's seven digits beyond); where the results have none (resultsSd "0")
// a fifth of the average (a fifth of 5.557 is 1.111, not 1.1114). The limits stand 3 shown deviations either
// side of the shown average, so Cp and Cpk are 1. A negative average takes no floor. The same average typed
// is used as typed (.5555, not .555).
namespace kv::test {

struct AssumedDeviationCase {
    const char *mean, *resultsSd, *shown, *lsl, *usl, *meanShown;
};

inline constexpr AssumedDeviationCase kAssumedDeviationCases[] = {
    {"5.555", ".05", ".66", "3.575", "7.535", "5.555"},
    {"55.55", ".5", "6.66", "35.57", "75.53", "55.55"},
    {".555", ".005", ".06", ".375", ".735", ".555"},
    {".05555", ".0005", ".006666", ".035552", ".075548", ".05555"},
    {"1.234E-06", "1E-08", "1.48E-07", "7.9E-07", "1.678E-06", "1.234E-06"},
    {"5555555", "5", "666666.6", "3555555.2", "7555554.8", "5555555"},
    {"12345680", "5", "1481481", "7901237", "16790123", "12345680"},
    {"5.555", "0", "1.111", "2.222", "8.888", "5.555"},
    {"5.557", "0", "1.111", "2.224", "8.89", "5.557"},
    {".557", "0", ".111", ".224", ".89", ".557"},
    {".05557", "0", ".01111", ".02224", ".0889", ".05557"},
    {"5.557E-07", "0", "1.111E-07", "2.224E-07", "8.89E-07", "5.557E-07"},
    {"5555555", "0", "1111111", "2222222", "8888888", "5555555"},
    {"-5.555", ".05", ".05", "-5.705", "-5.405", "-5.555"},
    {"5.555", ".6666", ".666", "3.557", "7.553", "5.555"},
    {".5555", ".1", ".1", ".255", ".855", ".555"},
    {"1.2345", ".5", ".5", "-.266", "2.734", "1.234"},
    {".005555", ".0006666", ".0006666", ".0035552", ".0075548", ".005555"},
};

}  // namespace kv::test
