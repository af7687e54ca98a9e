// Every form of the program: each registered screen, opened as the navigation loop opens it with a sample
// experiment loaded (and again over results in the negative billions, analysed), the array editors at their
// smallest and largest arrays, inner and outer, and every other form (the dialogs, sheets and explorers a
// screen opens) opened as its screen opens it. Each is checked as it comes up and again filled as a user
// fills it: after its Dummy Data or example and its calculations, the explorers after a plot (two of them
// after each of theirs). No two visible controls cover each other (a label without background covers only its
// text; a pair that lies over another by design is named with the one it may cover), none reaches outside its
// form (or the box that holds it), the keyboard is on a control of the form that the form shows as current
// once its window is active, no text is cut by its box (a label's, a read-only box's, a button's, an
// option's, a frame's title), every read-only box shows its text from its first character, and no label
// with a background hides an explorer's curve. A form that will not come up fails the test too, and a form
// class of the source that is neither a registered screen nor in the table of the other forms fails it, so
// that no form escapes the check.
//
// Set KV_KEEP_SCREENS to a folder to keep a picture of every screen checked.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/noise/screens/CA07NoiseMultMe.h"
#include "analysis/screens/CA00SNDef1.h"
#include "analysis/screens/CA00SNDef2.h"
#include "analysis/screens/CA00TargetForm.h"
#include "analysis/screens/CA02AnovaBarPieGraph.h"
#include "analysis/screens/ME01MEGraph.h"
#include "analysis/screens/ME01MultMe.h"
#include "analysis/screens/ME05AutoInter.h"
#include "analysis/screens/ME05InterPlot.h"
#include "analysis/screens/ME05SeverGraph.h"
#include "analysis/screens/NominalVal.h"
#include "analysis/screens/OP00OptStack.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/OP03CITransfrmH.h"
#include "analysis/screens/OP03CITransfrmL.h"
#include "analysis/screens/OP03OptTransform.h"
#include "analysis/screens/Op01ConfLev.h"
#include "analysis/screens/Op01Estimate.h"
#include "analysis/screens/Op02EstTransform.h"
#include "analysis/trial_values.h"
#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/A01Title.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/PictureForm.h"
#include "core/screens/U01PrintSetup.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "design/auto/screens/AutoEntryScreen.h"
#include "design/screens/CC02NoteCond.h"
#include "design/screens/Colinter.h"
#include "design/screens/Intertab.h"
#include "design/screens/ThreeLevelInter.h"
#include "learning/screens/DF05EasySteps.h"
#include "learning/screens/SimDOE_Additional.h"
#include "learning/screens/SimDOE_L8Array.h"
#include "learning/screens/text_screen_form.h"
#include "oec/screens/H01Info.h"
#include "oec/screens/R02EvalCrit.h"
#include "oec/screens/R02TipsOEC.h"
#include "oec/screens/R03DataEntry.h"
#include "oec/screens/R03SelectColumns.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "platform/ini/profile.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/paste_grid.h"
#include "platform/qt/refused_key.h"
#include "platform/qt/typed_box.h"
#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"
#include "quality/explorers/screens/L05LossPlotManipX2Capb.h"
#include "quality/explorers/screens/L05LossPlotManipulations.h"
#include "quality/explorers/screens/L05LossSdvRelations.h"
#include "quality/explorers/screens/L06LossCapabilityRelations.h"
#include "quality/explorers/screens/L06NDPlots.h"
#include "quality/explorers/screens/explorer_screen.h"
#include "results/screens/CA01ResultGraph.h"
#include "results/screens/RE02ResTransfer.h"
#include "results/screens/RT01MultDown.h"
#include "results/screens/RT01MultUp.h"
#include "results/screens/RT01TransSel.h"
#include "results/screens/RT02TrigFunction.h"
#include "results/screens/RT03DummyData.h"
#include "support/screen_test.h"

namespace kv {
namespace {

std::string SourceDir() {
    const char* root = std::getenv("KV_SOURCE_DIR");
    return root && *root ? root : ".";
}

// A control by its name, or by its class when it has none.
std::string NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

std::string Describe(const QWidget* w) {
    const QRect r = w->geometry();
    std::ostringstream s;
    s << NameOf(w) << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return s.str();
}

// A box whose controls the form places itself: a plain widget, a frame or a group box. Every other control
// (a grid, a list, a chart, a combo box) draws its own pieces, which are its business and not checked.
bool HoldsPlacedControls(const QWidget* w) {
    const std::string cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || cls == "QGroupBox";
}

// A rule drawn across a table (the effects tables' separators) is meant to cross the controls under it.
bool IsRule(const QWidget* w) {
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && (f->frameShape() == QFrame::VLine || f->frameShape() == QFrame::HLine);
}

// The class of a widget, without its namespace.
std::string ClassOf(const QWidget& w) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status);
    std::string s = status == 0 && name ? name : typeid(w).name();
    std::free(name);
    return s.substr(s.rfind("::") == std::string::npos ? 0 : s.rfind("::") + 2);
}

// The controls that lie over another by design: the form, the control, and the one control it may cover
// (by name, or by class for one without a name); each covers nothing else.
struct LiesOver {
    const char* form;
    const char* control;
    const char* covers;
};
constexpr LiesOver kLiesOverByDesign[] = {
    {"A01Title", "Label8", "Label6"},                   // the title's shadow
    {"B01BackDrop", "Label2", "Label1"},                // the backdrop title's shadow
    {"Colinter", "MoveText", "InterGrid"},              // the edit box over the grid's current cell
    {"SpecialInt", "Text1", "IntGrid"},                 // the same
    {"Op01Estimate", "InputText", "LevelGrid"},         // the edit box over the level or contribution
    {"Op01Estimate", "InputText", "ContribGrid"},       // column it edits
    {"L05LossSdvRelations", "lblTitle", "txtSnStDev"},  // the plot's labels lie under the explanation
    {"L05LossSdvRelations", "lblFdef", "txtSnStDev"},   // until the first plot
    {"L05LossSdvRelations", "lblTitle", "lblYmax"},     // the y axis' top value under the plot's title
    {"L06LossCapabilityRelations", "lblTitle", "txtCapability"},  // the same
    {"U01PrintSetup", "ShpGraph", "ShpPage"},                     // the graph's place drawn on the page
};

bool LiesOverByDesign(const QWidget* a, const QWidget* b) {
    const std::string form = ClassOf(*a->window());
    for (const LiesOver& l : kLiesOverByDesign)
        if (form == l.form && ((NameOf(a) == l.control && NameOf(b) == l.covers) ||
                               (NameOf(b) == l.control && NameOf(a) == l.covers)))
            return true;
    return false;
}

// Rows of boxes and labels 17 pixels high, laid 15 or 16 pixels apart, share a border line or two by design.
bool RowsTouching(const QWidget* a, const QWidget* b) {
    return a->height() == 17 && b->height() == 17 && a->geometry().intersected(b->geometry()).height() <= 2;
}

// A control wholly beyond the edge of a window the user may enlarge shows only when it is enlarged.
bool RevealedByEnlarging(const QWidget* box, const QWidget* w) {
    return box->isWindow() && box->minimumSize() != box->maximumSize() &&
           !box->rect().intersects(w->geometry());
}

