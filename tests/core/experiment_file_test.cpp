#include "core/experiment_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <random>
#include <sstream>

#include "core/results_file.h"
#include "core/sample_experiments.h"
#include "design/conditions.h"
#include "file_test_support.h"
#include "platform/basic/text_file.h"

namespace kv {
namespace {

using test::BoxRecorder;
using test::ExpectCleanlyReset;
using test::ExpectSameExperiment;
using test::FreshRecord;
using test::OpenPath;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, size_t count) {
    std::string s;
    for (size_t i = 0; i < count && i < lines.size(); ++i) s += lines[i] + "\r\n";
    return s;
}

std::string HeaderText(const std::vector<int>& v) {
    std::string s;
    for (size_t k = 0; k < v.size(); ++k) {
        s += (v[k] >= 0 ? " " : "") + std::to_string(v[k]) + " ";
        if (k + 1 < v.size()) s.resize((s.size() / 14 + 1) * 14, ' ');
    }
    return s;
}

// The small experiment of the hand-made layout fixture.
std::unique_ptr<ExperimentRecord> SmallExperiment() {
    auto r = FreshRecord();
    r->NumTrials = 4;
    r->NumColumns = 3;
    r->NumResultsPerTrial = 2;
    r->NumOuterTrials = 2;
    r->NumOuterColumns = 1;
    r->HeaderReserved1 = 7;
    r->HeaderReserved3 = -3;
    const float results[4][3] = {{0, 12.5f, 13}, {0, -3.25f, 0.5f}, {0, 100, 101.75f}, {1.5f, 7, 8}};
    for (int t = 1; t <= 4; ++t)
        for (int s = 0; s <= 2; ++s) r->ResultData(s, t) = results[t - 1][s];
    r->FactorName(1) = "Speed";
    r->LevelDesc(1, 1) = "Low";
    r->LevelDesc(1, 2) = "High";
    r->FactorName(2) = "Feed rate";
    r->LevelDesc(2, 1) = "Slow";
    r->LevelDesc(2, 2) = "Fast";
    r->FactorName(3) = "INTER COLS 1 X 2 and more text";
    r->LevelDesc(3, 1) = "*INTER*";
    r->ProjectInfo(1) = "Drilling trial";
    r->ProjectInfo(2) = "J. Smith, line 3";
    r->ProjectInfo(3) = "Burr height";
    r->ProjectInfo(4) = "\"Zero\" burrs";
    const int l4[4][3] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}};
    for (int t = 1; t <= 4; ++t)
        for (int c = 1; c <= 3; ++c) r->InnerArray(c, t) = uint8_t(l4[t - 1][c - 1]);
    r->NoiseFactorName(1) = "Coolant";
    r->NoiseLevelDesc(1, 1) = "Dry";
    r->NoiseLevelDesc(1, 2) = "Wet";
    r->OuterArray(1, 1) = 1;
    r->OuterArray(1, 2) = 2;
    r->OECActive = -1;
    r->NumCriteria = 1;
    const char* readings[4][2] = {{"12.5", "13"}, {"-3.25", ".5"}, {"100", "101.75"}, {"7", "8"}};
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 2; ++s) r->OECReadings(1, s, t) = readings[t - 1][s - 1];
    r->OECCriterion(1) = OECCriterionRec{1, "Burr height", 50, 0, 2, 100};
    return r;
}

std::unique_ptr<ExperimentRecord> DynamicExperiment() {
    auto r = FreshRecord();
    r->NumTrials = 4;
    r->NumColumns = 3;
    r->NumResultsPerTrial = 2;
    r->NumSignalLevels = 2;
    r->NumNoiseLevels = 1;
    r->NumResultsPerCell = 1;
    r->DCResultsFlag = -1;
    r->SignalValue.ReDim(1, 2);
    r->SignalValue(1) = 10;
    r->SignalValue(2) = 20.5;
    r->NoiseLevelName.ReDim(1, 1);
    r->NoiseLevelName(1) = "Room";
    r->SignalName = "Load";
    r->NoiseName = "Temperature";
    r->DCSymptom = "Drift";
    r->DCResponse = "Voltage";
    r->DCIntent = "Linear output";
    r->DCPerceived = "Stable reading";
    r->DCSystem = "Strain gauge";
    r->DCEquationType = 2;
    r->DCReference = 15;
    const float y[4][2] = {{1.1f, 2.2f}, {1.3f, 2.4f}, {1.5f, 2.6f}, {1.7f, 2.8f}};
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 2; ++s) r->ResultData(s, t) = y[t - 1][s - 1];
    const char* names[3][3] = {{"Gain", "x1", "x2"}, {"Filter", "Off", "On"}, {"Shield", "None", "Foil"}};
    const int l4[4][3] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}};
    for (int c = 1; c <= 3; ++c) {
        r->FactorName(c) = names[c - 1][0];
        r->LevelDesc(c, 1) = names[c - 1][1];
        r->LevelDesc(c, 2) = names[c - 1][2];
        for (int t = 1; t <= 4; ++t) r->InnerArray(c, t) = uint8_t(l4[t - 1][c - 1]);
    }
    r->ProjectInfo(1) = "Strain gauge rig";
    r->ProjectInfo(3) = "Volts per load";
    r->ProjectInfo(4) = "Linear";
    return r;
}

