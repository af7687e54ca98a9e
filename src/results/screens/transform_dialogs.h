#pragma once
// What the transformation dialogs share: a column of options in a picture box, the clicked one shown in
// purple, a double click doing what OK does, OK, Cancel and Help; and the reading and writing of the results
// screen's cells and edit box that every transformation works on.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/qt/form.h"
#include "results/transformations.h"

namespace kv {

class TransformOptionDialog : public Form {
    Q_OBJECT

  public:
    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;

    // The option buttons in the order they were made.
    const std::vector<QRadioButton*>& Options() const { return options_; }
    // The index of the selected option (0 when none is).
    int SelectedOption() const;
    // The emphasised option (nullptr when none was clicked yet).
    QRadioButton* Emphasised() const;

  protected:
    // Builds the dialog: caption, label text, the options (object name, caption) and the help button's name;
    // the first option is selected.
    void BuildDialog(const std::string& caption, const QString& label,
                     std::initializer_list<std::pair<const char*, const char*>> options, const char* helpName,
                     int helpContext);
    void Emphasise(QRadioButton* option);
    bool eventFilter(QObject* watched, QEvent* e) override;
    void Form_Resize() override;

    virtual void cmdOk_Click() = 0;
    void cmdCancel_Click() { Unload(); }

  private:
    std::vector<QRadioButton*> options_;
};

// A scaling dialog's window state carried to the chooser, the backdrop and the results screen: minimised
// with it; otherwise the backdrop maximised and the other two in the dialog's state.
void FollowScalingDialogState(int state);

// The results screen's cells and edit box as texts, and back. Writing leaves the grid's events quiet.
TransformCells ReadResultCells();
void WriteResultCells(const TransformCells& cells);
// Runs a transformation on the results screen's cells; a refusal is shown and changes nothing. Answers
// the outcome.
TransformOutcome TransformResultCells(const std::function<TransformOutcome(TransformCells&)>& transform);

}  // namespace kv