// The widest line of `text` in `fm`. Blanks at the end of a line take no room: a line is laid out without
// them.
int WidestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (QString line : text.split('\n')) {
        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// A caption as a button shows it: "&&" is an ampersand, any other "&" marks the next letter.
QString WithoutMnemonics(QString text) {
    text.replace("&&", QChar(1));
    text.remove('&');
    text.replace(QChar(1), "&");
    return text;
}

// A text a control shows whole, the pixels it needs and the pixels its box leaves for it (inside the frame
// and the margins).
struct ShownText {
    QString Text;
    int Needs = 0, Room = 0;
    bool High = false;  // pixels high (a label that wraps its lines), not wide
};

// The text of a label, a read-only box, a button, an option or tick box, or a group box's title; none for
// any other control, an empty text, a box the user types in (it scrolls) and a label that shows rich text.
std::optional<ShownText> TextOf(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    QStyle* style = w->style();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const QString t = l->text();
        if (t.isEmpty() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
            return std::nullopt;
        // A label that wraps its text needs the lines it wraps to.
        if (l->wordWrap()) return ShownText{t, l->heightForWidth(l->width()), l->height(), true};
        int room = l->contentsRect().width() - 2 * l->margin();
        // A label with a frame keeps half an "x" from the frame on its aligned side.
        if (l->indent() > 0)
            room -= l->indent();
        else if (l->indent() < 0 && l->frameWidth() > 0)
            room -= fm.horizontalAdvance('x') / 2;
        return ShownText{t, WidestLine(fm, l->buddy() ? WithoutMnemonics(t) : t), room};
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QString t = e->displayText();
        if (!e->isReadOnly() || t.trimmed().isEmpty()) return std::nullopt;
        // The box's text area as the box paints it: inside its frame, its text margins and two pixels each
        // side; the text needs a pixel for the cursor and its bearings beyond its advance.
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
        const QRect r =
            style->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        const int needs = fm.horizontalAdvance(t) + 1 + std::max(0, -fm.minLeftBearing()) +
                          std::max(0, -fm.minRightBearing());
        return ShownText{t, needs, r.width() - 2 * 2};
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QString t = WithoutMnemonics(b->text());
        if (t.isEmpty()) return std::nullopt;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QStyle::SubElement contents =
            qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox*>(b)  ? QStyle::SE_CheckBoxContents
                                                 : QStyle::SE_PushButtonContents;
        int needs = WidestLine(fm, t);
        if (!b->icon().isNull()) needs += b->iconSize().width() + 4;
        return ShownText{t, needs, style->subElementRect(contents, &opt, b).width()};
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The title starts where the style puts it and must end inside the frame.
        return ShownText{g->title(), WidestLine(fm, WithoutMnemonics(g->title())),
                         g->width() - 2 * label.left()};
    }
    return std::nullopt;
}

// A label with a background of its own hides what is drawn under it.
bool IsOpaque(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) &&
           (w->autoFillBackground() || w->styleSheet().contains("background", Qt::CaseInsensitive));
}

// What a control covers: its box; for a label with neither background nor frame, only where its text stands
// (a plot's axis caption in a wide box covers nothing beside its words).
QRect Footprint(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || IsOpaque(l) || l->frameShape() != QFrame::NoFrame || l->text().isEmpty() ||
        l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return w->geometry();
    const QRect inside = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return l->fontMetrics()
        .boundingRect(inside, flags, l->text())
        .intersected(l->rect())
        .translated(l->pos());
}

// The faults of the visible controls of `box`, and of the boxes among them, each as one line.
void FindFaults(const QWidget* box, std::vector<std::string>& faults) {
    std::vector<const QWidget*> controls;
    for (const QObject* o : box->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // The edit box that floats over a grid's current cell lies over the grid by design.
        if (!w || w->isWindow() || !w->isVisible() || dynamic_cast<const GridEditBox*>(w)) continue;
        controls.push_back(w);
    }
    const QRect inside = box->rect();
    for (size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        if (!inside.contains(a->geometry()) && !RevealedByEnlarging(box, a))
            faults.push_back(Describe(a) + " reaches outside " + Describe(box));
        if (const std::optional<ShownText> t = TextOf(a); t && t->Needs > t->Room)
            faults.push_back(Describe(a) + " cuts \"" + t->Text.toStdString() + "\": it needs " +
                             std::to_string(t->Needs) + " pixels " + (t->High ? "high" : "wide") +
                             " and has " + std::to_string(t->Room));
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls[j];
            if (!IsRule(a) && !IsRule(b) && Footprint(a).intersects(Footprint(b)) && !RowsTouching(a, b) &&
                !LiesOverByDesign(a, b))
                faults.push_back(Describe(a) + " overlaps " + Describe(b));
        }
        if (HoldsPlacedControls(a)) FindFaults(a, faults);
    }
}

// The points of the curves of a drawing, in pixels of the form: a curve is a run of many lines, each drawn on
// from where the last ended (the explorers' 3000 points), where a frame, an axis or a tick mark is a line
// or two.
std::vector<QPointF> CurvePoints(const DrawingModel& d) {
    constexpr size_t kCurveLines = 100;
    const std::vector<Stroke>& strokes = d.Strokes();
    const double sx = 1 / TwipsPerPixelX(), sy = 1 / TwipsPerPixelY();
    std::vector<QPointF> points;
    size_t first = 0;
    for (size_t i = 0; i <= strokes.size(); ++i) {
        const bool joined = i > 0 && i < strokes.size() && strokes[i].Kind == StrokeKind::Line &&
                            strokes[i - 1].Kind == StrokeKind::Line && strokes[i].X == strokes[i - 1].X2 &&
                            strokes[i].Y == strokes[i - 1].Y2;
        if (joined) continue;
        if (i - first >= kCurveLines)
            for (size_t k = first; k < i; ++k) points.emplace_back(strokes[k].X2 * sx, strokes[k].Y2 * sy);
        first = i;
    }
    return points;
}

// The visible labels of an explorer that hide a point of its curve, each as one line.
void FindCurvesCovered(const QWidget& form, const DrawingModel& d, std::vector<std::string>& faults) {
    const std::vector<QPointF> points = CurvePoints(d);
    for (const QObject* o : form.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || !w->isVisible() || !IsOpaque(w)) continue;
        const QRectF r = w->geometry();
        for (const QPointF& p : points)
            if (r.contains(p)) {
                std::ostringstream s;
                s << Describe(w) << " hides the curve at (" << std::lround(p.x()) << "," << std::lround(p.y())
                  << ")";
                faults.push_back(s.str());
                break;
            }
    }
}

// The visible read-only boxes of a form that show their text from other than its first character, each as
// one line. Setting a text leaves a box's cursor at its end, and the box scrolls to show it: a figure longer
// than its box showed only its last digits, never its size (ShowsFromFirstDigit).
void FindBoxesShownFromTheirEnd(const QWidget& form, std::vector<std::string>& faults) {
    for (const QLineEdit* e : form.findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isReadOnly() || e->text().trimmed().isEmpty() ||
            dynamic_cast<const GridEditBox*>(e) || e->cursorPosition() == 0)
            continue;
        faults.push_back(Describe(e) + " shows \"" + e->text().toStdString() + "\" from character " +
                         std::to_string(e->cursorPosition()) + ", not from its first");
    }
}

