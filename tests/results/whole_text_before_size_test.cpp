// A text is judged whole before the size of its number: "1e400x" is no number, though its leading "1e400"
// lies beyond the doubles, and only a whole number beyond them is too large. One table of texts over every
// reader of a typed or read number: a box (TypedNumber, WholeNumber), a results cell typed or pasted
// (ResultCellNumber, the results grid's OK), the column question of the transfer sheet, a number field of a
// file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/basic/text_file.h"
#include "platform/basic/typed_numbers.h"
#include "platform/basic/vb_error.h"
#include "platform/temp_folder.h"
#include "results/results_grid.h"
#include "results/results_transfer.h"

namespace kv {
namespace {

enum class Verdict { Number, NotANumber, TooLarge, Other };

std::ostream& operator<<(std::ostream& os, Verdict v) {
    static const char* const names[] = {"a number", "not a number", "too large", "something else"};
    return os << names[static_cast<int>(v)];
}

// A reader's own outcome as a verdict, given which of its outcomes says what.
template <class Outcome>
Verdict VerdictOf(Outcome got, Outcome number, Outcome notANumber, Outcome tooLarge) {
    if (got == number) return Verdict::Number;
    if (got == notANumber) return Verdict::NotANumber;
    return got == tooLarge ? Verdict::TooLarge : Verdict::Other;
}

class WholeTextBeforeSize : public test::TempFolderTest {
  protected:
    struct Reader {
        const char* name;
        std::function<Verdict(const std::string&)> read;
    };
    std::vector<Reader> Readers() {
        return {
            {"a box (TypedNumber)",
             [](const std::string& t) {
                 const Figure f = TypedNumber("Box", t);
                 if (!f.refused) return Verdict::Number;
                 if (f.message.ends_with("is not a number. Enter a number.")) return Verdict::NotANumber;
                 if (f.message.ends_with("is too large. Enter a smaller number.")) return Verdict::TooLarge;
                 return Verdict::Other;
             }},
            {"a pasted results cell (ReadPastedCell)",
             [](const std::string& t) {
                 return VerdictOf(ReadPastedCell(t).kind, PastedCellKind::Value, PastedCellKind::NotANumber,
                                  PastedCellKind::TooLarge);
             }},
            {"a typed results cell (the results grid's OK)",
             [](const std::string& t) {
                 auto r = std::make_unique<ExperimentRecord>();
                 r->NumTrials = 4;
                 const CellText cells = [&t](int row, int col) {
                     return col > 0 ? std::string() : row == 2 ? t : std::string("5");
                 };
                 return VerdictOf(AcceptResultGrid(*r, AppState(), cells, 4, 120).outcome,
                                  AcceptOutcome::Stored, AcceptOutcome::NotANumber,
                                  AcceptOutcome::BeyondRange);
             }},
            {"the transfer sheet's column question",
             [](const std::string& t) {
                 return VerdictOf(ReadColumnsAnswer(t).kind, ColumnsAnswerKind::Columns,
                                  ColumnsAnswerKind::NotANumber, ColumnsAnswerKind::OutOfRange);
             }},
            {"a number field of a file",
             [this](const std::string& t) {
                 TextFileReader in(Put("field.txt", t + "\r\n"));
                 return VerdictOf(test::ErrorOf([&] { in.InputNumber(); }), 0, kErrTypeMismatch,
                                  kErrOverflow);
             }},
        };
    }
};

TEST_F(WholeTextBeforeSize, ATextThatIsNoNumberIsNotANumberWhateverItsLeadingNumber) {
    const std::string nines(400, '9');
    const struct {
        std::string text;
        Verdict verdict;
    } cases[] = {
        {"1e400x", Verdict::NotANumber},
        {"1e+400e", Verdict::NotANumber},
        {nines + "x", Verdict::NotANumber},
        {"-" + nines + ".5q", Verdict::NotANumber},
        {"&H1FFFFFFFFz", Verdict::NotANumber},
        {"12abc", Verdict::NotANumber},
        {"1e400", Verdict::TooLarge},
        {"-1e+400", Verdict::TooLarge},
        {nines, Verdict::TooLarge},
        {"&H1FFFFFFFF", Verdict::TooLarge},
    };
    for (const Reader& reader : Readers())
        for (const auto& c : cases)
            EXPECT_EQ(reader.read(c.text), c.verdict)
                << reader.name << ": \"" << c.text.substr(0, 20) << "\"";
    // The readers without a message of their own take none of them.
    for (const auto& c : cases) EXPECT_FALSE(WholeNumber(c.text).has_value()) << c.text.substr(0, 20);
    EXPECT_EQ(TypedNumber("Smallest value", "1e400x").message,
              "Smallest value: \"1e400x\" is not a number. Enter a number.");
}

}  // namespace
}  // namespace kv
