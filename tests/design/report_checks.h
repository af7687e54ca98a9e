#pragma once
// Checks the design reports share on the recording printer: each page carries the frame, the footer and the
// title where every report puts them, and the body's texts and shapes of one page, picked apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/report_frame.h"
#include "platform/basic/datetime.h"
#include "platform/print/recording_surface.h"

namespace kv::test {

inline constexpr double kTol = 0.005;  // positions to 0.01 inch

// A report test: a fixed date, a file name and initials for the footer, and the recording printer.
class ReportTest : public ::testing::Test {
  protected:
    explicit ReportTest(const PageSetup& page = {}) : p(page) {}
    void SetUp() override {
        SetTodayForTests(CivilDate{2026, 12, 10});
        r.CurrentFileName = "PISTON.KVW";
        app.UserInitials = "JQS";
    }
    void TearDown() override { SetTodayForTests(std::nullopt); }

    ExperimentRecord r;
    AppState app;
    RecordingSurface p;
};

// A printer whose printable area is the whole letter sheet, as the reports' own positions assume.
inline PageSetup WholeSheet() {
    PageSetup whole;
    whole.MarginLeft = whole.MarginTop = whole.MarginRight = whole.MarginBottom = 0;
    return whole;
}

// The title is centred on the paper's width counted from the printable area's left edge (4.25 in on letter
// paper); the footer on frame unit 4.555 of 8.5 over the printable width.
inline void ExpectFramedPage(const RecordingSurface& p, int page, const std::string& title,
                             const std::string& file = "PISTON.KVW", const std::string& user = "JQS") {
    SCOPED_TRACE("page " + std::to_string(page) + " " + title);
    const double fx = p.PrintableWidthInches() / kFrameWidthUnits;
    const double fy = p.PrintableHeightInches() / kFrameHeightUnits;
    int rules = 0;
    for (const PrintRecord& s : p.Shapes(page))
        if (s.kind == PrintRecord::Kind::Line && s.drawWidth == 10) {
            ++rules;
            EXPECT_NEAR(s.x1, 0.82 * fx, kTol);
            EXPECT_NEAR(s.x2, 8.29 * fx, kTol);
        }
    EXPECT_EQ(rules, 2);
    const std::string footer = PageFooterText(file, user, DateText());
    const std::vector<PrintRecord> texts = p.Texts(page);
    const PrintRecord* f = nullptr;
    const PrintRecord* t = nullptr;
    for (const PrintRecord& r : texts) {
        if (r.text == footer) f = &r;
        if (r.text == title && r.font.Size == 20) t = &r;
    }
    ASSERT_NE(f, nullptr) << "footer";
    EXPECT_NEAR(f->CentreX(), 4.555 * fx, kTol);
    EXPECT_NEAR(f->y1, 10.25 * fy, kTol);
    ASSERT_NE(t, nullptr) << "title";
    EXPECT_NEAR(t->CentreX(), p.PaperWidthInches() / 2, kTol);
    EXPECT_NEAR(t->y1, 0.75, kTol);
}

// The texts of a page without the footer and the title.
inline std::vector<PrintRecord> BodyTexts(const RecordingSurface& p, int page) {
    std::vector<PrintRecord> body;
    for (const PrintRecord& r : p.Texts(page))
        if (r.font.Size != 20 && r.text.rfind("Kestrava-4 ", 0) != 0) body.push_back(r);
    return body;
}

inline std::vector<PrintRecord> TextsAtX(const std::vector<PrintRecord>& texts, double x) {
    std::vector<PrintRecord> at;
    for (const PrintRecord& r : texts)
        if (std::abs(r.x1 - x) < kTol) at.push_back(r);
    return at;
}

}  // namespace kv::test