// A figure read as its sign, its significant digits (no zeros before or after them) and the power of ten of
// the first; nothing for a text that is no figure.
struct FigureDigits {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};
std::optional<FigureDigits> DigitsOf(const std::string& text) {
    static const std::regex figure(R"(^\s*([-+]?)(\d*)\.?(\d*)(?:[eE]([-+]?\d+))?\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, figure) || (m[2].length() == 0 && m[3].length() == 0)) return std::nullopt;
    FigureDigits f;
    f.negative = m[1] == "-";
    std::string all = m[2].str() + m[3].str();
    f.exponent = (m[4].matched ? std::stol(m[4].str()) : 0) + static_cast<long>(m[2].length()) - 1;
    const size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return FigureDigits{};
    f.exponent -= static_cast<long>(first);
    all.erase(0, first);
    all.erase(all.find_last_not_of('0') + 1);
    f.digits = all;
    return f;
}

// The cells of the tables of a form (its display grids, its sheets) that show a figure other than whole or by
// at least its first seven digits, the digits a result keeps (in E notation), or that do not fit it; and
// those whose other text does not fit and is not shown from its first character. Each as one line.
void FindGridCellsCut(const QWidget& form, std::vector<std::string>& faults) {
    constexpr size_t kReadableDigits = 7;
    for (const QTableWidget* t : form.findChildren<QTableWidget*>()) {
        if (!t->isVisible()) continue;
        // A display grid knows the size of the cells it has scrolled out of view too.
        const auto* g = qobject_cast<const DisplayGrid*>(t->parentWidget());
        QStyle* style = t->style();
        // The style draws a cell's text inside these margins; a text it does not shorten (ElideNone) shows
        // whole while it lies inside the cell, placed by its alignment.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                const std::string text = item ? item->text().toStdString() : std::string();
                if (text.find_first_not_of(' ') == std::string::npos) continue;
                const QStyleOptionViewItem opt =
                    g ? g->CellOption(r, c) : GridCellOption(t, r, c, t->columnWidth(c), t->rowHeight(r));
                if (opt.rect.width() <= 0 || opt.rect.height() <= 0) continue;
                const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, t)
                                       .adjusted(margin, 0, -margin, 0);
                const int needs = QFontMetrics(opt.font).horizontalAdvance(opt.text);
                const QRect drawn =
                    QStyle::alignedRect(opt.direction, opt.displayAlignment & Qt::AlignHorizontal_Mask,
                                        QSize(needs, room.height()), room);
                const bool whole = opt.textElideMode == Qt::ElideNone
                                       ? opt.rect.contains(drawn.left(), opt.rect.top()) &&
                                             opt.rect.contains(drawn.right(), opt.rect.top())
                                       : needs <= room.width();
                const std::string shown = opt.text.toStdString();
                const std::optional<FigureDigits> w = DigitsOf(text), s = DigitsOf(shown);
                const std::string cell = NameOf(g ? static_cast<const QWidget*>(g) : t) + " cell (" +
                                         std::to_string(r) + "," + std::to_string(c) + ")";
                if (w) {
                    const bool leading = s && s->negative == w->negative && s->exponent == w->exponent &&
                                         w->digits.compare(0, s->digits.size(), s->digits) == 0 &&
                                         s->digits.size() >= std::min(w->digits.size(), kReadableDigits);
                    if (!leading || !whole)
                        faults.push_back(cell + " shows \"" + text + "\" as \"" + shown + "\" in " +
                                         std::to_string(needs) + " pixels of " +
                                         std::to_string(room.width()));
                } else if (!whole && !(opt.displayAlignment & Qt::AlignLeft)) {
                    faults.push_back(cell + " cuts \"" + text + "\" on the left");
                }
            }
    }
}

// Every text a form shows in its controls: labels, boxes, text areas and the cells of its tables, each with
// the control that shows it; without the boxes the user types in, unless `typed`.
std::vector<std::pair<std::string, std::string>> ShownTexts(const QWidget& form, bool typed = true) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            texts.emplace_back(NameOf(w), l->text().toStdString());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w); e && (typed || e->isReadOnly()))
            texts.emplace_back(NameOf(w), e->displayText().toStdString());
        else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w); p && (typed || p->isReadOnly()))
            texts.emplace_back(NameOf(w), p->toPlainText().toStdString());
        else if (const auto* t = qobject_cast<const QTableWidget*>(w))
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem* item = t->item(r, c))
                        texts.emplace_back(
                            NameOf(w) + " cell (" + std::to_string(r) + "," + std::to_string(c) + ")",
                            item->text().toStdString());
    }
    return texts;
}

// A figure that is no number (Inf, NaN, as a run-time writes them) anywhere on a form.
void FindFiguresThatAreNoNumber(const QWidget& form, std::vector<std::string>& faults) {
    static const std::regex none(
        R"((^|[^A-Za-z])(-?Inf(inity)?|NaN|-?inf|nan|1\.#INF|1\.#IND)($|[^A-Za-z]))");
    for (const auto& [where, text] : ShownTexts(form))
        if (std::regex_search(text, none)) faults.push_back(where + " shows \"" + text + "\"");
}

// A form writes its figures below 1 one way: "0.512" (a zero before the point) and ".499" (none) are never
// shown side by side. What the user typed stays as typed, and is not judged.
void FindMixedDecimalForms(const QWidget& form, std::vector<std::string>& faults) {
    std::optional<std::pair<std::string, std::string>> zero, bare;
    for (const auto& [where, text] : ShownTexts(form, false))
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '.' || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) continue;
            const auto digitOrPoint = [&text](size_t k) {
                return std::isdigit(static_cast<unsigned char>(text[k])) || text[k] == '.';
            };
            if (i == 0 || !digitOrPoint(i - 1)) {
                if (!bare) bare.emplace(where, text);
            } else if (text[i - 1] == '0' && (i == 1 || !digitOrPoint(i - 2))) {
                if (!zero) zero.emplace(where, text);
            }
        }
    if (zero && bare)
        faults.push_back(zero->first + " shows \"" + zero->second + "\" beside " + bare->first + " \"" +
                         bare->second + "\": two forms of decimals");
}

// Answers every box as if closed, so that a screen that asks or warns while it loads comes up or gives up
// without a script; and closes a modal form at once.
// `look` is called with a modal form before it closes.
class AnswerEverything {
  public:
    explicit AnswerEverything(std::function<void(Form&)> look = nullptr)
        : msg_(SetMsgBoxHandler(
              [](const std::string&, int style, const std::string&) { return CloseAnswer(style); })),
          input_(SetInputBoxHandler(
              [](const std::string&, const std::string&, const std::string&) { return std::string(); })),
          modal_(Form::SetModalHook([look](Form& f) {
              if (look) look(f);
              f.hide();
          })) {}
    ~AnswerEverything() {
        SetMsgBoxHandler(msg_);
        SetInputBoxHandler(input_);
        Form::SetModalHook(modal_);
    }

  private:
    MsgBoxHandler msg_;
    InputBoxHandler input_;
    Form::ModalHook modal_;
};

// A way a user fills a form (true when there was something to do), and the name of the state it leaves.
struct Fill {
    const char* state;
    std::function<bool(Form&)> run;
};
using Fills = std::vector<Fill>;

// Presses the buttons of a form whose captions `wanted` takes, as long as the form stays up; true when it
// pressed one.
bool PressEach(Form& f, const std::function<bool(const QString&)>& wanted) {
    bool pressed = false;
    QList<QPointer<QPushButton>> buttons;
    for (QPushButton* b : f.findChildren<QPushButton*>()) buttons.append(b);
    for (const QPointer<QPushButton>& b : buttons) {
        if (!f.isVisible()) break;
        if (b && b->isVisible() && b->isEnabled() && wanted(WithoutMnemonics(b->text()).trimmed())) {
            b->click();
            pressed = true;
        }
    }
    return pressed;
}

// Fills a form as a user does to see its figures: its Dummy Data or first example, then each button that
// calculates ("Calculate", "Compute", "Calculate Statistics"; not one that also plots).
bool PressCalculations(Form& f) {
    const bool dummy =
        PressEach(f, [](const QString& t) { return t == "Dummy Data" || t.startsWith("Example 1 "); });
    const bool calculated = PressEach(f, [](const QString& t) {
        return (t.startsWith("Calculate") || t.startsWith("Compute")) && !t.endsWith("Plot");
    });
    return dummy || calculated;
}

