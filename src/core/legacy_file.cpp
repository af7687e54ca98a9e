#include "core/legacy_file.h"

#include "core/experiment_file.h"
#include "platform/basic/msgbox.h"
#include "platform/basic/text_file.h"

namespace kv {

bool initread(ExperimentRecord& r, TextFileReader& in) {
    return Trapped("initread", "MiscellaneousSubroutines", [&] {
        int16_t v[10];
        for (int16_t& x : v) x = ReadInt16(in);
        CheckCount(v[0], 0, kMaxTrials);
        CheckCount(v[1], 0, kMaxColumns);
        CheckCount(v[2], 0, kMaxSamples);
        OuterRowsInFile(v[3]);
        CheckCount(v[4], 0, kMaxColumns);

        r.NumTrials = v[0];
        r.NumColumns = v[1];
        r.NumResultsPerTrial = v[2];
        r.NumOuterTrials = v[3];
        r.NumOuterColumns = v[4];
        r.OldHeaderField7 = v[5];
        r.OldHeaderField8 = v[6];
        r.HeaderReserved1 = v[7];
        r.HeaderReserved2 = v[8];
        r.HeaderReserved3 = v[9];

        if (r.NumResultsPerTrial != 0) ReadStandardResults(r, in);
        ReadControlFactorsToInnerArray(r, in);
        ReadNoiseFactorsAndOuterArray(r, in);
        if (FileHooks().Placement) FileHooks().Placement(r);
    });
}

}  // namespace kv
