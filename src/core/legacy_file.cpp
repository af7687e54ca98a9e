/*
 * Reads an experiment in the old layout: ten 16-bit size values, checked as a group before they
 * are stored, then results if there are some, control factors and noise factors, inside one
 * guarded read.
 */
#include "core/legacy_file.h"

#include "core/experiment_file.h"
#include "platform/basic/text_file.h"

namespace kv {

ReadOutcome initread(ExperimentRecord& r, TextFileReader& in) {
    DigitsNotKept digits;
    ReadOutcome outcome = ReadGuarded(in, [&] {
        int16_t v[10];
        for (int16_t& x : v) x = ReadInt16(in);
        CheckArraySizes(v);
        StoreArraySizes(r, v);
        r.OldHeaderField7 = v[5];
        r.OldHeaderField8 = v[6];

        if (r.NumResultsPerTrial != 0) ReadStandardResults(r, in, digits);
        ReadControlFactorsToInnerArray(r, in);
        ReadNoiseFactorsAndOuterArray(r, in);
    });
    outcome.digits = digits;
    return outcome;
}

}  // namespace kv