class ScreenLayout : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::ofstream(ProgramConfigDir() + "/" + kIniFileName)
            << "[Paths]\r\nDataPath=" << SourceDir() << "/data/\r\nSAVEPATH=" << HomeDir() << "\r\n";
    }

    // Loads a sample experiment as File > Open does.
    static void OpenSample(const char* name) {
        Rec = ExperimentRecord();
        Ana = AnalysisState();
        Rec.OpenLastUsedFile = 0;
        Rec.UseOpenedPath = -1;
        Rec.OpenedPath = SourceDir() + "/data/samples/" + name;
        ASSERT_TRUE(Readkv4(Rec, *std::make_unique<ExperimentRecord>())) << name;
    }

    // Checks a form that is up, and keeps a picture of it when asked; answers its class.
    static std::string CheckForm(Form& f, const std::string& setting) {
        const std::string name = ClassOf(f);
        if (const char* folder = std::getenv("KV_KEEP_SCREENS"))
            f.grab().save(QDir(folder).filePath(QString::fromStdString(name + " " + setting + ".png")));
        std::vector<std::string> faults;
        FindFaults(&f, faults);
        FindBoxesShownFromTheirEnd(f, faults);
        FindGridCellsCut(f, faults);
        FindFiguresThatAreNoNumber(f, faults);
        FindMixedDecimalForms(f, faults);
        if (const auto* explorer = dynamic_cast<const ExplorerScreen*>(&f))
            FindCurvesCovered(f, explorer->Drawing(), faults);
        for (const std::string& fault : faults) ADD_FAILURE() << name << " (" << setting << "): " << fault;
        return name;
    }

    // The keyboard as the user finds it on a form just up: once its window is active, a control of that
    // form has it, one that shows and takes keys. Where the form shows a grid's edit box that takes typing,
    // the keyboard is on such a box (or on a text box being filled beside it); where the box only shows the
    // cell of a grid that takes the keys itself, on that grid.
    static void CheckKeyboard(Form& f, const std::string& setting) {
        if (!f.isVisible()) return;
        const std::string name = ClassOf(f) + " (" + setting + ")";
        bool takesKeys = false;
        for (const QWidget* w : f.findChildren<QWidget*>())
            takesKeys = takesKeys || (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                                      w->window() == &f);
        if (!takesKeys) return;
        // A form up and in front is the active window, also once a dialog it opened as it came up has closed:
        // keys typed on it go nowhere else.
        if (!QTest::qWaitForWindowActive(&f)) {
            ADD_FAILURE() << name << ": the form is up, but its window never becomes active";
            return;
        }
        // Where the window sends the keys it gets: its focus widget.
        const QWidget* w = f.focusWidget();
        if (!w || w->window() != &f) {
            ADD_FAILURE() << name << ": no control of the form has the keyboard";
            return;
        }
        if (!w->isVisible() || !w->isEnabled()) {
            ADD_FAILURE() << name << ": the keyboard is on " << Describe(w) << ", hidden or greyed";
            return;
        }
        std::vector<const GridEditBox*> typedInto, shownOnly;
        // The box has no meta-object of its own: every line edit is looked at.
        for (const QLineEdit* line : f.findChildren<QLineEdit*>())
            if (const auto* box = dynamic_cast<const GridEditBox*>(line); box && box->isVisible())
                ((box->focusPolicy() & Qt::TabFocus) ? typedInto : shownOnly).push_back(box);
        const auto* text = qobject_cast<const QLineEdit*>(w);
        if (!typedInto.empty() && !dynamic_cast<const GridEditBox*>(w) && !(text && !text->isReadOnly()))
            ADD_FAILURE() << name << ": the edit box over the current cell shows, but the keyboard is on "
                          << Describe(w);
        if (typedInto.empty() && !shownOnly.empty()) {
            bool underBox = false;
            for (const DisplayGrid* g : f.findChildren<DisplayGrid*>())
                for (const GridEditBox* box : shownOnly)
                    underBox =
                        underBox || (w == g->table() && g->geometry().contains(box->geometry().center()));
            if (!underBox)
                ADD_FAILURE() << name << ": the grid under the current cell's box takes the keys, but the "
                              << "keyboard is on " << Describe(w);
        }
    }

    // Opens the screen of `code`; when it comes up, checks it, and again once its calculations are pressed;
    // answers whether it came up.
    bool Check(ScreenCode code, const std::string& setting) {
        bool shown = false;
        {
            const AnswerEverything answers;
            Rec.WhichForm = code;
            Form& f = FindScreen(code)();
            Trapped("ScreenLayout", "test", [&] { f.Show(); });
            Pump();
            if (f.IsLoaded() && f.isVisible()) {
                shown = true;
                CheckForm(f, setting);
                CheckKeyboard(f, setting);
                bool calculated = false;
                Trapped("ScreenLayout", "test", [&] { calculated = PressCalculations(f); });
                if (calculated && f.isVisible()) {
                    Pump();
                    CheckForm(f, setting + " calculated");
                }
            }
            for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
            Pump();
        }
        return shown;
    }

    // Runs `open`, which shows forms as a screen shows them, and checks each form that comes up: modal ones
    // before they close, then the modeless ones left up; and again after each of `fills` that finds
    // something to do. Answers the classes of the forms checked.
    static std::set<std::string> CheckOpened(const std::function<void()>& open, const std::string& setting,
                                             const Fills& fills = {}) {
        std::set<std::string> seen;
        const auto look = [&](Form& f) {
            // As the user first sees it: activated (a modal form draws its figures then).
            Pump();
            if (!f.isVisible()) return;
            seen.insert(CheckForm(f, setting));
            CheckKeyboard(f, setting);
            for (const Fill& fill : fills) {
                bool filled = false;
                if (f.isVisible()) Trapped("ScreenLayout", "test", [&] { filled = fill.run(f); });
                if (filled && f.isVisible()) {
                    Pump();
                    CheckForm(f, setting + " " + fill.state);
                }
            }
        };
        {
            const AnswerEverything answers(look);
            Trapped("ScreenLayout", "test", open);
            Pump();
            for (Form* f : Forms::Loaded())
                if (f->isVisible()) look(*f);
            for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
            Pump();
        }
        return seen;
    }

    // Shows every form in turn: each registered screen as the navigation loop shows it with each of two
    // samples loaded, and every other form as its screen opens it (OtherForms). `look` sees each form that
    // comes up, a modal one from inside its loop, with the sample it was opened over.
    static void ForEveryForm(const std::function<void(Form& f, const std::string& sample)>& look);
};

// The check itself, on a small form: two buttons that overlap and one cut by the edge are named; a rule
// across a button, a hidden button over another and the edit box floating over a control are not.
TEST_F(ScreenLayout, TheCheckNamesOverlapsAndControlsCutByTheEdgeOnly) {
    QWidget form;
    form.setFixedSize(200, 100);
    auto button = [&](const char* name, QRect r) {
        auto* b = new QPushButton(name, &form);
        b->setObjectName(name);
        b->setGeometry(r);
        return b;
    };
    button("Ok", {10, 10, 50, 20});
    button("Cancel", {40, 15, 50, 20});
    button("Help", {170, 70, 50, 20});
    button("Spare", {10, 10, 50, 20})->hide();
    button("Print", {10, 40, 50, 20});
    // Rows 17 pixels high may share a line; boxes 19 pixels high 16 apart are joined.
    button("Row1", {60, 60, 40, 17});
    button("Row2", {60, 76, 40, 17});
    button("Avg", {110, 10, 40, 19});
    button("StDev", {110, 26, 40, 19});
    auto* rule = new QFrame(&form);
    rule->setFrameShape(QFrame::VLine);
    rule->setGeometry(30, 0, 2, 100);
    (new GridEditBox(&form))->setGeometry(12, 42, 30, 16);
    form.show();
    Pump();
    std::vector<std::string> faults;
    FindFaults(&form, faults);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "Ok (10,10 50x20) overlaps Cancel (40,15 50x20)");
    EXPECT_EQ(faults[1].rfind("Help (170,70 50x20) reaches outside", 0), 0u) << faults[1];
    EXPECT_EQ(faults[2], "Avg (110,10 40x19) overlaps StDev (110,26 40x19)");
}

