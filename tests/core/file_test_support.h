/*
 * Shared support for tests that read and write experiment files. BoxRecorder and TempDir are
 * guards: each sets something up when constructed and undoes it when destroyed, so a test only has
 * to keep them in scope. The remaining functions move raw bytes, open a file through the program's
 * own reader, and compare records. One comparison checks that two records hold the same
 * experiment, the other that a record holds none at all.
 */
#pragma once
// Helpers for the tests of the experiment's files: a temporary folder, a scripted message-box handler, and
// comparisons of records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"

namespace kv::test {

struct ShownBox {
    std::string text;
    int style;
    std::string caption;
};

// Records every box; answers from `answers` in order, then with the first button (OK or Yes).
class BoxRecorder {
  public:
    BoxRecorder() {
        // The handler captures this object, which is why copying is deleted below. Recorders that
        // overlap must be destroyed in reverse order of construction, or the wrong handler is put
        // back.
        previous_ = SetMsgBoxHandler([this](const std::string& t, int style, const std::string& c) {
            shown.push_back({t, style, c});
            // A scripted answer is used once and is returned without checking that the box offers
            // such a button.
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            // The low three bits of the style name the buttons, the higher ones the icon and the
            // default. A Yes/No box with a question icon is 4 + 32 = 36, and 36 & 7 gives 4 again.
            return (style & 7) == vbYesNo || (style & 7) == vbYesNoCancel ? int(vbYes) : int(vbOK);
        });
    }
    ~BoxRecorder() { SetMsgBoxHandler(previous_); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : shown) t.push_back(b.text);
        return t;
    }

    std::vector<ShownBox> shown;
    std::deque<int> answers;

  private:
    MsgBoxHandler previous_;
};

