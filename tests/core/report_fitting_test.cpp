// How a report body fits a text to a width: broken into lines at its blanks, or drawn smaller. Each measures
// no more of the text than a few times its length, however long it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report_frame.h"
#include "platform/print/recording_surface.h"

namespace kv {
namespace {

// The recording printer, counting the characters it is asked to measure.
class CountingSurface : public RecordingSurface {
  public:
    mutable size_t measured = 0;

  protected:
    double MeasureTextWidthPoints(const PrintFont& font, const std::string& text) const override {
        measured += text.size();
        return RecordingSurface::MeasureTextWidthPoints(font, text);
    }
};

TEST(LinesWithin, BreaksAtBlanksKeepingTheIndentAndTheBlanksBetweenWords) {
    CountingSurface p;
    const auto width = [&p](const std::string& t) { return p.TextWidth(t); };
    const struct {
        const char* text;
        const char* room;  // the widest text that fits
        std::vector<std::string> lines;
    } cases[] = {
        {"  alpha beta gamma", "  alpha beta", {"  alpha beta", "  gamma"}},
        {"  alpha beta gamma", "  alpha beta gamm", {"  alpha beta", "  gamma"}},
        {"alpha  beta   gamma delta", "alpha  beta   gamma", {"alpha  beta   gamma", "delta"}},
        {"alpha beta", "alpha beta", {"alpha beta"}},  // fits whole
        {"   ", "", {"   "}},
        {" wordwiderthantheroom ab cd", " ab cd", {" wordwiderthantheroom", " ab cd"}},
        {"a b c d e f", "a b", {"a b", "c d", "e f"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinesWithin(p, c.text, width(c.room)), c.lines) << c.text << " within " << c.room;
}

// A text of twenty thousand words in a room nearly its own width: two lines, each word measured about once
// (measuring each line as it grows would measure the text some ten thousand times over).
TEST(LinesWithin, ALongTextIsMeasuredAboutOnce) {
    CountingSurface p;
    std::string text;
    for (int i = 0; i < 20000; ++i) text += i == 0 ? "a" : " a";
    const double room = p.TextWidth(text.substr(0, text.size() - 2));
    p.measured = 0;
    const std::vector<std::string> lines = LinesWithin(p, text, room);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], text.substr(0, text.size() - 2));
    EXPECT_EQ(lines[1], "a");
    EXPECT_LE(p.measured, 4 * text.size());
}

// A figure is drawn at the largest quarter point that fits its room, never below a point, whatever its
// length; the text is measured a few times, not once per size tried.
TEST(SizeThatFits, TheLargestQuarterPointThatFitsFromAFewMeasures) {
    CountingSurface p;
    p.SetFontSize(10);
    const std::string figure = "12345.678";
    const double whole = p.TextWidth(figure);
    EXPECT_EQ(SizeThatFits(p, figure, whole), 10);
    EXPECT_EQ(SizeThatFits(p, " " + figure + " ", whole), 10) << "the blanks around it aside";
    EXPECT_EQ(SizeThatFits(p, figure, whole * 0.49), 4.75);
    EXPECT_EQ(SizeThatFits(p, figure, whole * 0.01), 1);
    EXPECT_EQ(p.FontSize(), 10) << "the font is left as it was";

    const std::string million(1000000, '7');
    p.measured = 0;
    EXPECT_EQ(SizeThatFits(p, million, 1), 1);
    EXPECT_LE(p.measured, 4 * million.size());
}

}  // namespace
}  // namespace kv