// A control of a form whose text does not fit its box, in pixels as the control's own font measures it
// inside its frame and margins, is named; one that fits, a box the user types in and trailing blanks are not.
TEST_F(ScreenLayout, TheCheckNamesTextsTheirBoxesCut) {
    struct Case {
        const char* kind;
        QString text;
        int width, height;
        bool cut;
    };
    const QString stDev = " 8.49180475036314";
    const QString reason = "No fitted line: no response equation is chosen. Choose one before the analysis.";
    const Case cases[] = {
        {"read-out", stDev, 104, 16, true},  // a double's fifteen digits in the relations' old box
        {"read-out", stDev, 124, 16, false},
        {"read-out", "-1234567890.12345", 104, 16, true},
        {"input", stDev, 40, 16, false},  // the user's text scrolls as it is typed
        {"label", "Data type - Average Noise Effects", 100, 17, true},
        {"label", "Data type - Average Noise Effects", 250, 17, false},
        {"label", "Target =" + QString(40, ' '), 60, 17, false},
        {"label", "Two lines\nthe second longer than the box", 100, 40, true},
        {"wrapped", reason, 200, 17, true},
        {"wrapped", reason, 200, 80, false},
        {"button", "&Calculate and Plot", 60, 25, true},
        {"button", "&Calculate and Plot", 140, 25, false},
        {"option", "Loss Vs. MSD", 50, 17, true},
        {"option", "Loss Vs. MSD", 120, 17, false},
        {"frame", " Function Selection", 60, 80, true},
        {"frame", " Function Selection", 160, 80, false},
    };
    for (const Case& c : cases) {
        QWidget form;
        form.setFixedSize(300, 100);
        QWidget* w = nullptr;
        const std::string kind = c.kind;
        if (kind == "read-out" || kind == "input") {
            auto* e = new QLineEdit(c.text, &form);
            e->setReadOnly(kind == "read-out");
            w = e;
        } else if (kind == "label" || kind == "wrapped") {
            auto* l = new QLabel(c.text, &form);
            l->setWordWrap(kind == "wrapped");
            w = l;
        } else if (kind == "button") {
            w = new QPushButton(c.text, &form);
        } else if (kind == "option") {
            w = new QRadioButton(c.text, &form);
        } else {
            w = new QGroupBox(c.text, &form);
        }
        w->setObjectName("Box");
        w->setGeometry(5, 5, c.width, c.height);
        form.show();
        Pump();
        std::vector<std::string> faults;
        FindFaults(&form, faults);
        const std::string what = kind + " \"" + c.text.toStdString() + "\" " + std::to_string(c.width);
        EXPECT_EQ(faults.size(), c.cut ? 1u : 0u) << what << (faults.empty() ? "" : ": " + faults[0]);
        if (c.cut && !faults.empty()) {
            EXPECT_EQ(faults[0].rfind("Box (5,5 ", 0), 0u) << faults[0];
        }
    }
}

// A read-only box whose text was set by the program is named unless it shows the text from its first
// character; a box the user types in, a blank one and a hidden one are not.
TEST_F(ScreenLayout, TheCheckNamesAReadOnlyBoxShownFromTheEndOfItsText) {
    QWidget form;
    form.setFixedSize(300, 100);
    const auto box = [&](const char* name, bool readOnly, bool fromFirst, const QString& text) {
        auto* e = new QLineEdit(&form);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        if (fromFirst) ShowsFromFirstDigit(e);
        e->setText(text);
        e->setGeometry(5, 5 + 20 * static_cast<int>(form.children().size()), 60, 17);
        return e;
    };
    box("Loss", true, false, "9.99988867182683E-320");
    box("Short", true, false, "1.5");
    box("Shown", true, true, "9.99988867182683E-320");
    box("Typed", false, false, "9.99988867182683E-320");
    box("Blank", true, false, " ");
    box("Hidden", true, false, "9.99988867182683E-320")->hide();
    form.show();
    Pump();
    std::vector<std::string> faults;
    FindBoxesShownFromTheirEnd(form, faults);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].rfind("Loss (", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1].rfind("Short (", 0), 0u) << faults[1];
}

// A figure written again while a mouse button is held on another control (a scroll bar dragged, which
// rewrites the figures) still shows from its first character; a button pressed in the box itself leaves the
// user's cursor where the user puts it, to select and copy, but only while it is down: a press whose release
// never comes back to the box (the right button's context menu takes it and is closed by Escape; a dialog or
// another grab takes a left button's release) holds the box no longer.
TEST_F(ScreenLayout, AFigureBoxFollowsOnlyThePressesInItself) {
    QWidget form;
    form.setFixedSize(300, 100);
    auto* box = new QLineEdit(&form);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(5, 5, 60, 17);
    ShowsFromFirstDigit(box);
    auto* other = new QPushButton(&form);
    other->setGeometry(5, 40, 60, 20);
    form.show();
    Pump();
    const QString figure = "9.99988867182683E-320";
    box->setText(figure);
    QTest::mousePress(other, Qt::LeftButton);
    ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton) << "the press elsewhere is not seen as held";
    box->setText(figure);
    EXPECT_EQ(box->cursorPosition(), 0);
    QTest::mouseRelease(other, Qt::LeftButton);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    box->setCursorPosition(7);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    EXPECT_EQ(box->cursorPosition(), 7);
    box->setText(figure);
    EXPECT_EQ(box->cursorPosition(), 0);

    // Presses whose release never comes back to the box: whatever the press opened (the right button's
    // context menu, closed by Escape; a dialog; another grab) takes it.
    struct TakesReleases : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::MouseButtonRelease; }
    } takesReleases;
    const QPoint end(box->width() - 2, box->height() / 2);
    box->setContextMenuPolicy(Qt::CustomContextMenu);  // the menu asked for, without a window of its own
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        box->installEventFilter(&takesReleases);
        QTest::mousePress(box, button, {}, end);
        if (button == Qt::RightButton) {
            QContextMenuEvent ask(QContextMenuEvent::Mouse, end, box->mapToGlobal(end));
            QApplication::sendEvent(box, &ask);
        }
        QTest::mouseRelease(box, button, {}, end);
        box->removeEventFilter(&takesReleases);
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        box->setText(figure);
        EXPECT_EQ(box->cursorPosition(), 0)
            << "after a press of button " << button << " whose release went elsewhere";
    }
}

// A pair that lies over by design is passed for that pair only: the title's shadow over the title, not over
// another label.
TEST_F(ScreenLayout, AControlThatLiesOverAnotherByDesignCoversThatOneOnly) {
    struct A01Title : QWidget {};
    A01Title form;
    form.setFixedSize(300, 100);
    for (const char* name : {"Label6", "Label8", "Label9"}) {
        auto* l = new QLabel(&form);
        l->setObjectName(name);
        l->setGeometry(name == std::string("Label9") ? QRect(60, 10, 50, 20) : QRect(10, 10, 60, 20));
    }
    form.show();
    Pump();
    std::vector<std::string> faults;
    FindFaults(&form, faults);
    EXPECT_EQ(faults, (std::vector<std::string>{"Label6 (10,10 60x20) overlaps Label9 (60,10 50x20)",
                                                "Label8 (10,10 60x20) overlaps Label9 (60,10 50x20)"}));
}

// A label without background or frame covers only where its text stands: a short caption, left-aligned in
// a wide box that reaches a button, is passed; the same caption on white, or with its text over the button,
// is named.
TEST_F(ScreenLayout, ALabelCoversOnlyWhereItsTextStands) {
    struct Case {
        Qt::Alignment align;
        bool white;
        bool named;
    };
    const Case cases[] = {
        {Qt::AlignLeft | Qt::AlignVCenter, false, false},
        {Qt::AlignLeft | Qt::AlignVCenter, true, true},
        {Qt::AlignRight | Qt::AlignVCenter, false, true},
    };
    for (const Case& c : cases) {
        QWidget form;
        form.setFixedSize(300, 100);
        auto* caption = new QLabel("Avg.", &form);
        caption->setObjectName("Caption");
        caption->setGeometry(10, 10, 200, 17);
        caption->setAlignment(c.align);
        if (c.white) caption->setStyleSheet("background: white;");
        auto* origin = new QPushButton("0, 0", &form);
        origin->setObjectName("Origin");
        origin->setGeometry(150, 12, 60, 17);
        form.show();
        Pump();
        std::vector<std::string> faults;
        FindFaults(&form, faults);
        EXPECT_EQ(faults.size(), c.named ? 1u : 0u) << "white " << c.white << ", aligned " << c.align;
    }
}