TEST(ExperimentFileLayout, WriterMatchesHandMadeFilesByteForByte) {
    struct Case {
        const char* fixture;
        std::unique_ptr<ExperimentRecord> (*build)();
    } cases[] = {{"small.kvw", SmallExperiment}, {"dynamic.kvw", DynamicExperiment}};
    TempDir dir;
    for (const Case& c : cases) {
        auto r = c.build();
        BoxRecorder boxes;
        ASSERT_TRUE(WriteExperimentFile(*r, dir / c.fixture));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(ReadBytes(dir / c.fixture), ReadBytes(test::Fixture(c.fixture))) << c.fixture;
    }
    // The record keeps the forms that were written.
    auto r = SmallExperiment();
    ASSERT_TRUE(WriteExperimentFile(*r, dir / "again.kvw"));
    EXPECT_EQ(r->FactorName(1), "Speed            ");
    EXPECT_EQ(r->FactorName(3), "INTER COLS 1 X 2 ");
    EXPECT_EQ(r->LevelDesc(3, 1), "*INTER*  ");
    EXPECT_EQ(r->LevelDesc(1, 2), "High");
    EXPECT_EQ(r->NoiseFactorName(1), "Coolant");
}

TEST(ExperimentFileLayout, ReaderTakesTheHandMadeFileBack) {
    auto r = FreshRecord();
    BoxRecorder boxes;
    ASSERT_TRUE(OpenPath(*r, test::Fixture("small.kvw")));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(r->CurrentFileName, "small.kvw");
    EXPECT_EQ(r->HeaderReserved1, 7);
    EXPECT_EQ(r->HeaderReserved3, -3);
    EXPECT_FLOAT_EQ(r->ResultData(1, 2), -3.25f);
    EXPECT_FLOAT_EQ(r->ResultData(0, 4), 1.5f);
    EXPECT_EQ(r->FactorName(1), "Speed");  // control texts without their padding
    EXPECT_EQ(r->LevelDesc(3, 1), "*INTER*");
    EXPECT_EQ(r->ColumnStatus(3), 1);
    EXPECT_EQ(r->ProjectInfo(2), "J. Smith, line 3");
    EXPECT_EQ(r->ProjectInfo(4), "'Zero' burrs");
    EXPECT_EQ(r->NoiseFactorName(1), "Coolant          ");  // noise texts padded
    EXPECT_EQ(r->NoiseLevelDesc(1, 1), "Dry      ");
    EXPECT_EQ(r->NoiseLevelDesc(1, 3), "         ");
    EXPECT_EQ(r->NumOuterRowsStored, 2);
    EXPECT_EQ(r->OuterArray(1, 2), 2);
    EXPECT_EQ(r->OECActive, -1);
    EXPECT_EQ(r->OECReadings(1, 2, 3), "101.75");
    EXPECT_FLOAT_EQ(r->OECCriterion(1).Best, 0);  // Best stands before Worst in the file
    EXPECT_FLOAT_EQ(r->OECCriterion(1).Worst, 50);
    EXPECT_EQ(r->OECCriterion(1).QC, 2);
}

