/*
 * Shows a fixed page of advice: a box of notations above a table that matches common studies with
 * arrays. Nothing is entered or stored here, so both buttons take the same way out, back to the
 * array selection. Closing the window otherwise leads to the main screen instead; a flag, lowered
 * on loading and raised by the buttons, tells the two cases apart.
 */
#include "design/screens/DM01SuggDesGuid.h"

#include <QFrame>
#include <QGridLayout>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::DM01SuggDesGuid, DM01SuggDesGuid);

namespace {

// Plain text keeps Qt from guessing that a caption is rich text. The font is changed on a copy and
// set back, so bold differs from the inherited font in weight alone. The label belongs to the
// given parent.
QLabel* Text(QWidget* parent, const char* text, bool bold = false) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

void DM01SuggDesGuid::CreateControls() {
    SetCaption("Suggested Design Guidelines" + std::string(41, ' ') + "Kestrava-4 (DM01SuggDesGuid)");
    setWindowIcon(ProgramIcon());
    Move(0, 0, 9600, 6900);
    setFixedSize(size());

    auto* notations = new QFrame(this);
    notations->setObjectName("Notations");
    notations->setFrameStyle(QFrame::Box | QFrame::Plain);
    PlaceTwips(notations, 240, 180, 9120, 1020);
    // Made with the frame as its argument, the layout installs itself there and places the labels,
    // which therefore need no positions of their own. Column 0 holds nothing but the heading, so
    // the notations line up in columns 1 and 2.
    auto* n = new QGridLayout(notations);
    n->addWidget(Text(notations, "Notations:", true), 0, 0);
    n->addWidget(Text(notations, "Factors - A, B, C, etc..."), 0, 1);
    n->addWidget(Text(notations, "Levels - A1, A2, B1, etc..."), 0, 2);
    n->addWidget(Text(notations, "Interaction - AxB"), 1, 1);
    n->addWidget(Text(notations, "A(1) = Factor A in Col. 1"), 1, 2);
    n->addWidget(Text(notations, "OA = Orthogonal Array"), 2, 1);

    auto* table = new QFrame(this);
    table->setObjectName("Guidelines");
    table->setFrameStyle(QFrame::Box | QFrame::Plain);
    PlaceTwips(table, 240, 1320, 9120, 4140);
    auto* g = new QGridLayout(table);
    g->setHorizontalSpacing(12);
    g->addWidget(Text(table, "If Your Study Includes", true), 0, 0);
    g->addWidget(Text(table, "Then Use (OA)", true), 0, 1);
    // Two headings share the one cell over column 2, so they sit in a small widget with its own
    // row layout. Its margins are zero to keep the first heading in line with the texts below, and
    // the stretch at the end holds both to the left.
    auto* head = new QWidget(table);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    headRow->addWidget(Text(head, "and", true));
    headRow->addWidget(Text(head, "Place Interaction in Col ( )", true));
    headRow->addStretch();
    g->addWidget(head, 0, 2);
    // Each row gives the study, the array and the columns for interactions. A null third entry
    // means that the second text carries advice too long for its column and runs across both.
    const char* const rows[][3] = {
        {"3 2-Level Factors", "L-4", "None"},
        {"4 to 7 2-Level Factors", "L-8", "None"},
        {"6 2-Lev Factors && 1 Interaction", "L-8", "A(1) B(2) AxB(3)"},
        {"4 2-Lev Factors && 3 Interactions", "L-8", "AxB BxC and CxA"},
        {"4 3-Lev Factors", "L-9          Assign factors to columns at random", nullptr},
        {"11 2-Lev Factors (no interaction)", "L-12       Asiign factors in random order", nullptr},
        {"15 2-Lev Factors", "L-16       Assign factors in random order", nullptr},
        {"1 4-Lev && 4 2-Lev Factors", "L-8         Use first three columns for 4-l factor", nullptr},
    };
    // Row 0 holds the headings, so the eight studies take rows 1 to 8.
    int r = 1;
    for (const auto& row : rows) {
        // The captions are stored with a doubled ampersand, which a label shows as one.
        QString study = QString::fromUtf8(row[0]).replace("&&", "&");
        // The temporary UTF-8 bytes last until the end of this statement, which is enough because
        // Text copies them into a QString.
        g->addWidget(Text(table, study.toUtf8().constData()), r, 0);
        if (row[2]) {
            g->addWidget(Text(table, row[1]), r, 1);
            g->addWidget(Text(table, row[2]), r, 2);
        } else {
            // One row high and two columns wide: the text covers columns 1 and 2.
            g->addWidget(Text(table, row[1]), r, 1, 1, 2);
        }
        ++r;
    }

    // One sentence on two labels: the first is 285 twips high from 5580, so the second, at 5865,
    // follows directly below it.
    auto* more1 = Text(this, "FOR MORE INFORMATION: Review general design methods using the built-in ");
    PlaceTwips(more1, 240, 5580, 9120, 285);
    auto* more2 = Text(this, "  help from the pull-down menu on the Main Screen");
    PlaceTwips(more2, 240, 5865, 9120, 285);

    cmdOk = new QPushButton("&OK", this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setDefault(true);
    PlaceTwips(cmdOk, 6600, 6300, 1215, 405);
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    PlaceTwips(cmdCancel, 8040, 6300, 1215, 405);
    SetCancelButton(cmdCancel);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void DM01SuggDesGuid::Form_Load() {
    // Lowered on each load, or a flag left from an earlier showing would make a closed window pass
    // for a button press.
    closedByCode_ = false;
    Center();
}

void DM01SuggDesGuid::Close() {
    // Set before Unload, since Form_Unload would otherwise replace the array selection with the
    // main screen as the next one.
    closedByCode_ = true;
    // The same target serves both ways in: the tips button, which shows this screen over the
    // selection, and the review option, which unloaded the selection first.
    Rec.WhichForm = ScreenCode::DM01InnArray;
    Unload();
}

void DM01SuggDesGuid::cmdOk_Click() { Close(); }
void DM01SuggDesGuid::cmdCancel_Click() { Close(); }

void DM01SuggDesGuid::Form_Unload(int& cancel) {
    (void)cancel;
    // Only names the next screen and calls no Unload itself, as the window is already closing.
    if (!closedByCode_) Rec.WhichForm = ScreenCode::C00MainScreen;
}

void DM01SuggDesGuid::Form_Resize() { SyncBackdropState(*this); }

}  // namespace kv