// A curve (a long run of joined lines) under a label with a background is named; a curve under a label
// without one, and tick marks under a label with one, are not.
TEST_F(ScreenLayout, TheCheckNamesALabelThatHidesTheCurve) {
    QWidget form;
    form.setFixedSize(300, 200);
    const auto label = [&](const char* name, QRect r, bool white) {
        auto* l = new QLabel(name, &form);
        l->setObjectName(name);
        l->setGeometry(r);
        if (white) l->setStyleSheet("background: white;");
    };
    label("Relationship", {40, 40, 100, 20}, true);
    label("Title", {150, 40, 100, 20}, false);
    label("Ticks", {10, 160, 100, 20}, true);
    DrawingModel d;
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    d.Line(0, 50 * ty, 1 * tx, 50 * ty);
    for (int x = 2; x <= 280; ++x) d.LineTo(x * tx, 50 * ty);  // straight across both labels at y 50
    for (int x = 10; x < 110; x += 10) d.Line(x * tx, 165 * ty, x * tx, 175 * ty);
    form.show();
    Pump();
    std::vector<std::string> faults;
    FindCurvesCovered(form, d, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("Relationship (40,40 100x20) hides the curve at (4", 0), 0u) << faults[0];
}

// Shows the form of class F as its screen does.
template <class F>
void Modal() {
    Forms::Get<F>().Show(vbModal);
}

// Analyses the experiment loaded as the quality-characteristic screen's OK and the screens after it do: S/N
// ratios or the trials' averages, bigger is better, then the level averages and the ANOVA.
void Analyse(bool sn) {
    Rec.StandardAnalysis = sn ? 0 : 1;
    Rec.StdDevAnalysis = 0;
    Rec.DataType = sn ? 2 : 1;
    BeginTrialValues(Rec, Ana);
    ASSERT_TRUE(ComputeTrialValues(Rec, Ana, 3).ok);
    ComputeLevelAverages(Rec, Ana);
    ComputeAnova(Rec, Ana);
    FillAnovaTable(Rec, Ana);
}

// Shows the form of class F with the sample's S/N analysis done.
template <class F>
void Analysed() {
    Analyse(true);
    Modal<F>();
}

// Plots on an explorer: picks the option that plots, if any, then clicks its plot buttons ("Plot ND",
// "Calculate and Plot", "Draw Graphs"); true when there was one.
bool ClickPlots(Form& f) {
    for (QRadioButton* r : f.findChildren<QRadioButton*>())
        if (r->isVisible() && r->isEnabled() && r->text().contains("plot", Qt::CaseInsensitive)) r->click();
    bool clicked = false;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() &&
            (b->text().startsWith("Plot") || b->text().endsWith("and Plot") || b->text() == "Draw Graphs")) {
            b->click();
            clicked = true;
        }
    return clicked;
}

// Presses the button of `name` on a form; true when it has one that can be pressed.
bool Press(Form& f, const char* name) {
    auto* b = f.findChild<QPushButton*>(name);
    if (!b || !b->isVisible() || !b->isEnabled()) return false;
    b->click();
    return true;
}

// What fills a form by default: its calculations, then a plot.
const Fills kCalculateAndPlot = {{"calculated", PressCalculations}, {"after a plot", ClickPlots}};

// Shows the registered screen of `code`, as the navigation loop does, and presses its button `name`.
void PressOnScreen(ScreenCode code, const char* name) {
    Rec.WhichForm = code;
    Form& f = FindScreen(code)();
    f.Show();
    Press(f, name);
}

// The calculations, then the plot of each of an explorer's options Option1 to Option`n` in turn.
Fills CalculateAndPlotEach(int n) {
    Fills fills = {{"calculated", PressCalculations}};
    static const std::vector<std::string> states = {"after plot 1", "after plot 2", "after plot 3",
                                                    "after plot 4", "after plot 5", "after plot 6"};
    for (int i = 1; i <= n && i <= static_cast<int>(states.size()); ++i)
        fills.push_back({states[static_cast<size_t>(i - 1)].c_str(), [i](Form& f) {
                             auto* option = f.findChild<QRadioButton*>("Option" + QString::number(i));
                             if (!option || !option->isEnabled()) return false;
                             option->click();
                             return ClickPlots(f);
                         }});
    return fills;
}

// The forms that are no registered screen, each opened with the experiment and state its screen has, and
// checked again after each way a user fills it.
struct OtherForm {
    const char* form;
    const char* sample;
    std::function<void()> open;
    Fills fills = kCalculateAndPlot;
};
const std::vector<OtherForm>& OtherForms() {
    static const std::vector<OtherForm> forms = {
        {"A01Title", "Molding.kvw", Modal<A01Title>},
        {"B01BackDrop", "Molding.kvw", Modal<B01BackDrop>},
        {"CA00SNDef1", "Molding.kvw", Modal<CA00SNDef1>},
        {"CA00SNDef2", "Molding.kvw", Modal<CA00SNDef2>},
        {"CA00TargetForm", "Molding.kvw", Modal<CA00TargetForm>},
        {"CA01ResultGraph", "Molding.kvw", Modal<CA01ResultGraph>},
        {"CA02AnovaBarPieGraph", "Molding.kvw", Modal<CA02AnovaBarPieGraph>},
        {"CA07NoiseGraph", "Molding.kvw", Modal<CA07NoiseGraph>},
        {"CA07NoiseMultMe", "Molding.kvw", Modal<CA07NoiseMultMe>},
        {"CC02NoteCond", "Molding.kvw", Modal<CC02NoteCond>},
        {"Colinter", "Molding.kvw", Modal<Colinter>},
        {"DF05Steps", "Molding.kvw", Modal<DF05Steps>},
        {"H01Info", "Molding.kvw", Modal<H01Info>},
        {"Initial_Entry", "Molding.kvw", Modal<Initial_Entry>},
        {"Intertab", "Molding.kvw", Modal<Intertab>},
        {"L05LossPlotManipX1PopStat", "Molding.kvw", Modal<L05LossPlotManipX1PopStat>},
        {"L05LossPlotManipX2Capb", "Molding.kvw", Modal<L05LossPlotManipX2Capb>},
        {"L05LossPlotManipX3Help", "Molding.kvw", Modal<L05LossPlotManipX3Help>},
        {"L05LossPlotManipulations", "Molding.kvw", Modal<L05LossPlotManipulations>},
        {"L05LossSdvRelations", "Molding.kvw", Modal<L05LossSdvRelations>, CalculateAndPlotEach(6)},
        {"L06LossCapabilityRelations", "Molding.kvw", Modal<L06LossCapabilityRelations>,
         CalculateAndPlotEach(5)},
        {"L06NDGrowthPlots", "Molding.kvw", Modal<L06NDGrowthPlots>},
        {"L06NDPlots", "Molding.kvw", Modal<L06NDPlots>},
        {"M00AllMsg", "Molding.kvw", Modal<M00AllMsg>},
        {"ME01MEGraph", "Molding.kvw", Modal<ME01MEGraph>},
        {"ME01MultMe", "Molding.kvw", Modal<ME01MultMe>},
        {"ME05AutoInter", "Molding.kvw", Modal<ME05AutoInter>},
        {"ME05InterPlot", "Molding.kvw", Modal<ME05InterPlot>},
        {"ME05SeverGraph", "Molding.kvw", Modal<ME05SeverGraph>},
        {"NominalVal", "Molding.kvw", Modal<NominalVal>},
        {"OP00OptStack", "Molding.kvw", Modal<OP00OptStack>},
        {"OP00OptimumCI", "Molding.kvw", Modal<OP00OptimumCI>},
        {"OP03CITransfrmH", "Molding.kvw", Analysed<OP03CITransfrmH>},
        {"OP03CITransfrmL", "Molding.kvw", Analysed<OP03CITransfrmL>},
        // From the optimum of the sample's S/N analysis, as its Transform button shows it.
        {"OP03OptTransform", "Molding.kvw",
         [] {
             Analyse(true);
             PressOnScreen(ScreenCode::OP00Optimum, "CmdTrans");
         }},
        {"Op01ConfLev", "Molding.kvw", Modal<Op01ConfLev>},
        {"Op01Estimate", "Molding.kvw", Modal<Op01Estimate>},
        {"Op02EstTransform", "Molding.kvw", Analysed<Op02EstTransform>},
        {"PictureForm", "Molding.kvw", Modal<PictureForm>},
        {"R02TipsOEC", "Molding.kvw", Modal<R02TipsOEC>},
        {"R03DataEntry", "Molding.kvw", Modal<R03DataEntry>},
        {"R03SelectColumns", "Molding.kvw", Modal<R03SelectColumns>},
        {"RE02ResTransfer", "Molding.kvw", Modal<RE02ResTransfer>},  // the sheet after its Dummy Data
        {"RT01MultDown", "Molding.kvw", Modal<RT01MultDown>},
        {"RT01MultUp", "Molding.kvw", Modal<RT01MultUp>},
        {"RT01TransSel", "Molding.kvw", Modal<RT01TransSel>},
        {"RT02TrigFunction", "Molding.kvw", Modal<RT02TrigFunction>},
        {"RT03DummyData", "Molding.kvw", Modal<RT03DummyData>},
        {"SimDOE_Additional", "Molding.kvw", Modal<SimDOE_Additional>},
        {"SimDOE_L8Array", "Molding.kvw", Modal<SimDOE_L8Array>},
        {"SpecialInt", "Molding.kvw", Modal<SpecialInt>},
        {"TextScreenForm", "Molding.kvw", Modal<TextScreenForm>},
        {"U01PrintSetup", "Molding.kvw", Modal<U01PrintSetup>},
    };
    return forms;
}