// Every kind of experiment, and the variants that change the layout, read back as written.
struct RoundTripCase {
    const char* name;
    void (*build)(ExperimentRecord&);
    void (*vary)(ExperimentRecord&);
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadsBackTheSameRecord) {
    const RoundTripCase& c = GetParam();
    auto written = FreshRecord();
    c.build(*written);
    if (c.vary) c.vary(*written);
    const int16_t perCell = written->NumResultsPerCell;
    TempDir dir;
    BoxRecorder boxes;
    ASSERT_TRUE(WriteExperimentFile(*written, dir / "trip.kvw"));
    EXPECT_EQ(written->NumResultsPerCell, perCell);
    auto read = FreshRecord();
    ASSERT_TRUE(OpenPath(*read, dir / "trip.kvw"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
    ExpectSameExperiment(*written, *read);
    // Written again, the file is the same (once a results screen has marked dynamic results as seen again).
    read->DCResultsFlag = written->DCResultsFlag;
    ASSERT_TRUE(WriteExperimentFile(*read, dir / "again.kvw"));
    EXPECT_EQ(ReadBytes(dir / "trip.kvw"), ReadBytes(dir / "again.kvw"));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, RoundTrip,
                         ::testing::Values(RoundTripCase{"standard", BuildPistonExperiment, nullptr},
                                           RoundTripCase{"outer", BuildMoldingExperiment, nullptr},
                                           RoundTripCase{"dynamic", BuildSensorExperiment, nullptr},
                                           RoundTripCase{"criteria", BuildCoatingExperiment, nullptr},
                                           // Dynamic results not yet seen on a results screen travel in the
                                           // standard form with the per-cell count set aside.
                                           RoundTripCase{"dynamic set aside", BuildSensorExperiment,
                                                         [](ExperimentRecord& r) {
                                                             r.DCResultsFlag = 0;
                                                             for (int trial = 1; trial <= r.NumTrials;
                                                                  ++trial)
                                                                 r.ResultData(0, trial) = 0.5f * trial;
                                                         }},
                                           RoundTripCase{"reference point", BuildSensorExperiment,
                                                         [](ExperimentRecord& r) {
                                                             r.DCEquationType = 2;
                                                             r.DCReference = 17.5f;
                                                             r.SignalValue(2) = 12.3456789012;
                                                         }},
                                           RoundTripCase{"awkward texts", BuildCoatingExperiment,
                                                         [](ExperimentRecord& r) {
                                                             r.FactorName(1) = "Distance, gun";
                                                             r.LevelDesc(1, 2) = "a \"far\" one";
                                                             r.ProjectInfo(1) = "Title, part 2";
                                                             r.OECCriterion(1).Description = "Gloss, 20 deg";
                                                             r.OECReadings(2, 1, 1) = "5,1";
                                                             r.ProjectInfo(3) =
                                                                 "Temp. 80 \xC2\xB0"
                                                                 "C";  // a character of the file's code page
                                                         }},
                                           RoundTripCase{"extreme numbers", BuildPistonExperiment,
                                                         [](ExperimentRecord& r) {
                                                             r.ResultData(1, 1) = 1.5e20f;
                                                             r.ResultData(2, 1) = -1e-5f;
                                                             r.ResultData(3, 1) = 1234567.f;
                                                             r.HeaderReserved2 = -32768;
                                                         }}),
                         [](const auto& tp) {
                             std::string n = tp.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// Texts of every awkward kind: once saved and opened, an experiment no longer changes when it is saved again,
// and a level-1 description that the cut to its width would leave as a column marker keeps its factor.
TEST(ExperimentFileTexts, ASecondSaveChangesNothing) {
    const std::vector<std::string> pieces = {"a",    "N/A",      "M/U",       " ",      "  ",
                                             "\t",   ",",        "\"",        "'",      "\xC2\xB0",
                                             "\r\n", "\xC3\xA9", "low grade", "*INTER*"};
    std::mt19937 gen(7);
    auto text = [&] {
        std::string s;
        for (int n = static_cast<int>(gen() % 6); n > 0; --n) s += pieces[gen() % pieces.size()];
        return s;
    };
    TempDir dir;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        auto r = FreshRecord();
        (round % 2 ? BuildCoatingExperiment : BuildMoldingExperiment)(*r);
        for (int c = 1; c <= r->NumColumns; ++c) {
            r->FactorName(c) = text();
            for (int l = 1; l <= 4; ++l)
                if (r->ColumnStatus(c) > 1 || l > 1) r->LevelDesc(c, l) = text();
            // A factor described by nothing but a marker is a marked column (not the file's doing).
            std::string l1 = r->LevelDesc(c, 1);
            for (char& ch : l1)
                if (ch == '\r' || ch == '\n') ch = ' ';
            l1 = TrimBlanksAndTabs(l1);
            if (l1 == "N/A" || l1 == "M/U" || l1 == "*INTER*") r->LevelDesc(c, 1) += "x";
        }
        for (int c = 1; c <= r->NumOuterColumns; ++c) {
            r->NoiseFactorName(c) = text();
            for (int l = 2; l <= 4; ++l) r->NoiseLevelDesc(c, l) = text();
        }
        for (int i = 1; i <= 4; ++i) r->ProjectInfo(i) = text();
        if (r->OECActive == -1) {
            r->OECCriterion(1).Description = text();
            r->OECReadings(1, 1, 1) = text();
        }
        r->LevelDesc(1, 1) = "N/A       low grade";  // cut to 9 characters: "N/A" and blanks
        r->LevelDesc(2, 1) = "M/U\t\t\t\t\t\t\tx";
        SetColumnStatusForDefault(*r);
        const Table<int16_t> status = r->ColumnStatus;

        ASSERT_TRUE(WriteExperimentFile(*r, dir / "1.kvw"));
        auto first = FreshRecord();
        ASSERT_TRUE(OpenPath(*first, dir / "1.kvw"));
        for (int c = 1; c <= r->NumColumns; ++c)
            EXPECT_EQ(first->ColumnStatus(c), status(c)) << c << " [" << r->LevelDesc(c, 1) << "]";
        ASSERT_TRUE(WriteExperimentFile(*first, dir / "2.kvw"));
        auto second = FreshRecord();
        ASSERT_TRUE(OpenPath(*second, dir / "2.kvw"));
        ExpectSameExperiment(*first, *second);
        ASSERT_TRUE(WriteExperimentFile(*second, dir / "3.kvw"));
        EXPECT_EQ(ReadBytes(dir / "2.kvw"), ReadBytes(dir / "3.kvw"));
        for (int c = 1; c <= r->NumColumns; ++c) {
            EXPECT_EQ(second->FactorName(c), first->FactorName(c));
            for (int l = 1; l <= 4; ++l) EXPECT_EQ(second->LevelDesc(c, l), first->LevelDesc(c, l));
        }
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(second->ProjectInfo(i), first->ProjectInfo(i));
    }
}

// A file whose texts hold tabs where a save cuts them (control-factor names at 17 characters, level-1 texts
// at 9, noise-factor texts as read): opened, saved, opened and saved again, both saves are the same.
TEST(ExperimentFileTexts, TabsWhereTextsAreCutSaveTheSameTwice) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"Speed            ,Low", "Speed            ,abcdefgh\tz"},
        {"Speed            ,Low", "Speed           \tx,Low"},
        {"Coolant,Dry", "Coolant,abcdefgh\tz"},
        {"Coolant,Dry", "0123456789abcdef\t\tgh,Dry"},
    };
    TempDir dir;
    const std::string small = ReadBytes(test::Fixture("small.kvw"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string bytes = small;
        ASSERT_NE(bytes.find(c.from), std::string::npos);
        bytes.replace(bytes.find(c.from), std::string(c.from).size(), c.to);
        WriteBytes(dir / "tabs.kvw", bytes);
        auto first = FreshRecord();
        ASSERT_TRUE(OpenPath(*first, dir / "tabs.kvw"));
        const std::string saved = ExperimentFileBytes(*first);
        WriteBytes(dir / "saved.kvw", saved);
        auto second = FreshRecord();
        ASSERT_TRUE(OpenPath(*second, dir / "saved.kvw"));
        EXPECT_EQ(ExperimentFileBytes(*second), saved);
    }
}

TEST(ExperimentFileTexts, AwkwardTextsAreWrittenInAFormTheReaderTakesBack) {
    struct Case {
        const char* held;
        const char* written;
        const char* readBack;
    } cases[] = {
        {"plain text", "plain text", "plain text"},
        {"a, b", "\"a, b\"", "a, b"},
        {"\"quoted\" start", "\"'quoted' start\"", "'quoted' start"},
        {"  \"x", "\"  'x\"", "'x"},
        {"inner \"quote\"", "inner \"quote\"", "inner \"quote\""},
        {"two\r\nlines", "two  lines", "two  lines"},
        {"", "", ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        EXPECT_EQ(FileItemText(c.held), c.written) << c.held;
        WriteBytes(dir / "t.txt", FileItemText(c.held) + "\r\nnext\r\n");
        TextFileReader in(dir / "t.txt");
        EXPECT_EQ(ReadText(in), c.readBack) << c.held;
        EXPECT_EQ(ReadText(in), "next") << c.held;
    }
}

TEST(ExperimentFileLayout, SetAsidePerCellCountTravelsInTheLastHeaderValue) {
    auto r = FreshRecord();
    BuildSensorExperiment(*r);
    r->DCResultsFlag = 0;
    TempDir dir;
    ASSERT_TRUE(WriteExperimentFile(*r, dir / "s.kvw"));
    const auto lines = SplitLines(ReadBytes(dir / "s.kvw"));
    EXPECT_EQ(lines[1], HeaderText({9, 4, 12, 0, 0, 0, 0, 0, 0, 0, 3, 2, 0, 2}));
    EXPECT_EQ(r->NumResultsPerCell, 2);
    // Standard form: 13 values (samples 0..12) per trial follow the dynamic block of 13 lines.
    EXPECT_EQ(lines.size(), 2u + 13 + 9 * 13 + 4 + 4 + 9 * 4);
}

// Small files in the current layout for the reader's special cases.
std::string CurrentFile(const std::vector<int>& header, const std::vector<std::string>& rest) {
    std::vector<std::string> lines = {"4.71", HeaderText(header)};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return JoinLines(lines, lines.size());
}

TEST(ExperimentFileReader, SpecialCasesOfTheCurrentLayout) {
    TempDir dir;
    BoxRecorder boxes;
    auto r = FreshRecord();

    // Older markers of control factors become the current ones; the same texts of noise factors stay.
    WriteBytes(dir / "m.kvw", CurrentFile({4, 2, 0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                          {"A,N/A,,,", "B, M/U ,,,", "", "", "", "", "1", "0", "2", "0", "1",
                                           "0", "2", "0", "Noise,M/U,N/A,,", "0", "0", "0", "0"}));
    ASSERT_TRUE(OpenPath(*r, dir / "m.kvw"));
    EXPECT_EQ(r->LevelDesc(1, 1), "*INTER*");
    EXPECT_EQ(r->LevelDesc(2, 1), "*UNUSED*");
    EXPECT_EQ(r->ColumnStatus(1), 1);
    EXPECT_EQ(r->ColumnStatus(2), -1);
    EXPECT_EQ(r->NoiseLevelDesc(1, 1), "M/U      ");
    EXPECT_EQ(r->NoiseLevelDesc(1, 2), "N/A      ");
    EXPECT_EQ(r->OuterColumnStatus(1), 0);

    // An outer count above 100 stands for 9 stored rows; a flag other than 1 means no criteria.
    std::vector<std::string> rest = {"A,a,b,,", "", "", "", "", "1", "2", "2", "1", "N1,x,y,,", "N2,x,y,,"};
    for (int i = 0; i < 18; ++i) rest.push_back(i % 2 ? "1" : "2");
    WriteBytes(dir / "o.kvw", CurrentFile({4, 1, 0, 120, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0}, rest));
    ASSERT_TRUE(OpenPath(*r, dir / "o.kvw"));
    EXPECT_EQ(r->NumOuterTrials, 120);
    EXPECT_EQ(r->NumOuterRowsStored, 9);
    EXPECT_EQ(r->OuterArray(2, 9), 1);
    EXPECT_EQ(r->OuterArray(1, 10), 0);
    EXPECT_EQ(r->OECActive, 0);

    // A version written with trailing zeros is still the current version.
    auto bytes = ReadBytes(dir / "o.kvw");
    WriteBytes(dir / "v.kvw", "4.7100" + bytes.substr(4));
    ASSERT_TRUE(OpenPath(*r, dir / "v.kvw"));
    EXPECT_EQ(r->NumOuterTrials, 120);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
}

TEST(ExperimentFileOpener, FirstStartOpensTheSampleInTheSaveFolder) {
    TempDir dir;
    auto sample = FreshRecord();
    BuildPistonExperiment(*sample);
    ASSERT_TRUE(WriteExperimentFile(*sample, dir / kSampleExperimentName));

    auto r = FreshRecord();
    BoxRecorder boxes;
    r->OpenLastUsedFile = -1;
    r->SavePath = dir.Path();  // without a trailing separator
    const OpenOutcome read = Readkv4(*r, *FreshRecord());
    ASSERT_TRUE(read);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(r->CurrentFilePath, dir / "Piston.kvw");
    EXPECT_EQ(r->CurrentFileName, "Piston.kvw");
    EXPECT_EQ(r->OpenLastUsedFile, 0);
    EXPECT_EQ(r->NumTrials, 8);
    // The screen refills its display and keeps the notice; the list it read before stays as it was.
    EXPECT_EQ(read.experiment, OpenOutcome::Experiment::Replaced);
    EXPECT_TRUE(read.lastUsedNotice);
    EXPECT_FALSE(read.headsRecentList);

    // The recent-file list holds paths in capitals; the file is found whatever its letter case on disk.
    auto again = FreshRecord();
    again->OpenLastUsedFile = -1;
    again->LastUsedFiles(0) = UpperCase(dir / "Piston.kvw");
    ASSERT_TRUE(Readkv4(*again, *FreshRecord()));
    EXPECT_EQ(again->CurrentFilePath, dir / "Piston.kvw");
}

// A refused file leaves the open experiment, its file name and the recent-file list as they were, shows
// nothing itself, and gives a reason that contains `why`.
void ExpectRefused(ExperimentRecord& r, const std::string& path, const std::string& why,
                   const std::string& context) {
    SCOPED_TRACE(context);
    const auto before = std::make_unique<ExperimentRecord>(r);
    BoxRecorder boxes;
    const OpenOutcome read = OpenPath(r, path);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.path, path);
    EXPECT_NE(read.reason.find(why), std::string::npos) << read.reason;
    EXPECT_TRUE(boxes.shown.empty());
    // Neither the screen nor the list is touched.
    EXPECT_EQ(read.experiment, OpenOutcome::Experiment::Kept);
    EXPECT_FALSE(read.headsRecentList);
    ExpectSameExperiment(r, *before);
    EXPECT_EQ(r.CurrentFilePath, before->CurrentFilePath);
    EXPECT_EQ(r.CurrentFileName, before->CurrentFileName);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(r.LastUsedFiles(i), before->LastUsedFiles(i));
}

std::unique_ptr<ExperimentRecord> OpenCoating(const std::string& folder) {
    auto r = FreshRecord();
    BuildCoatingExperiment(*r);
    r->CurrentFilePath = folder + "/COATING.KVW";
    r->CurrentFileName = "COATING.KVW";
    r->LastUsedFiles(0) = UpperCase(r->CurrentFilePath);
    return r;
}

TEST(ExperimentFileOpener, FilesThatAreNoExperimentLeaveTheOpenOneAndSayWhy) {
    TempDir dir;
    const std::vector<std::string> good = SplitLines(ReadBytes(test::Fixture("small.kvw")));
    WriteBytes(dir / "EMPTY.KVW", "");
    WriteBytes(dir / "NUL.KVW", std::string("\0\0\0 4.71\r\n", 10));
    WriteBytes(dir / "JUNK.KVW", "Dear Sir,\r\nplease find the figures below.\r\n");
    WriteBytes(dir / "CUT.KVW", JoinLines(good, good.size() / 2));
    WriteBytes(dir / "LINES.KVW", std::string(2 * 300000, '\n'));  // within the size, beyond the lines
    WriteBytes(dir / "HUGE.KVW", ReadBytes(test::Fixture("small.kvw")));
    std::filesystem::resize_file(dir / "HUGE.KVW", TextFileLimits{}.maxBytes + 1);
    std::filesystem::create_directory(dir / "FOLDER.KVW");
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"GONE.KVW", "There is no such file."},
        {"EMPTY.KVW", "It is empty, so it is not an experiment file."},
        {"NUL.KVW", "It is not an experiment file: it holds text where a number belongs (line 1)."},
        {"JUNK.KVW", "It is not an experiment file"},
        {"CUT.KVW", "incomplete"},
        {"LINES.KVW", "It is too large to be an experiment file."},
        {"HUGE.KVW", "It is too large to be an experiment file."},
        {"FOLDER.KVW", "It could not be read"},
    };
    for (const auto& c : cases) {
        auto r = OpenCoating(dir.Path());
        ExpectRefused(*r, dir / c.name, c.why, c.name);
        EXPECT_NE(NotOpenedMessage(OpenPath(*r, dir / c.name), true).find(dir / c.name), std::string::npos);
    }
}

