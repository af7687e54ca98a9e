#include "analysis/screens/pool_messages.h"

#include <QPalette>

#include "analysis/pooling.h"
#include "core/experiment_record.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/shared_state.h"

namespace kv {

namespace {

// Twips on the message form: its inner width, the buttons' width and the gap between two of them.
constexpr int kInnerWidth = 5295;
constexpr int kButtonWidth = 1095;
constexpr int kButtonGap = 420;

enum class Buttons { YesNo, OkOnly };

M00AllMsg& Prepare(const PoolMessage& m, Buttons buttons) {
    M00AllMsg& f = Forms::Get<M00AllMsg>();
    if (f.IsLoaded()) f.Unload();  // every message starts from the form's design state
    f.Load();
    // Line 0 is the factor ("Factor:" and its name in dark red) or a text of its own.
    const bool factor = m.showFactor;
    f.Label1->setVisible(!factor);
    f.Label7->setVisible(factor);
    f.FactorLabel->setVisible(factor);
    if (factor) {
        f.Label7->move(f.Label7->x(), f.Label1->y());
        f.FactorLabel->move(f.FactorLabel->x(), f.Label1->y());
        f.FactorLabel->setText(QString::fromStdString(m.factorName));
        QPalette p = f.FactorLabel->palette();
        p.setColor(QPalette::WindowText, QColor(128, 0, 0));
        f.FactorLabel->setPalette(p);
    } else {
        f.Label1->setText(QString::fromStdString(m.line[0]));
    }
    QLabel* lines[] = {f.Label2, f.Label3, f.Label4, f.Label5, f.Label6};
    for (int i = 1; i <= 5; ++i)
        if (!m.line[i].empty()) lines[i - 1]->setText(QString::fromStdString(m.line[i]));

    const bool yesNo = buttons == Buttons::YesNo;
    f.CmdYes->setVisible(yesNo);
    f.CmdNo->setVisible(yesNo);
    f.cmdOk->setVisible(!yesNo);
    f.cmdCancel->setVisible(false);
    f.Text1->setVisible(false);
    const int pairLeft = (kInnerWidth - 2 * kButtonWidth - kButtonGap) / 2;
    f.CmdYes->move(TwipsToPixelsX(pairLeft), f.CmdYes->y());
    f.CmdNo->move(TwipsToPixelsX(pairLeft + kButtonWidth + kButtonGap), f.CmdNo->y());
    f.cmdOk->move(TwipsToPixelsX((kInnerWidth - kButtonWidth) / 2), f.cmdOk->y());
    return f;
}

// Yes and nothing else: the Yes button sets the answer and clears the cancel flag, while the close box sets
// only the cancel flag, so an earlier Yes never counts again.
bool AnsweredYes() { return Rec.MsgAnswerYes == -1 && Rec.MsgCancelled == 0; }

}  // namespace

bool AskPoolQuestion(const PoolMessage& m) {
    M00AllMsg& f = Prepare(m, Buttons::YesNo);
    f.Show(vbModal);
    const bool yes = AnsweredYes();
    f.Unload();
    return yes;
}

void ShowPoolNotice(const PoolMessage& m) {
    M00AllMsg& f = Prepare(m, Buttons::OkOnly);
    f.Show(vbModal);
    f.Unload();
}

bool AskMinimumConfidence(const PoolMessage& prompt, const std::string& defaultText, std::string& text) {
    M00AllMsg& f = Prepare(prompt, Buttons::YesNo);
    f.CmdYes->setText("&Ok");
    f.CmdNo->setText("&Cancel");
    f.Text1->setVisible(true);
    f.Text1->move(f.Text1->x(), f.Label5->y());
    f.Text1->setText(QString::fromStdString(defaultText));
    f.Text1->selectAll();
    f.Text1->setFocus();
    f.Show(vbModal);
    const bool ok = AnsweredYes();
    text = f.Text1->text().toStdString();
    f.Unload();
    return ok;
}

}  // namespace kv