void ScreenLayout::ForEveryForm(const std::function<void(Form& f, const std::string& sample)>& look) {
    for (const char* sample : {"Molding.kvw", "Sensor.kvw"})
        for (const ScreenCode code : RegisteredScreenCodes()) {
            OpenSample(sample);
            const AnswerEverything answers([&](Form& f) {
                Pump();
                if (f.isVisible()) look(f, sample);
            });
            Rec.WhichForm = code;
            Form& f = FindScreen(code)();
            Trapped("ScreenLayout", "test", [&] { f.Show(); });
            Pump();
            if (f.IsLoaded() && f.isVisible()) look(f, sample);
            for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
            Pump();
        }
    for (const OtherForm& c : OtherForms()) {
        OpenSample(c.sample);
        const AnswerEverything answers([&](Form& f) {
            Pump();
            if (f.isVisible()) look(f, c.sample);
        });
        Trapped("ScreenLayout", "test", c.open);
        Pump();
        for (Form* f : Forms::Loaded())
            if (f->isVisible()) look(*f, c.sample);
        for (Form* loaded : Forms::Loaded()) loaded->UnloadSilently();
        Pump();
    }
}

TEST_F(ScreenLayout, EveryOtherFormHasNoControlsOverlappingOrOutsideItsForm) {
    std::string checked;
    for (const OtherForm& c : OtherForms()) {
        OpenSample(c.sample);
        const std::set<std::string> seen = CheckOpened(c.open, c.sample, c.fills);
        EXPECT_TRUE(seen.count(c.form)) << c.form << " never came up";
        for (const std::string& s : seen) checked += " " + s;
    }
    std::printf("The layout check opened:%s\n", checked.c_str());
}

// The form classes of the sources under `root` (a class derived from Form, at any remove, that no other
// derives from) that are neither registered screens nor in `tabled`; `found` is how many form classes there
// are.
std::vector<std::string> UncheckedForms(const std::string& root, const std::set<std::string>& tabled,
                                        size_t& found) {
    std::map<std::string, std::string> baseOf;
    std::set<std::string> registered;
    const std::regex derived(R"(class\s+(\w+)(?:\s+final)?\s*:\s*public\s+(?:\w+::)*(\w+))");
    const std::regex registration(R"(KV_REGISTER_SCREEN\(\s*[^,]+,\s*(\w+)\s*\))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator m(text.begin(), text.end(), derived), end; m != end; ++m)
            baseOf[(*m)[1]] = (*m)[2];
        for (std::sregex_iterator m(text.begin(), text.end(), registration), end; m != end; ++m)
            registered.insert((*m)[1]);
    }
    std::set<std::string> bases, forms;
    for (const auto& [name, base] : baseOf) {
        for (std::string b = base; baseOf.count(b) || b == "Form"; b = baseOf[b])
            if (b == "Form") {
                forms.insert(name);
                break;
            }
        bases.insert(base);
    }
    found = forms.size();
    std::vector<std::string> unchecked;
    for (const std::string& f : forms)
        if (!bases.count(f) && !registered.count(f) && !tabled.count(f)) unchecked.push_back(f);
    return unchecked;
}

TEST_F(ScreenLayout, EveryFormOfTheSourceIsChecked) {
    std::set<std::string> tabled;
    for (const OtherForm& c : OtherForms()) tabled.insert(c.form);
    size_t found = 0;
    EXPECT_EQ(UncheckedForms(SourceDir() + "/src", tabled, found), std::vector<std::string>{})
        << "forms neither registered nor in the layout check's table";
    EXPECT_GT(found, 50u) << "the source's forms were not found under " << SourceDir();

    // A planted form of each kind: only the one neither registered, tabled nor a base is named.
    std::ofstream(HomeDir() + "/forms.h")
        << "class Shown : public Form {};\nclass Base : public kv::Form {};\n"
           "class Leaf final : public Base {};\nclass Unseen : public Base {};\n"
           "class Other : public QWidget {};\n";
    std::ofstream(HomeDir() + "/forms.cpp") << "KV_REGISTER_SCREEN(ScreenCode::kShown, Shown)\n";
    EXPECT_EQ(UncheckedForms(HomeDir(), {"Leaf"}, found), std::vector<std::string>{"Unseen"});
}

TEST_F(ScreenLayout, NoRegisteredScreenHasControlsOverlappingOrOutsideItsForm) {
    const std::vector<ScreenCode> registered = RegisteredScreenCodes();
    std::set<ScreenCode> shown;
    for (const char* sample : {"Molding.kvw", "Sensor.kvw"}) {
        for (const ScreenCode code : registered) {
            OpenSample(sample);
            if (Check(code, sample)) shown.insert(code);
        }
    }
    // Results of a plant measured in negative billions, analysed by their averages: every figure shown from
    // them is long.
    for (const ScreenCode code : registered) {
        OpenSample("Molding.kvw");
        for (int t = 1; t <= Rec.NumTrials; ++t)
            for (int s = 1; s <= Rec.NumResultsPerTrial; ++s)
                Rec.ResultData(s, t) = -1234567890.0f - 1234.5f * Rec.ResultData(s, t);
        Analyse(false);
        Check(code, "Molding.kvw in negative billions");
    }
    // Results in the hundred-thousands with decimals: the ANOVA's sums reach ten whole digits.
    for (const ScreenCode code : registered) {
        OpenSample("Molding.kvw");
        for (int t = 1; t <= Rec.NumTrials; ++t)
            for (int s = 1; s <= Rec.NumResultsPerTrial; ++s)
                Rec.ResultData(s, t) =
                    static_cast<float>(DecimalOfSingle(Rec.ResultData(s, t)) * 100000 + 0.25 * ((t + s) % 7));
        Analyse(false);
        Check(code, "Molding.kvw in hundred-thousands");
    }
    for (const ScreenCode code : registered)
        EXPECT_TRUE(shown.count(code)) << "the screen of code " << code << " never came up";
}