TEST(ExperimentFileOpener, LastFileThatCannotBeReadAtStartLeavesAnEmptyExperiment) {
    TempDir dir;
    BoxRecorder boxes;
    auto r = FreshRecord();
    r->OpenLastUsedFile = -1;
    r->SavePath = dir.Path();  // no Piston.kvw there
    const OpenOutcome read = Readkv4(*r, *FreshRecord());
    EXPECT_FALSE(read);
    EXPECT_EQ(read.path, dir / kSampleExperimentName);
    EXPECT_EQ(read.reason, "There is no such file.");
    EXPECT_TRUE(boxes.shown.empty());
    ExpectCleanlyReset(*r, "missing file at start");
    EXPECT_EQ(r->OpenLastUsedFile, 0);
    EXPECT_EQ(r->LastUsedFiles(0), "");                            // never listed
    EXPECT_EQ(read.experiment, OpenOutcome::Experiment::Emptied);  // the screen shows the empty experiment
}

TEST(ExperimentFileOpener, OpenedFileReplacesTheExperimentAndHeadsTheList) {
    TempDir dir;
    auto other = FreshRecord();
    BuildPistonExperiment(*other);
    ASSERT_TRUE(WriteExperimentFile(*other, dir / "PISTON.KVW"));
    auto r = OpenCoating(dir.Path());
    const OpenOutcome read = OpenPath(*r, dir / "PISTON.KVW");
    ASSERT_TRUE(read);
    ExpectSameExperiment(*r, *other);
    EXPECT_EQ(r->CurrentFilePath, dir / "PISTON.KVW");
    EXPECT_EQ(r->CurrentDir, dir.Path() + "/");
    EXPECT_EQ(r->LastUsedFiles(0), dir / "PISTON.KVW");
    EXPECT_EQ(read.experiment, OpenOutcome::Experiment::Replaced);
    EXPECT_TRUE(read.headsRecentList);
    EXPECT_FALSE(read.lastUsedNotice);
}