class TempDir {
  public:
    TempDir() {
        // mkdtemp overwrites the six X in place, so the template must be a writable string, and
        // the path is taken from it only after the call.
        std::string tmpl = (std::filesystem::temp_directory_path() / "kvfilesXXXXXX").string();
        if (!::mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp";
        path_ = tmpl;
    }
    ~TempDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty string,
// not as an error.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces an existing file. The folder must exist already, since the stream makes none, and the
// bytes are flushed when the stream closes on return.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

inline std::string Fixture(const std::string& name) {
    // Without the variable the path is relative, so the tests must then run from the folder that
    // holds "tests".
    const char* dir = std::getenv("KV_FIXTURES");
    return std::string(dir ? dir : "tests/fixtures") + "/experiment/" + name;
}

// A record as the program holds it before any file is read.
inline std::unique_ptr<ExperimentRecord> FreshRecord() {
    auto r = std::make_unique<ExperimentRecord>();
    ResetForRead(*r);
    return r;
}

// Everything an experiment file carries. Texts are compared without surrounding blanks: the writer pads
// control-factor texts and the reader pads noise-factor texts, and neither keeps surrounding blanks
// otherwise.
inline void ExpectSameExperiment(const ExperimentRecord& a, const ExperimentRecord& b) {
    auto same = [](const std::string& x, const std::string& y) { return TrimStr(x) == TrimStr(y); };
    // The counts come first because the loops below run to the counts of `a`. These checks don't
    // stop the function on a mismatch, so a differing count is followed by differences in the
    // cells.
    EXPECT_EQ(a.NumTrials, b.NumTrials);
    EXPECT_EQ(a.NumColumns, b.NumColumns);
    EXPECT_EQ(a.NumResultsPerTrial, b.NumResultsPerTrial);
    EXPECT_EQ(a.NumOuterTrials, b.NumOuterTrials);
    EXPECT_EQ(a.NumOuterColumns, b.NumOuterColumns);
    EXPECT_EQ(a.HeaderReserved1, b.HeaderReserved1);
    EXPECT_EQ(a.HeaderReserved2, b.HeaderReserved2);
    EXPECT_EQ(a.HeaderReserved3, b.HeaderReserved3);
    for (int c = 1; c <= a.NumColumns; ++c) {
        EXPECT_TRUE(same(a.FactorName(c), b.FactorName(c))) << c << " " << b.FactorName(c);
        for (int l = 1; l <= kMaxLevels; ++l) EXPECT_TRUE(same(a.LevelDesc(c, l), b.LevelDesc(c, l))) << c;
        for (int t = 1; t <= a.NumTrials; ++t)
            EXPECT_EQ(a.InnerArray(c, t), b.InnerArray(c, t)) << c << "," << t;
        EXPECT_EQ(a.ColumnStatus(c), b.ColumnStatus(c)) << c;
    }
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(same(a.ProjectInfo(i), b.ProjectInfo(i))) << b.ProjectInfo(i);
    for (int c = 1; c <= a.NumOuterColumns; ++c) {
        EXPECT_TRUE(same(a.NoiseFactorName(c), b.NoiseFactorName(c)));
        for (int l = 1; l <= kMaxLevels; ++l)
            EXPECT_TRUE(same(a.NoiseLevelDesc(c, l), b.NoiseLevelDesc(c, l)));
        // At most 81 outer rows are compared, even when NumOuterTrials is larger.
        for (int row = 1; row <= std::min<int>(a.NumOuterTrials, 81); ++row)
            EXPECT_EQ(a.OuterArray(c, row), b.OuterArray(c, row));
    }
    EXPECT_EQ(a.NumSignalLevels, b.NumSignalLevels);
    EXPECT_EQ(a.NumNoiseLevels, b.NumNoiseLevels);
    EXPECT_EQ(a.NumResultsPerCell, b.NumResultsPerCell);
    // The signal and noise fields matter only when there are signal levels. Without them the two
    // records may differ here and still count as the same experiment.
    if (a.NumSignalLevels > 0) {
        for (int i = 1; i <= a.NumSignalLevels; ++i) EXPECT_DOUBLE_EQ(a.SignalValue(i), b.SignalValue(i));
        for (int j = 1; j <= a.NumNoiseLevels; ++j)
            EXPECT_TRUE(same(a.NoiseLevelName(j), b.NoiseLevelName(j)));
        EXPECT_EQ(a.SignalName, b.SignalName);
        EXPECT_EQ(a.NoiseName, b.NoiseName);
        EXPECT_EQ(a.DCSymptom, b.DCSymptom);
        EXPECT_EQ(a.DCResponse, b.DCResponse);
        EXPECT_EQ(a.DCIntent, b.DCIntent);
        EXPECT_EQ(a.DCPerceived, b.DCPerceived);
        EXPECT_EQ(a.DCSystem, b.DCSystem);
        EXPECT_EQ(a.DCEquationType, b.DCEquationType);
        // The reference value is compared for equation type 2 only.
        if (a.DCEquationType == 2) {
            EXPECT_FLOAT_EQ(a.DCReference, b.DCReference);
        }
    }
    for (int t = 1; t <= a.NumTrials; ++t)
        for (int s = 0; s <= a.NumResultsPerTrial; ++s)
            EXPECT_FLOAT_EQ(a.ResultData(s, t), b.ResultData(s, t)) << "sample " << s << " trial " << t;
    EXPECT_EQ(a.OECActive, b.OECActive);
    EXPECT_EQ(a.NumCriteria, b.NumCriteria);
    // -1 is the Basic true. While the flag is off, the criteria and their readings are left out of
    // the comparison, though their count is still checked.
    if (a.OECActive == -1) {
        for (int k = 1; k <= a.NumCriteria; ++k) {
            const auto &x = a.OECCriterion(k), &y = b.OECCriterion(k);
            EXPECT_EQ(x.Used, y.Used);
            EXPECT_EQ(x.Description, y.Description);
            EXPECT_FLOAT_EQ(x.Worst, y.Worst);
            EXPECT_FLOAT_EQ(x.Best, y.Best);
            EXPECT_EQ(x.QC, y.QC);
            EXPECT_FLOAT_EQ(x.Weight, y.Weight);
            // Readings start at sample 1, whereas the results above are compared from sample 0.
            for (int t = 1; t <= a.NumTrials; ++t)
                for (int s = 1; s <= a.NumResultsPerTrial; ++s)
                    EXPECT_TRUE(same(a.OECReadings(k, s, t), b.OECReadings(k, s, t)));
        }
    }
}

// Nothing of a file is left behind: sizes 0, every table empty over its whole bounds, no file named.
inline void ExpectCleanlyReset(const ExperimentRecord& r, const std::string& context) {
    SCOPED_TRACE(context);
    EXPECT_EQ(r.NumTrials, 0);
    EXPECT_EQ(r.NumColumns, 0);
    EXPECT_EQ(r.NumResultsPerTrial, 0);
    EXPECT_EQ(r.NumOuterTrials, 0);
    EXPECT_EQ(r.NumOuterRowsStored, 0);
    EXPECT_EQ(r.NumOuterColumns, 0);
    EXPECT_EQ(r.NumSignalLevels, 0);
    EXPECT_EQ(r.NumNoiseLevels, 0);
    EXPECT_EQ(r.NumResultsPerCell, 0);
    EXPECT_EQ(r.OECActive, 0);
    EXPECT_EQ(r.NumCriteria, 0);
    EXPECT_EQ(r.HeaderReserved1, 0);
    EXPECT_TRUE(r.CurrentFilePath.empty());
    EXPECT_TRUE(r.CurrentFileName.empty());
    // Counts leftover cells instead of checking each one, so a badly reset record gives one
    // failure with a number, not thousands of messages.
    int dirty = 0;
    // The loops run over the full bounds, because the record's own counts are 0 by now and would
    // skip every cell. A column and trial pair adds at most 1, even if both arrays are dirty
    // there.
    for (int c = 1; c <= kMaxColumns; ++c)
        for (int t = 1; t <= kMaxTrials; ++t) dirty += r.InnerArray(c, t) != 0 || r.OuterArray(c, t) != 0;
    for (int c = 1; c <= 81; ++c) {
        dirty += !r.FactorName(c).empty();
        for (int l = 1; l <= kMaxLevels; ++l) dirty += !r.LevelDesc(c, l).empty();
    }
    for (int c = 1; c <= kMaxColumns; ++c) dirty += !r.NoiseFactorName(c).empty();
    for (int t = 1; t <= kMaxTrials; ++t)
        for (int s = 0; s <= kMaxSamples; ++s) dirty += r.ResultData(s, t) != 0;
    // Trial 0 is included here, unlike in the tables above.
    for (int k = 1; k <= kMaxCriteria; ++k)
        for (int s = 1; s <= kMaxSamples; ++s)
            for (int t = 0; t <= kMaxTrials; ++t) dirty += !r.OECReadings(k, s, t).empty();
    for (int i = 1; i <= 4; ++i) dirty += !r.ProjectInfo(i).empty();
    EXPECT_EQ(dirty, 0);
}

// Opens `path` the way a recent-file entry does.
inline OpenOutcome OpenPath(ExperimentRecord& r, const std::string& path) {
    // These two flags and the path have to be set before the read, as they tell the reader to take
    // OpenedPath.
    r.OpenLastUsedFile = 0;
    r.UseOpenedPath = -1;
    r.OpenedPath = path;
    // The second record is a temporary that lives until the full expression ends, so it is there
    // for the whole call and freed right after it. Nothing may keep a reference to it.
    return Readkv4(r, *std::make_unique<ExperimentRecord>());
}

}  // namespace kv::test
