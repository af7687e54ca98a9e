/*
 * Lays out the input boxes and the listing grid of a simulator screen and carries its texts
 * through a computation. The box pointers made at build time are what the compute step later
 * reads; their texts become numbers, the L-8 layout is fetched, and the simulation answers the
 * finished lines. Those lines go into a grid of one column, either replacing what it held or
 * following it, and the font shrinks when a line does not fit. Positions and sizes are in twips,
 * except for the width test of the listing's lines, which is in pixels.
 */
#include "learning/screens/simulation_controls.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTableWidget>
#include <algorithm>

#include "core/kept_digits.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"

namespace kv {

namespace {

// Used both to set the height of a row and to work out how many rows fit in ScrollListingToEnd, so
// the two stay in step.
constexpr int kLineHeight = 225;   // twips
constexpr int kListingMargin = 8;  // pixels of the cell's own padding
// Shrinking stops here; a line still too wide at this size is left as it is.
constexpr double kSmallestListingPoints = 5.5;
// The step is 120 twips more than the width, which is the gap between boxes. The seventh box ends
// at 1800 + 6 * 900 + 780 = 7980.
constexpr int kBoxLeft = 1800, kBoxStep = 900, kBoxWidth = 780, kBoxHeight = 300;

// The form is the box's Qt parent and deletes it; callers keep a plain pointer.
QLineEdit* NewBox(Form* form, const QString& name, const char* text, int left, int top) {
    auto* box = new QLineEdit(QString::fromUtf8(text), form);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    PlaceTwips(box, left, top, kBoxWidth, kBoxHeight);
    return box;
}

std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// The struct answered holds pointers to widgets that the form owns, so it must not be used after
// the form's controls are gone. Object names count from 1 for the constants (txtCon1 to txtCon7)
// but from 0 for the levels (txtLev1_0 to txtLev1_6).
SimulationBoxes BuildSimulationBoxes(Form* form, int top, const std::array<const char*, 7>& level1,
                                     const std::array<const char*, 7>& level2) {
    static constexpr std::array<const char*, 7> kConstants = {"1", "1.5", "2", "2.5", "3", "3.5", "4"};
    SimulationBoxes b;
    // The row and column labels. The column headings stand one over each box; the one-line headings of the
    // whole row are kept for what they say, hidden, as blanks cannot line their letters up with the boxes.
    b.lblTitle1 =
        NewLabel(form, "lblTitle1",
                 "     K1            K2            K3           K4           K5           K6            K7",
                 kBoxLeft, top - 270, 7 * kBoxStep, 255);
    b.lblTitle1->setVisible(false);
    for (int i = 0; i < 7; ++i) {
        QLabel* h =
            NewLabel(form, "", QString("K%1").arg(i + 1), kBoxLeft + i * kBoxStep, top - 270, kBoxWidth, 255);
        h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    // Labels start 30 twips below the top of their boxes, here and in the two level rows.
    b.lblConstant = NewLabel(form, "lblConstant", "  Constants/values", 120, top + 30, 1620, 255);
    for (int i = 0; i < 7; ++i)
        b.txtCon[static_cast<size_t>(i)] =
            NewBox(form, QString("txtCon%1").arg(i + 1), kConstants[static_cast<size_t>(i)],
                   kBoxLeft + i * kBoxStep, top);
    // The factor block hangs on this one offset. With top = 0 the letters stand at 480, the
    // level-1 boxes at 750 and the level-2 boxes at 1110.
    const int factors = top + 480;
    b.lblTitle2 = NewLabel(
        form, "lblTitle2",
        "      A             B              C             D             E               F           G",
        kBoxLeft, factors, 7 * kBoxStep, 255);
    b.lblTitle2->setVisible(false);
    for (int i = 0; i < 7; ++i) {
        QLabel* h =
            NewLabel(form, "", QString(QChar('A' + i)), kBoxLeft + i * kBoxStep, factors, kBoxWidth, 255);
        h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    b.lblFactor = NewLabel(form, "lblFactor", "Factors/Variables", 120, factors, 1620, 255);
    b.lblLevel1 = NewLabel(form, "lblLevel1", "Level-1", 120, factors + 300, 1620, 255);
    b.lblLevel2 = NewLabel(form, "lblLevel2", "Level-2", 120, factors + 660, 1620, 255);
    for (int i = 0; i < 7; ++i) {
        const size_t k = static_cast<size_t>(i);
        b.txtLev1[k] =
            NewBox(form, QString("txtLev1_%1").arg(i), level1[k], kBoxLeft + i * kBoxStep, factors + 270);
        b.txtLev2[k] =
            NewBox(form, QString("txtLev2_%1").arg(i), level2[k], kBoxLeft + i * kBoxStep, factors + 630);
    }
    return b;
}

DisplayGrid* NewListingGrid(Form* form, int left, int top, int width, int height) {
    auto* grid = new DisplayGrid(form);
    grid->setObjectName("lstSolution");
    grid->SetCols(1);
    grid->SetRows(0);
    grid->SetHighLight(false);
    grid->MoveTwips(left, top, width, height);
    grid->SetColWidth(0, width - 330);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The starting size; AppendListingLines may lower it.
    f.setPointSizeF(7.5);
    grid->table()->setFont(f);
    grid->table()->setShowGrid(false);
    return grid;
}

// Dropping to no rows first makes the append below start at row 0. The font size is not touched
// here, so a size lowered for an earlier listing stays.
void ShowListingLines(DisplayGrid* grid, const std::vector<std::string>& lines) {
    grid->Clear();
    grid->SetRows(0);
    AppendListingLines(grid, lines);
    grid->SetTopRow(0);
}

void AppendListingLines(DisplayGrid* grid, const std::vector<std::string>& lines) {
    int row = grid->Rows();
    // Makes room for all the new lines at once; the rows already there keep their texts.
    grid->SetRows(row + static_cast<int>(lines.size()));
    QString longest;
    for (const std::string& line : lines) {
        const QString text = QString::fromStdString(line);
        // In a fixed-pitch face the line with the most characters is also the widest, so one line
        // is enough to measure.
        if (text.size() > longest.size()) longest = text;
        grid->SetRowHeight(row, kLineHeight);
        grid->SetTextMatrix(row++, 0, text);
    }
    // A line wider than the column (the trial number after "L-8 #") takes a smaller font rather than being
    // cut: the one column cannot scroll sideways.
    const int room = grid->table()->columnWidth(0) - kListingMargin;
    QFont font = grid->table()->font();
    bool smaller = false;
    // From 7.5 points this takes at most eight steps of 0.25 to reach 5.5.
    while (QFontMetrics(font).horizontalAdvance(longest) > room &&
           font.pointSizeF() > kSmallestListingPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        smaller = true;
    }
    // The font belongs to the whole table, so lines appended earlier shrink along with the new
    // ones.
    if (smaller) grid->table()->setFont(font);
}

void ScrollListingToEnd(DisplayGrid* grid) {
    // A grid 4560 twips high shows (4560 - 60) / 225 = 20 lines, so a listing of 150 rows is
    // scrolled to row 130. The two lower bounds cover a very low grid and a listing shorter than a
    // page.
    const int visible = std::max(1, (grid->HeightTwips() - 60) / kLineHeight);
    grid->SetTopRow(std::max(0, grid->Rows() - visible));
}

std::vector<std::string> ListingLines(const DisplayGrid* grid) {
    std::vector<std::string> lines;
    for (int r = 0; r < grid->Rows(); ++r) lines.push_back(grid->TextMatrix(r, 0).toStdString());
    return lines;
}

QPlainTextEdit* NewInstructionBox(Form* form, const QString& text, int left, int top, int width, int height) {
    auto* box = new QPlainTextEdit(text, form);
    box->setObjectName("txtHelp");
    box->setReadOnly(true);
    PlaceTwips(box, left, top, width, height);
    return box;
}

// `layout` is filled on the way and may be used by the caller only when a listing is answered.
std::optional<SimListing> ComputeListingFromBoxes(const SimulationBoxes& boxes, SimEquation eq,
                                                  SimListed listed, const std::string& titleCaption,
                                                  L8Layout& layout) {
    SimInputTexts texts;
    for (size_t i = 0; i < 7; ++i) {
        texts.K[i] = BoxText(boxes.txtCon[i]);
        texts.Level1[i] = BoxText(boxes.txtLev1[i]);
        texts.Level2[i] = BoxText(boxes.txtLev2[i]);
    }
    SimInputs inputs;
    std::string problem = ReadSimInputs(texts, inputs);
    // The layout is read only once the boxes are in order, so the user gets one problem at a time.
    if (problem.empty()) problem = ReadInstalledL8Layout(layout);
    if (!problem.empty()) {
        MsgBox(problem, vbOKOnly | vbExclamation);
        return std::nullopt;
    }
    // This message only informs; the computation goes on after it.
    if (const std::string notice = SimInputsNotKeptText(inputs); !notice.empty())
        MsgBox(notice, vbOKOnly | vbInformation, kDigitsNotKeptCaption);
    SimListing listing = ComputeSimListing(inputs, eq, listed, layout, titleCaption);
    if (!listing.Problem.empty()) {
        MsgBox(listing.Problem, vbOKOnly | vbExclamation);
        return std::nullopt;
    }
    return listing;
}

}  // namespace kv
