// Printing from the optimum screens: the optimum report from the Print button and, after the screen has
// closed, from the Report menu's command; the interval's printout; the report once into a PDF file.
#include "analysis/screens/optimum_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>

#include "analysis/optimum_screen_fixture.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/Op01ConfLev.h"
#include "core/screens/shared_state.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

constexpr double kTol = 0.01;

class OptimumPrinting : public test::OptimumScreenTest {
  protected:
    void SetUp() override {
        OptimumScreenTest::SetUp();
        App.AskInitials = 0;
        App.UserInitials = "JS";
        ProgramPrinter();  // installed first, so that the recording printer replaces it
        previous_ = SetPrinter(&paper_);
    }
    void TearDown() override {
        SetPrinter(previous_);
        OptimumScreenTest::TearDown();
    }

    static std::vector<std::pair<std::string, double>> TextsWithTops(const RecordingSurface& p) {
        std::vector<std::pair<std::string, double>> out;
        for (const PrintRecord& t : p.Texts()) out.emplace_back(t.text, t.y1);
        return out;
    }

    RecordingSurface paper_;
    Surface* previous_ = nullptr;
};

TEST_F(OptimumPrinting, PrintButtonAndReportMenuPrintTheOptimumAsShown) {
    OP00Optimum& s = Open();
    Boxes().Expect("Print?", "Print Confirmation", vbNo);
    s.CmdPrint->click();
    EXPECT_EQ(paper_.DocumentsBegun(), 0);

    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    s.CmdPrint->click();
    Boxes().Verify();
    ASSERT_EQ(paper_.DocumentsEnded(), 1);
    EXPECT_EQ(paper_.PageCount(), 1);
    EXPECT_NE(paper_.FindText("Optimum Condition and Performance" + std::string(11, ' ')), nullptr);
    // Four rows, numbered by their columns, names without the numbers, contributions by their right edge.
    const char* const names[4] = {"F1", "F2", "F4", "F7"};
    const char* const contributions[4] = {"     2.406", "     1.531", "     2.281", "     0.781"};
    for (int k = 0; k < 4; ++k) {
        const PrintRecord* name = paper_.FindText(names[k]);
        const PrintRecord* value = paper_.FindText(contributions[k]);
        ASSERT_NE(name, nullptr) << names[k];
        ASSERT_NE(value, nullptr) << contributions[k];
        EXPECT_NEAR(name->x1, 1.62, kTol);
        EXPECT_NEAR(name->CentreY(), 1.65 + 0.2 * k, kTol);
        EXPECT_NEAR(value->x2, 5.65, kTol);
    }
    EXPECT_NE(paper_.FindText("7"), nullptr);
    EXPECT_EQ(paper_.FindText("3"), nullptr) << "unused columns are not listed";
    for (const char* total : {"     7.000", "    16.781", "    23.781"}) {
        const PrintRecord* t = paper_.FindText(total);
        ASSERT_NE(t, nullptr) << total;
        EXPECT_NEAR(t->x2, 5.65, kTol);
    }
    EXPECT_NEAR(paper_.FindText("    23.781")->y1, 2.05 + 0.2 * 4, kTol);
    const auto fromButton = TextsWithTops(paper_);

    // Closed and printed again from the Report menu: the texts the screen stored, without a question.
    s.CmdMain->click();
    ASSERT_EQ(Rec.OptimumDone, -1);
    paper_.Clear();
    ReportMenuPrintOptimum();
    EXPECT_EQ(TextsWithTops(paper_), fromButton);
    EXPECT_TRUE(Boxes().Shown().size() == 2) << "only the two questions of the Print button";
}

TEST_F(OptimumPrinting, IntervalPrintoutShowsTheIntervalOnScreen) {
    OP00Optimum& s = Open();
    OnModal<Op01ConfLev>([](Op01ConfLev& d) { d.cmdOk->click(); });
    OnModal<OP00OptimumCI>([this](OP00OptimumCI& w) {
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        w.CmdPrint->click();
        w.cmdOk->click();
    });
    s.CmdCi->click();
    ASSERT_EQ(paper_.DocumentsEnded(), 1);
    EXPECT_NE(paper_.FindText("Confidence Interval (C.I.)"), nullptr);
    EXPECT_NE(paper_.FindText("Confidence Level       =  90"), nullptr);
    const std::vector<PrintRecord> texts = paper_.Texts();
    bool centred = false;
    for (const PrintRecord& t : texts)
        if (t.text.rfind("Expected Results at Optimum  =  23.781", 0) == 0) centred = true;
    EXPECT_TRUE(centred) << "the interval is centred on the expected result shown";
}

// Once end to end: the Print button on the program's printer, which without a printer writes a PDF under
// the save folder and says where. KV_KEEP_REPORTS=<folder> copies it there to be looked at.
TEST_F(OptimumPrinting, PrintButtonIntoAPdfFile) {
    SetPrinter(&ProgramPrinter());
    if (!ProgramPrinter().PrintsToPdf()) GTEST_SKIP() << "a printer is set up";
    Rec.SavePath = HomeDir() + "/save/";
    OP00Optimum& s = Open();
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    Boxes().Expect("The Optimum report was saved as", "Optimum", vbOK);
    s.CmdPrint->click();
    Boxes().Verify();
    const std::string path = ProgramPrinter().LastPdfPath();
    ASSERT_EQ(path.rfind(ReportsFolder(Rec.SavePath), 0), 0u) << path;
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    if (const char* keep = std::getenv("KV_KEEP_REPORTS"))
        QFile::copy(file.fileName(), QString::fromStdString(std::string(keep) + "/optimum.pdf"));
}

}  // namespace
}  // namespace kv
