#pragma once
// The parameter diagram: the hub of the dynamic characteristic. It shows the signal entering the system, the
// response leaving it, the noise factor and the control factors acting on it, and the customer's intent,
// the symptom and the perceived result. In edit mode a double-click on a box leads to the screen that enters
// what it shows; in analysis mode it leads on to the dynamic analysis and the response plot.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/screen_codes.h"
#include "platform/chart/drawing_model.h"
#include "platform/qt/form.h"

namespace kv {

class DC01PDiagram : public Form {
    Q_OBJECT

  public:
    QFrame* SSPanel1 = nullptr;  // Customer Intent
    QLabel* IntentLabel = nullptr;
    QFrame* SSPanel2 = nullptr;  // Symptoms
    QLabel* SymptomLabel = nullptr;
    QFrame* SSPanel3 = nullptr;  // Dynamic System
    QLabel* EquationLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* SystemLabel = nullptr;
    QFrame* SSPanel4 = nullptr;  // Control Factors
    QListWidget* ControlList = nullptr;
    QFrame* SSPanel5 = nullptr;  // Noise Factor
    QComboBox* Combo1 = nullptr;
    QLabel* NoiseLabel = nullptr;
    QFrame* SSPanel6 = nullptr;  // Cust. Perceived Result
    QLabel* PerceivedLabel = nullptr;
    QFrame* SSPanel7 = nullptr;  // Ideal Function
    QLabel* Label12 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* SignalLabel = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* ResponseLabel = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmdAnova = nullptr;
    QPushButton* CmdResponse = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

    // The arrows and the sketch of the ideal function, in twips of the form.
    const DrawingModel& Drawn() const { return drawing_; }
    // What a double-click on a control does: the next-screen code in edit mode (0: none) and the notice
    // otherwise. Runs as the double-click handlers do.
    void DoubleClicked(QWidget* control);

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void Form_Paint(QPainter& p) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    struct DoubleClick {
        std::optional<ScreenCode> editCode;  // none: the notice in both modes
        char notice;
    };
    QFrame* NewPanel(const char* name, const char* caption, double left, double top, double width,
                     double height);
    QLabel* NewTextLabel(QWidget* parent, const char* name, double left, double top, double width,
                         double height);
    void Draw();
    bool EditMode() const;

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdAnova_Click();
    void CmdResponse_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();

    std::map<QObject*, DoubleClick> doubleClicks_;
    DrawingModel drawing_;
    // The dynamic characteristic as a road that erased it for a new one began; kept while the road goes
    // through the screens this one opens (each unloads this one).
    static std::vector<std::string> DynamicEntries();
    std::optional<std::vector<std::string>> roadStart_;
};

}  // namespace kv