// Unsaved changes are what a save would write now and the experiment's file does not hold: compared with the
// file as it is (saved there) and with the file read again (opened from there).
TEST(ExperimentFileOpener, UnsavedChangesAreWhatTheFileDoesNotHold) {
    TempDir dir;
    auto scratch = FreshRecord();
    auto piston = FreshRecord();
    BuildPistonExperiment(*piston);
    ASSERT_TRUE(WriteExperimentFile(*piston, dir / "PISTON.KVW"));
    auto r = FreshRecord();
    ASSERT_TRUE(OpenPath(*r, dir / "PISTON.KVW"));
    EXPECT_FALSE(HasUnsavedChanges(*r, *scratch)) << "as opened";
    r->ResultData(0, 1) = 24.5f;
    EXPECT_FALSE(HasUnsavedChanges(*r, *scratch)) << "an analysis left its per-trial value";

    const float result = r->ResultData(2, 3);
    r->ResultData(2, 3) = result + 0.5f;
    EXPECT_TRUE(HasUnsavedChanges(*r, *scratch)) << "a result changed";
    r->ResultData(2, 3) = result;
    EXPECT_FALSE(HasUnsavedChanges(*r, *scratch)) << "changed back";

    // Blanks around a typed text do not survive a file: once saved, the file holds what a save writes.
    r->ProjectInfo(2) = "  J. Smith  ";
    EXPECT_TRUE(HasUnsavedChanges(*r, *scratch));
    ASSERT_TRUE(WriteExperimentFile(*r, r->CurrentFilePath));
    EXPECT_FALSE(HasUnsavedChanges(*r, *scratch)) << "saved";
    std::filesystem::remove(r->CurrentFilePath);
    EXPECT_TRUE(HasUnsavedChanges(*r, *scratch)) << "its file is gone";

    // A file of an older version is saved in the current layout; opened as it was, nothing is lost.
    auto old = FreshRecord();
    ASSERT_TRUE(OpenPath(*old, test::Fixture("v47.kv4")));
    EXPECT_FALSE(HasUnsavedChanges(*old, *scratch));

    // Dynamic results stored per cell once a results screen was loaded: the form is no change.
    auto dynamic = DynamicExperiment();
    dynamic->DCResultsFlag = 0;
    ASSERT_TRUE(WriteExperimentFile(*dynamic, dir / "GAUGE.KVW"));
    auto gauge = FreshRecord();
    ASSERT_TRUE(OpenPath(*gauge, dir / "GAUGE.KVW"));
    gauge->DCResultsFlag = -1;
    EXPECT_FALSE(HasUnsavedChanges(*gauge, *scratch));
    gauge->ResultData(2, 4) = 9.5f;
    EXPECT_TRUE(HasUnsavedChanges(*gauge, *scratch));

    // Without a file: an empty experiment has nothing to lose, a design has.
    auto fresh = FreshRecord();
    EXPECT_FALSE(HasUnsavedChanges(*fresh, *scratch));
    BuildPistonExperiment(*fresh);
    ASSERT_EQ(fresh->CurrentFilePath, "");
    EXPECT_TRUE(HasUnsavedChanges(*fresh, *scratch));
}