TEST_F(ScreenLayout, ArrayEditorsKeepTheirControlsApartAtTheSmallestAndLargestArrays) {
    for (const char* which : {"INNER", "OUTER"}) {
        for (const char* array : {"L4", "L81", "L64"}) {
            Rec = ExperimentRecord();
            Rec.EditArray = which;
            Rec.EditMode = "DESIGN";
            Rec.CurrentArrayName = array;
            Rec.LoadStandardArray = -1;
            EXPECT_TRUE(Check(ScreenCode::InnerTable, std::string(which) + " " + array))
                << which << " " << array;
        }
    }
}

// The Cancel button a form shows, if any.
QAbstractButton* CancelButtonOf(Form& f) {
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>())
        if (b->window() == &f && b->isVisible() && b->isEnabled() &&
            b->text().remove('&').trimmed() == "Cancel")
            return b;
    return nullptr;
}

// Escape is Cancel on every form that has a Cancel button: each registered screen as the navigation loop
// shows it, and every other form as its screen opens it. Where a screen's own rule makes Escape a key its
// boxes refuse, it presses nothing from them: the automatic design's factor sheets (no button answers it)
// and the criteria screen's edit box.
TEST_F(ScreenLayout, EscapeIsCancelOnEveryFormWithACancelButton) {
    std::set<std::string> checked;
    // On a form with a Cancel button, Escape typed as a keyboard types it presses that button, and so does
    // what Cancel does: from the control with the focus and from every box, table and text area a user can
    // type in. (The button's own handler is taken off for the count, so that the form stays for the next
    // press.)
    const auto refusedFrom = [](Form& f, const QWidget* w) {
        if (dynamic_cast<AutoEntryScreen*>(&f)) return true;
        if (auto* c = dynamic_cast<R02EvalCrit*>(&f)) return w == c->Text1;
        return false;
    };
    const auto ExpectEscapePressesCancel = [&checked, &refusedFrom](Form& f, const std::string& setting) {
        QPointer<QAbstractButton> cancel = CancelButtonOf(f);
        if (!cancel) return;
        const std::string name = ClassOf(f);
        checked.insert(name);
        QObject::disconnect(cancel, &QAbstractButton::clicked, nullptr, nullptr);
        int presses = 0;
        QObject::connect(cancel, &QAbstractButton::clicked, cancel, [&presses] { ++presses; });
        std::vector<QPointer<QWidget>> from = {f.focusWidget() ? f.focusWidget() : &f};
        for (QWidget* w : f.findChildren<QWidget*>())
            if (w->window() == &f && w->isVisible() && w->isEnabled() &&
                (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                 qobject_cast<QPlainTextEdit*>(w)))
                from.emplace_back(w);
        for (const QPointer<QWidget>& w : from) {
            if (!w || !cancel || !f.isVisible()) break;
            const int before = presses;
            const bool refused = refusedFrom(f, w);
            QTest::keyClick(w, Qt::Key_Escape);
            Pump();
            EXPECT_EQ(presses, before + (refused ? 0 : 1))
                << name << " (" << setting << "): Escape from " << NameOf(w)
                << (refused ? " pressed Cancel" : " did not press Cancel");
        }
    };
    ForEveryForm(ExpectEscapePressesCancel);
    // The screens of the analysis chain and of entry among them, whose Cancel was once deaf to Escape.
    for (const char* form : {"CA01AnovaScreen", "ME00MainEffectScreen", "OP00Optimum", "RE01Resgrid",
                             "FactorGrid", "InnerTable", "Op01ConfLev", "RT03DummyData", "F01Openfile"})
        EXPECT_TRUE(checked.count(form)) << form << " was not reached with its Cancel button";
    std::string all;
    for (const std::string& s : checked) all += " " + s;
    std::printf("Escape pressed Cancel on:%s\n", all.c_str());
}

// The characters a box holds, those its selection holds, and whether a user can type into it.
QString TextOfBox(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    return static_cast<const QPlainTextEdit*>(w)->toPlainText();
}
qsizetype SelectedOfBox(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->selectionLength();
    const QTextCursor at = static_cast<const QPlainTextEdit*>(w)->textCursor();
    return at.selectionEnd() - at.selectionStart();
}
bool TypedInto(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    const auto* lines = qobject_cast<const QPlainTextEdit*>(w);
    return lines && !lines->isReadOnly();
}

// Every box a user can type into on every form refuses whole, and at once, a paste of a million characters
// with tabs and line breaks (one cell of a million where a box hands pasted blocks to its grid, which judges
// a block cell by cell): the box keeps what it held, and its note names the length. A key typed after it is
// answered at once too: a box holding a million characters once kept the window busy for minutes a key.
TEST_F(ScreenLayout, EveryBoxOfEveryFormRefusesWholeAtOnceAPasteLongerThanABoxTakes) {
    constexpr qint64 kAtOnceMs = 5000;  // generous for the sanitizers
    const QString piece = "1234567\t89\r\n";
    QString million;
    while (million.size() + piece.size() <= 1000000) million += piece;
    million += QString(1000000 - million.size(), '5');
    const QString cell(1000000, '7');
    // Boxes whose screen refuses the paste keys itself, as every key its rule refuses: the Dummy Data
    // dialog's (the count silently, the bounds as a control key).
    const std::set<std::pair<std::string, std::string>> swallowed = {
        {"RT03DummyData", "SamplesText"}, {"RT03DummyData", "Text1"}, {"RT03DummyData", "Text2"}};
    std::set<std::string> checked;
    size_t boxes = 0;
    const auto expectRefused = [&](Form& f, const std::string& sample) {
        std::vector<QPointer<QWidget>> typed;
        for (QWidget* w : f.findChildren<QWidget*>())
            if (w->window() == &f && w->isVisible() && w->isEnabled() && TypedInto(w)) typed.emplace_back(w);
        for (const QPointer<QWidget>& box : typed) {
            if (!box || !f.isVisible()) break;
            const std::string where = ClassOf(f) + " (" + sample + "), " + NameOf(box);
            SCOPED_TRACE(where);
            checked.insert(ClassOf(f));
            ++boxes;
            const QString& pasted = box->property(kPastesBlocksProperty).toBool() ? cell : million;
            const QString held = TextOfBox(box);
            const qsizetype would = held.size() - SelectedOfBox(box) + pasted.size();
            QApplication::clipboard()->setText(pasted);
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            Pump();
            EXPECT_LT(clock.elapsed(), kAtOnceMs) << "the paste took " << clock.elapsed() << " ms";
            if (!box) continue;
            EXPECT_TRUE(TextOfBox(box) == held) << "the box holds other than it held";
            const QLabel* note = RefusedKeyNote(box);
            if (swallowed.count({ClassOf(f), NameOf(box)})) continue;
            ASSERT_NE(note, nullptr) << "refused unseen";
            EXPECT_NE(note->text().toStdString().find("would hold " + std::to_string(would) +
                                                      " characters and holds at most " +
                                                      std::to_string(kLongestBoxText)),
                      std::string::npos)
                << note->text().toStdString();
            clock.restart();
            QTest::keyClick(box, Qt::Key_5);
            Pump();
            EXPECT_LT(clock.elapsed(), kAtOnceMs) << "a key took " << clock.elapsed() << " ms";
        }
    };
    ForEveryForm(expectRefused);
    // The file name of Open and Save As, number and text boxes, the results grid's cell, a box of lines.
    for (const char* form : {"F01Openfile", "F02SaveAs", "V01VariationInput", "L01CompLossNom", "RE01Resgrid",
                             "Comment", "R02EvalCrit", "CC02NoteCond", "NominalVal", "RT03DummyData"})
        EXPECT_TRUE(checked.count(form)) << form << " was not reached with a box to type into";
    std::string all;
    for (const std::string& s : checked) all += " " + s;
    std::printf("%zu boxes refused a million characters pasted, on:%s\n", boxes, all.c_str());
}

}  // namespace
}  // namespace kv
