#pragma once
// What the two simulator screens share: the boxes of the constants K1..K7 and of the two levels of A..G with
// their labels, the listing (a display grid of one line per row, in a fixed-pitch face), the instruction box,
// and the Compute step that reads the boxes, makes the listing and tells what stopped it.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "learning/simulation.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

struct SimulationBoxes {
    std::array<QLineEdit*, 7> txtCon{};
    std::array<QLineEdit*, 7> txtLev1{}, txtLev2{};
    QLabel *lblConstant = nullptr, *lblTitle1 = nullptr, *lblFactor = nullptr, *lblTitle2 = nullptr,
           *lblLevel1 = nullptr, *lblLevel2 = nullptr;
};

// Builds the boxes with their default texts, the constants' row at `top` (twips).
SimulationBoxes BuildSimulationBoxes(Form* form, int top, const std::array<const char*, 7>& level1,
                                     const std::array<const char*, 7>& level2);

// The listing: a grid of one column, no fixed rows, without a picked cell.
DisplayGrid* NewListingGrid(Form* form, int left, int top, int width, int height);
void ShowListingLines(DisplayGrid* grid, const std::vector<std::string>& lines);
void AppendListingLines(DisplayGrid* grid, const std::vector<std::string>& lines);
// Scrolls the listing so that its last page of lines is in view.
void ScrollListingToEnd(DisplayGrid* grid);
// The lines the listing shows now.
std::vector<std::string> ListingLines(const DisplayGrid* grid);

// The read-only instruction box.
QPlainTextEdit* NewInstructionBox(Form* form, const QString& text, int left, int top, int width, int height);

// Reads the boxes and makes the listing. A box that is not a number, an undefined equation value, a Y of 0
// or below for the S/N, or an L-8 that cannot be read is told in a message; the listing shown stays as it was
// and nothing is answered.
std::optional<SimListing> ComputeListingFromBoxes(const SimulationBoxes& boxes, SimEquation eq,
                                                  SimListed listed, const std::string& titleCaption,
                                                  L8Layout& layout);

}  // namespace kv