void ExpectFailedRead(ExperimentRecord& r, const std::string& path, const std::string& context) {
    ExpectRefused(r, path, "It is not an experiment file", context);
}

void ExpectFailedRead(const std::string& path, const std::string& context) {
    auto r = FreshRecord();
    BuildCoatingExperiment(*r);
    ExpectFailedRead(*r, path, context);
}

TEST(ExperimentFileReader, FileCutShortAtEveryLineIsRefused) {
    TempDir dir;
    auto r = FreshRecord();
    for (const SampleExperiment& s : SampleExperiments()) {
        s.build(*r);
        ASSERT_TRUE(WriteExperimentFile(*r, dir / "full.kvw"));
        const auto lines = SplitLines(ReadBytes(dir / "full.kvw"));
        r->CurrentFilePath = dir / "full.kvw";
        const std::string firstName = r->FactorName(1);
        // Every line of the header and the first sections, then a sample of the long runs of values.
        for (size_t n = 1; n < lines.size(); n += n < 40 ? 1 : 17) {
            WriteBytes(dir / "cut.kvw", JoinLines(lines, n));
            const ReadOutcome read = OpenPath(*r, dir / "cut.kvw");
            EXPECT_FALSE(read) << s.fileName << " cut after line " << n;
            EXPECT_EQ(read.reason.rfind("It is not an experiment file", 0), 0u) << read.reason;
            // The experiment that was open stays (the full comparison is made for the other refusals).
            EXPECT_EQ(r->CurrentFilePath, dir / "full.kvw");
            EXPECT_EQ(r->FactorName(1), firstName);
        }
    }
}

TEST(ExperimentFileReader, BadValuesAndCountsAreRefusedWithTheirLine) {
    const std::vector<std::string> good = SplitLines(ReadBytes(test::Fixture("small.kvw")));
    const std::vector<int> header = {4, 3, 2, 2, 1, 1, 1, 7, 0, -3, 0, 0, 0, 0};
    struct Case {
        const char* what;
        int line;         // line to replace (0-based), or -1 for a header value
        int headerIndex;  // header value to replace
        std::string value;
        const char* why;
    } cases[] = {
        {"header not a number", -1, 0, "abc", "text where a number belongs (line 2)"},
        {"trials above 81", -1, 0, "82", "beyond its limits"},
        {"negative trials", -1, 0, "-1", "beyond its limits"},
        {"trials beyond 16 bits", -1, 0, "70000", "beyond its limits"},
        {"columns above 63", -1, 1, "64", "beyond its limits"},
        {"samples above 120", -1, 2, "121", "beyond its limits"},
        {"outer rows between 82 and 100", -1, 3, "90", "beyond its limits"},
        {"outer columns above 63", -1, 4, "64", "beyond its limits"},
        {"criteria above 9", -1, 6, "10", "beyond its limits"},
        {"signal levels without noise levels", -1, 10, "2", "beyond its limits"},
        {"result not a number", 3, 0, "1.2.3", "text where a number belongs (line 4)"},
        {"result beyond single precision", 3, 0, "1E+300", "a count or value (line 4)"},
        {"level beyond 4", 22, 0, " 7 ", "(line 23) is beyond its limits"},
        {"level beyond a byte", 22, 0, " 300 ", "(line 23) is beyond its limits"},
        {"criterion flag not a number", 44, 0, "x,Burr height, 0 , 50 , 2 , 100 ", "(line 45)"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        auto lines = good;
        if (c.line < 0) {
            std::vector<std::string> items;
            for (int v : header) items.push_back(std::to_string(v));
            items[size_t(c.headerIndex)] = c.value;
            std::string h;
            for (const auto& it : items) h += " " + it + "  ";
            lines[1] = h;
        } else {
            lines[size_t(c.line)] = c.value;
        }
        WriteBytes(dir / "bad.kvw", JoinLines(lines, lines.size()));
        auto r = FreshRecord();
        BuildCoatingExperiment(*r);
        ExpectRefused(*r, dir / "bad.kvw", c.why, c.what);
    }
    // Products of the dynamic counts beyond the samples of a trial.
    for (const auto& h : std::vector<std::vector<int>>{{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 11, 0, 0},
                                                       {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 31, 0},
                                                       {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 31}}) {
        WriteBytes(dir / "dc.kvw", CurrentFile(h, {}));
        ExpectFailedRead(dir / "dc.kvw", HeaderText(h));
    }
}

TEST(ExperimentFileReader, JunkIsRefused) {
    TempDir dir;
    std::mt19937 gen(20240611);
    const std::string prefixes[] = {"", "4.71\r\n", "4.7\r\n",
                                    "4.71\r\n 8  7  3  0  0  0  0  0  0  0  0  0  0  0\r\n",
                                    " 4 3 0 0 0 0 0 0 0 0\r\n"};
    auto r = FreshRecord();
    BuildCoatingExperiment(*r);
    const auto before = std::make_unique<ExperimentRecord>(*r);
    for (int i = 0; i < 60; ++i) {
        std::string junk = prefixes[size_t(i) % 5];
        const size_t n = 1 + gen() % 3000;
        for (size_t k = 0; k < n; ++k) junk += char(gen() % 256);
        WriteBytes(dir / "junk.kvw", junk);
        EXPECT_FALSE(OpenPath(*r, dir / "junk.kvw")) << i;
    }
    ExpectSameExperiment(*r, *before);
}

TEST(ExperimentFileWriter, FailedWriteSaysSoAndKeepsTheOldFile) {
    TempDir dir;
    auto r = FreshRecord();
    BuildSensorExperiment(*r);
    r->DCResultsFlag = 0;  // the per-cell count is set aside for the write
    BoxRecorder boxes;

    WriteBytes(dir / "plain", "not a folder");
    for (const std::string& path : {dir / "missing/EXP.KVW", dir / "plain/EXP.KVW"}) {
        const WriteOutcome written = WriteExperimentFile(*r, path);
        EXPECT_FALSE(written) << path;
        EXPECT_EQ(written.path, path);
        EXPECT_NE(written.errorNumber, 0);
        const std::string message = NotWrittenMessage(written);
        EXPECT_EQ(message.rfind("The experiment could not be written to\n" + path + "\n\nError Code : ", 0),
                  0u)
            << message;
        EXPECT_EQ(r->NumResultsPerCell, 2);
    }
    EXPECT_EQ(ReadBytes(dir / "plain"), "not a folder");

    // A record the layout cannot hold fails before the file is touched.
    WriteBytes(dir / "OLD.KVW", "old contents");
    r->NumOuterTrials = 90;
    r->NumOuterColumns = 1;
    const WriteOutcome refused = WriteExperimentFile(*r, dir / "OLD.KVW");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.errorNumber, kErrSubscript);
    EXPECT_TRUE(boxes.shown.empty());  // the writer tells nothing; its caller does
    EXPECT_EQ(ReadBytes(dir / "OLD.KVW"), "old contents");
    EXPECT_EQ(r->NumResultsPerCell, 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);  // no temporary left
}

// Runs `write` with the size of any file written limited to `bytes` and the signal of a write beyond it
// ignored, as the program ignores it from its start (IgnoreFileSizeSignal); puts both back after.
template <class Write>
auto UnderFileSizeLimit(rlim_t bytes, Write write) {
    struct sigaction before {};
    ::sigaction(SIGXFSZ, nullptr, &before);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    IgnoreFileSizeSignal();
    rlimit small = old;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto outcome = write();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::sigaction(SIGXFSZ, &before, nullptr);
    return outcome;
}

// Every file the program writes tells a failed write alike, and says what is on disk after it: the old file
// unchanged, no file where there was none (a folder that cannot exist, a folder that takes no file, a size
// limit), or what had that name and is no file. A file-size limit is named as such, never as a full disk.
TEST(ExperimentFileWriter, EveryWriterTellsWhatAFailedWriteLeftOnDisk) {
    TempDir dir;
    WriteBytes(dir / "plain", "not a folder");
    std::filesystem::create_directory(dir / "FOLDER.OUT");
    auto r = FreshRecord();
    BuildPistonExperiment(*r);
    Table<int16_t> order(1, 81);
    for (int i = 1; i <= 81; ++i) order(i) = static_cast<int16_t>(i);
    const struct {
        const char* what;
        std::function<WriteOutcome(const std::string&)> write;
    } writers[] = {
        {"The experiment", [&](const std::string& path) { return WriteExperimentFile(*r, path); }},
        {"The results", [&](const std::string& path) { return ExportResults(*r, path); }},
        {"The conditions",
         [&](const std::string& path) {
             return WriteConditionFile(*r, ConditionKind::Trial, path, order, "");
         }},
        {"The conditions",
         [&](const std::string& path) {
             return WriteConditionFile(*r, ConditionKind::Noise, path, order, "");
         }},
    };
    const char* const kUnchanged = "\nThe file on disk has not been changed.";
    const char* const kNoFile =
        "\nNo file was written: there was no file of that name, and there is none now.";
    const char* const kNotAFile =
        "\nNo file was written: what has that name is not a file, and it has not been changed.";
    const char* const kSizeLimit = "Error Code : 60, File size limit exceeded\n";
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        const struct {
            const char* name;
            std::string path;
            bool limited;        // under a file-size limit of 100 bytes
            const char* error;   // a part of the error line, or nullptr
            const char* onDisk;  // the last sentence
        } cases[] = {
            {"folder_that_cannot_exist", dir / "plain/NEW.KVW", false, "Error Code : 76, Path not found\n",
             kNoFile},
            {"folder_that_takes_no_file", "/sys/kestrava-unwritable.KVW", false, nullptr, kNoFile},
            {"new_name_over_the_size_limit", dir / "NEW.RES", true, kSizeLimit, kNoFile},
            {"old_file_over_the_size_limit", dir / "OLD.TRL", true, kSizeLimit, kUnchanged},
            {"folder_of_that_name", dir / "FOLDER.OUT", false, "Error Code : 75, ", kNotAFile},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            WriteBytes(dir / "OLD.TRL", "old contents");
            const WriteOutcome written =
                c.limited ? UnderFileSizeLimit(100, [&] { return w.write(c.path); }) : w.write(c.path);
            ASSERT_FALSE(written);
            const std::string message = NotWrittenMessage(written);
            EXPECT_EQ(message.rfind(std::string(w.what) + " could not be written to\n" + c.path + "\n\n", 0),
                      0u)
                << message;
            if (c.error) {
                EXPECT_NE(message.find(c.error), std::string::npos) << message;
            }
            EXPECT_EQ(message.find("Disk full"), std::string::npos) << message;
            const std::string onDisk = c.onDisk;
            EXPECT_EQ(message.substr(message.size() - std::min(message.size(), onDisk.size())), onDisk)
                << message;
            EXPECT_EQ(ReadBytes(dir / "OLD.TRL"), "old contents");
            EXPECT_EQ(c.onDisk == kNoFile, !PathExists(c.path));
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}),
                  3);  // no temporary left
    }
}

}  // namespace
}  // namespace kv
