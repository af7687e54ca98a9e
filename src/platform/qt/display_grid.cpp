#include "platform/qt/display_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/basic/key_text.h"
#include "platform/basic/vb_error.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"

namespace kv {
namespace {

constexpr int kErrBadRow = 30009;
constexpr int kErrBadCol = 30010;
constexpr int kDefaultRowTwips = 240;
constexpr int kDefaultColTwips = 900;
constexpr int kWheelRows = 3;
// A figure too wide for its cell is drawn smaller, by quarter points down to 1.25 points below the grid's
// font (7 of the screens' 8.25), before any of its digits is given up.
constexpr double kFigurePointsGiven = 1.25;
constexpr double kFigurePointStep = 0.25;

Qt::Alignment QtAlignment(int a) {
    switch (a) {
        case 1:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int Buttons(Qt::MouseButtons b) {
    int v = 0;
    if (b & Qt::LeftButton) v |= 1;
    if (b & Qt::RightButton) v |= 2;
    if (b & Qt::MiddleButton) v |= 4;
    return v;
}

int ShiftState(Qt::KeyboardModifiers m) {
    int v = 0;
    if (m & Qt::ShiftModifier) v |= 1;
    if (m & Qt::ControlModifier) v |= 2;
    if (m & Qt::AltModifier) v |= 4;
    return v;
}

// The beginning of `text` (never half of a character beyond the basic plane) wider than `most` pixels in
// `metrics`, measured at lengths doubling from a few characters, with its width; the whole text where no
// shorter beginning is. A text is taken never to be narrower than its beginning: a beginning counts as wider
// only by a margin of the widest glyph, which covers a last character shaped otherwise once the text goes
// on. So a text of a million characters is judged by about as many of them as the room could hold.
struct Beginning {
    QString text;
    int width = 0;
};
Beginning BeginningWiderThan(const QFontMetrics& metrics, const QString& text, int most) {
    constexpr qsizetype kFirstLength = 32;
    const int margin = std::max(0, metrics.maxWidth());
    for (qsizetype length = kFirstLength; length < text.size(); length *= 2) {
        const qsizetype cut = text[length - 1].isHighSurrogate() ? length + 1 : length;
        if (cut >= text.size()) break;
        QString beginning = text.left(cut);
        const int width = metrics.horizontalAdvance(beginning);
        if (width - margin > most) return {std::move(beginning), width};
    }
    return {text, metrics.horizontalAdvance(text)};
}

// The width of `text` where it is at most `most` pixels; above `most` where the text is wider.
int WidthUpTo(const QFontMetrics& metrics, const QString& text, int most) {
    return BeginningWiderThan(metrics, text, most).width;
}

// Whether a cell shows the whole of `text`, as the style draws it: within the margins it keeps on either side
// when it shortens a text that does not fit; without shortening (ElideNone), anywhere inside the cell, where
// the text stands as its alignment puts it and the cell cuts off what lies beyond its edges. A text wider
// than the cell is shown whole by neither, so it is measured no further than the cell's width; and the style,
// which lays out the whole text of the option it is given to find the room, is given no more of it either.
bool ShowsWhole(const QStyleOptionViewItem& opt, const QString& text) {
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    QStyleOptionViewItem measured = opt;
    Beginning beginning = BeginningWiderThan(QFontMetrics(opt.font), text, opt.rect.width());
    const int needs = beginning.width;
    measured.text = std::move(beginning.text);
    const QRect room =
        style->subElementRect(QStyle::SE_ItemViewItemText, &measured, w).adjusted(margin, 0, -margin, 0);
    if (opt.textElideMode != Qt::ElideNone) return needs <= room.width();
    const QRect drawn = QStyle::alignedRect(opt.direction, opt.displayAlignment & Qt::AlignHorizontal_Mask,
                                            QSize(needs, room.height()), room);
    return drawn.left() >= opt.rect.left() && drawn.right() <= opt.rect.right();
}

// A cell's or a label's tip: the whole text, a long one as a message quotes it (its beginning and its
// length), so that no tip grows with what it shows.
QString TipText(const QString& whole) {
    constexpr qsizetype kWholeTip = 256;
    if (whole.size() <= kWholeTip) return whole;
    return QString::fromStdString(TextInMessage(whole.toStdString()));
}

bool HoldsLineBreak(const QString& text) {
    for (const QChar c : text)
        if (c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

// Draws a cell whose text is too wide so that no part of it is lost on the left: a figure in E notation that
// fits, any other text from its first character. Its tip then shows the whole text.
class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void Prepare(QStyleOptionViewItem* opt, const QModelIndex& index) const { initStyleOption(opt, index); }

    // A sheet's cell takes a paste whole or refuses it whole: a line edit keeps 32767 characters and drops
    // the rest unseen, which would leave another number.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) HoldToLongestText(box);
        return editor;
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(opt, index);
        if (opt->text.isEmpty()) return;
        const auto fits = [opt](const QString& t) { return ShowsWhole(*opt, t); };
        if (fits(opt->text)) return;
        if (IsFigureText(opt->text)) {
            // Every digit of a figure counts: two figures shortened alike would read the same. It is drawn
            // smaller first, and shortened only where even the smallest size cannot hold it.
            const QFont full = opt->font;
            const double points = full.pointSizeF();
            for (double size = points - kFigurePointStep; points > 0 && size >= points - kFigurePointsGiven;
                 size -= kFigurePointStep) {
                QFont smaller = full;
                smaller.setPointSizeF(size);
                opt->font = smaller;
                opt->fontMetrics = QFontMetrics(smaller);
                if (fits(opt->text)) return;
            }
            opt->text = FigureThatFits(opt->text.trimmed(), fits);
            return;
        }
        opt->displayAlignment = (opt->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        if (opt->textElideMode != Qt::ElideNone) opt->textElideMode = Qt::ElideRight;
        // The style lays out all it is given: a long text is given from its first character only as far as
        // is wider than the cell, which shows the same, shortened or cut at the cell's edge.
        Beginning beginning = BeginningWiderThan(QFontMetrics(opt->font), opt->text, opt->rect.width());
        if (beginning.text.size() < opt->text.size() && !HoldsLineBreak(beginning.text))
            opt->text = std::move(beginning.text);
    }

    bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (e && e->type() == QEvent::ToolTip && index.isValid()) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            const QString whole = index.data(Qt::DisplayRole).toString();
            if (opt.text != whole || !ShowsWhole(opt, whole)) {
                QToolTip::showText(e->globalPos(), TipText(whole), view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(e, view, option, index);
    }
};

}  // namespace

bool IsFigureText(const QString& text) {
    // Read in one pass: blanks, a sign, digits with a point, an exponent, blanks. (A pattern with a choice of
    // where its digits end tries every split of a long run of digits before it says no.)
    const auto blank = [](QChar c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    const auto digit = [](QChar c) { return c >= '0' && c <= '9'; };
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto digitsFrom = [&] {
        const qsizetype start = i;
        while (i < n && digit(text[i])) ++i;
        return i - start;
    };
    while (i < n && blank(text[i])) ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    qsizetype figures = digitsFrom();
    if (i < n && text[i] == '.') {
        ++i;
        figures += digitsFrom();
    }
    if (figures == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
        if (digitsFrom() == 0) return false;
    }
    while (i < n && blank(text[i])) ++i;
    return i == n;
}

namespace {

// The digits of a whole number (no sign, no leading zero) moved by `by`, which is smaller in size: an
// exponent too long for any whole-number type keeps its every digit.
QString MovedBy(QString digits, qint64 by) {
    quint64 rest = by < 0 ? 0 - static_cast<quint64>(by) : static_cast<quint64>(by);
    for (qsizetype i = digits.size() - 1; i >= 0 && rest > 0; --i) {
        const int d = digits[i].digitValue();
        const int step = static_cast<int>(rest % 10);
        rest /= 10;
        int v = by < 0 ? d - step : d + step;
        if (v < 0) {
            v += 10;
            ++rest;
        } else if (v > 9) {
            v -= 10;
            ++rest;
        }
        digits[i] = QChar('0' + v);
    }
    if (rest > 0) digits.prepend(QString::number(rest));
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == '0') ++first;
    return digits.mid(first);
}

}  // namespace

QString FigureThatFits(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text) || !IsFigureText(text)) return text;
    const QString t = text.trimmed();
    const bool negative = t.startsWith('-');
    const qsizetype signs = negative || t.startsWith('+') ? 1 : 0;
    const qsizetype e = std::max(t.indexOf('e'), t.indexOf('E'));
    const qsizetype mantissaEnd = e < 0 ? t.size() : e;
    // The digits without the point, from the first that is not 0, and the power of ten of that one: the
    // exponent written, moved by where the point stands.
    const QString mantissa = t.mid(signs, mantissaEnd - signs);
    qsizetype point = mantissa.indexOf('.');
    if (point < 0) point = mantissa.size();
    const QString digits = QString(mantissa).remove('.');
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == '0') ++first;
    if (first == digits.size()) return QStringLiteral("0");
    const qint64 moved = static_cast<qint64>(point) - 1 - static_cast<qint64>(first);
    bool exponentNegative = false;
    QString exponent;
    {
        QString written = e < 0 ? QStringLiteral("0") : t.mid(e + 1);
        bool writtenNegative = written.startsWith('-');
        if (writtenNegative || written.startsWith('+')) written.remove(0, 1);
        qsizetype lead = 0;
        while (lead + 1 < written.size() && written[lead] == '0') ++lead;
        written.remove(0, lead);
        constexpr qsizetype kExactDigits = 17;  // with `moved`, within a 64-bit whole number
        if (written.size() <= kExactDigits) {
            const qint64 sum = (writtenNegative ? -written.toLongLong() : written.toLongLong()) + moved;
            exponentNegative = sum < 0;
            exponent = QString::number(sum < 0 ? 0 - static_cast<quint64>(sum) : static_cast<quint64>(sum));
        } else {
            // Far beyond the text's length: the sign is the written one's.
            exponentNegative = writtenNegative;
            exponent = MovedBy(written, writtenNegative ? -moved : moved);
        }
        if (exponent.size() < 2) exponent.prepend('0');
    }
    const qsizetype count = digits.size() - first;
    // The figure by its first n digits, the zeros at their end dropped.
    const auto form = [&](qsizetype n) {
        qsizetype end = first + n;
        while (end > first + 1 && digits[end - 1] == '0') --end;
        QString shown = negative ? QStringLiteral("-") : QString();
        shown += digits[first];
        if (end > first + 1) shown += '.' + digits.mid(first + 1, end - first - 1);
        return shown + 'E' + (exponentNegative ? '-' : '+') + exponent;
    };
    // A form with more digits is never narrower, and `fits` (a width within a room) takes a form wherever it
    // takes a wider one: the most digits that fit are found by doubling the count until a form does not fit,
    // then halving between, so only forms about as long as the one shown are made.
    QString shown = form(1);
    if (!fits(shown)) return shown;
    qsizetype fitting = 1, failing = 0;
    for (qsizetype n = 2;; n *= 2) {
        const qsizetype tried = std::min(n, count);
        QString f = form(tried);
        if (!fits(f)) {
            failing = tried;
            break;
        }
        fitting = tried;
        shown = std::move(f);
        if (tried == count) return shown;
    }
    while (failing - fitting > 1) {
        const qsizetype middle = fitting + (failing - fitting) / 2;
        QString f = form(middle);
        if (fits(f)) {
            fitting = middle;
            shown = std::move(f);
        } else {
            failing = middle;
        }
    }
    return shown;
}

void UseGridCells(QTableWidget* table) { table->setItemDelegate(new CellDelegate(table)); }

QStyleOptionViewItem GridCellOption(const QTableWidget* table, int r, int c, int width, int height) {
    QStyleOptionViewItem opt;
    opt.initFrom(table->viewport());
    opt.widget = table;
    opt.font = table->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.textElideMode = table->textElideMode();
    opt.showDecorationSelected = true;
    // The table draws a cell inside its grid lines.
    const int line = table->showGrid() ? 1 : 0;
    opt.rect = QRect(0, 0, width - line, height - line);
    const QModelIndex index = table->model()->index(r, c);
    if (const auto* cells = dynamic_cast<const CellDelegate*>(table->itemDelegateForIndex(index)))
        cells->Prepare(&opt, index);
    else {
        opt.text = index.data(Qt::DisplayRole).toString();
        const QVariant align = index.data(Qt::TextAlignmentRole);
        if (align.isValid()) opt.displayAlignment = Qt::Alignment(align.toInt());
    }
    return opt;
}

void SetFigureText(QLabel* label, const QString& text) {
    const QFontMetrics fm = label->fontMetrics();
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    const QString shown =
        FigureThatFits(text, [&](const QString& t) { return WidthUpTo(fm, t, room) <= room; });
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : TipText(text));
}

// The forms run-time's conversion, in whole twips; the grid uses one scale for both directions.
int DisplayGrid::TwipsToPx(int twips) { return TwipsToPixelsX(twips); }
int DisplayGrid::PxToTwips(int pixels) { return static_cast<int>(std::lround(PixelsToTwipsX(pixels))); }

DisplayGrid::DisplayGrid(QWidget* parent)
    : QFrame(parent),
      table_(new QTableWidget(this)),
      vbar_(new QScrollBar(Qt::Vertical, this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFocusProxy(table_);
    table_->setFrameShape(QFrame::NoFrame);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    // Sizes are the screens' to choose, narrow strip columns included.
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setMinimumSectionSize(0);
    // Scrolling is ours: Qt's own would move the fixed rows away with the rest.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setAutoScroll(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setWordWrap(false);
    // Tab is the grid's own only where a screen asks for it (SetTabMovesCell); otherwise it leaves the grid.
    table_->setTabKeyNavigation(false);
    UseGridCells(table_);
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    vbar_->hide();
    hbar_->hide();
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { OnTableCurrentChanged(r, c); });
    // A click selects its cell after the cell-change handler ran; where the handler moved the current cell
    // away (a cell refused), the selection goes with it, so that no refused cell looks chosen.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (syncing_ || table_->selectionMode() == QAbstractItemView::NoSelection) return;
        const QModelIndexList chosen = table_->selectionModel()->selectedIndexes();
        if (chosen.size() == 1 && (chosen[0].row() != row_ || chosen[0].column() != col_)) SyncTableCurrent();
    });
    connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) SetTopRow(v);
    });
    connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) SetLeftCol(v);
    });
    // A new grid: two rows and two columns, one of each fixed, the current cell the first scrolling one.
    SetRows(2);
    SetCols(2);
    SetFixedRows(1);
    SetFixedCols(1);
    row_ = 1;
    col_ = 1;
    table_->setCurrentCell(1, 1);
    setMinimumSize(16, 16);
}

QTableWidgetItem* DisplayGrid::ItemAt(int r, int c) {
    QTableWidgetItem* it = table_->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        table_->setItem(r, c, it);
        StyleCell(r, c);
    }
    return it;
}

void DisplayGrid::StyleCell(int r, int c) {
    QTableWidgetItem* it = table_->item(r, c);
    if (!it) return;
    const bool fixed = r < fixedRows_ || c < fixedCols_;
    it->setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    it->setBackground(fixed ? palette().button() : QBrush());
    it->setTextAlignment(QtAlignment(fixed ? FixedAlignment(c) : ColAlignment(c)));
}

void DisplayGrid::SetRows(int n) {
    if (n < 0) RaiseError(kErrIllegalCall);
    const int old = rows_;
    rows_ = n;
    // Qt moves its own current cell off a removed row; that is no move of the user's.
    syncing_ = true;
    table_->setRowCount(n);
    syncing_ = false;
    rowPx_.resize(n);
    for (int r = old; r < n; ++r) {
        rowPx_[r] = TwipsToPx(kDefaultRowTwips);
        table_->setRowHeight(r, rowPx_[r]);
    }
    fixedRows_ = std::min(fixedRows_, n);
    row_ = std::clamp(row_, 0, std::max(0, n - 1));
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, n - 1));
    SyncTableCurrent();
    ApplyScroll();
}

void DisplayGrid::SetCols(int n) {
    if (n < 0) RaiseError(kErrIllegalCall);
    const int old = cols_;
    cols_ = n;
    syncing_ = true;
    table_->setColumnCount(n);
    syncing_ = false;
    colAlign_.resize(n);
    fixedAlign_.resize(n);
    colPx_.resize(n);
    for (int c = old; c < n; ++c) {
        colPx_[c] = TwipsToPx(kDefaultColTwips);
        table_->setColumnWidth(c, colPx_[c]);
        colAlign_[c] = 0;
        fixedAlign_[c] = 0;
    }
    fixedCols_ = std::min(fixedCols_, n);
    col_ = std::clamp(col_, 0, std::max(0, n - 1));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, n));
    SyncTableCurrent();
    ApplyScroll();
}

void DisplayGrid::SetFixedRows(int n) {
    if (n < 0 || n > rows_) RaiseError(kErrBadRow);
    fixedRows_ = n;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) StyleCell(r, c);
    topRow_ = fixedRows_;  // a new split starts unscrolled
    ApplyScroll();
}

void DisplayGrid::SetFixedCols(int n) {
    if (n < 0 || n > cols_) RaiseError(kErrBadCol);
    fixedCols_ = n;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) StyleCell(r, c);
    leftCol_ = fixedCols_;
    ApplyScroll();
}

void DisplayGrid::SetRow(int r) {
    if (r < 0 || r >= rows_) RaiseError(kErrBadRow);
    MoveCurrent(r, col_, false);
}

void DisplayGrid::SetCol(int c) {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    MoveCurrent(row_, c, false);
}

QString DisplayGrid::TextMatrix(int r, int c) const {
    if (r < 0 || r >= rows_) RaiseError(kErrBadRow);
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    const QTableWidgetItem* it = table_->item(r, c);
    return it ? it->text() : QString();
}

void DisplayGrid::SetTextMatrix(int r, int c, const QString& s) {
    if (r < 0 || r >= rows_) RaiseError(kErrBadRow);
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    ItemAt(r, c)->setText(s);
}

QStyleOptionViewItem DisplayGrid::CellOption(int r, int c) const {
    if (r < 0 || r >= rows_) RaiseError(kErrBadRow);
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    return GridCellOption(table_, r, c, colPx_[c], rowPx_[r]);
}

void DisplayGrid::Clear() {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (QTableWidgetItem* it = table_->item(r, c)) it->setText(QString());
}

void DisplayGrid::SetTopRow(int r) {
    const int v = std::clamp(r, fixedRows_, std::max(fixedRows_, rows_ - 1));
    if (v == topRow_) return;
    topRow_ = v;
    ApplyScroll();
    emit Scroll();
}

void DisplayGrid::SetLeftCol(int c) {
    // One past the last column is allowed: every scrolling column is then out of view, which a screen uses
    // to keep a strip in step with a wider neighbour.
    const int v = std::clamp(c, fixedCols_, std::max(fixedCols_, cols_));
    if (v == leftCol_) return;
    leftCol_ = v;
    ApplyScroll();
    emit Scroll();
}

int DisplayGrid::RowHeight(int r) const {
    if (r < 0 || r >= rows_) RaiseError(kErrBadRow);
    return PxToTwips(rowPx_[r]);
}

void DisplayGrid::SetRowHeight(int r, int twips) {
    if (r < 0 || r >= rows_) RaiseError(kErrBadRow);
    rowPx_[r] = TwipsToPx(std::max(0, twips));
    table_->setRowHeight(r, rowPx_[r]);
    UpdateScrollBars();
}

int DisplayGrid::ColWidth(int c) const {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    return PxToTwips(colPx_[c]);
}

void DisplayGrid::SetColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    colPx_[c] = TwipsToPx(std::max(0, twips));
    table_->setColumnWidth(c, colPx_[c]);
    UpdateScrollBars();
}

void DisplayGrid::SetColAlignment(int c, int alignment) {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    colAlign_[c] = alignment;
    ApplyAlignment(c);
}

int DisplayGrid::ColAlignment(int c) const {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    return colAlign_[c];
}

void DisplayGrid::SetFixedAlignment(int c, int alignment) {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    fixedAlign_[c] = alignment;
    ApplyAlignment(c);
}

int DisplayGrid::FixedAlignment(int c) const {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    return fixedAlign_[c];
}

void DisplayGrid::ApplyAlignment(int c) {
    for (int r = 0; r < rows_; ++r) StyleCell(r, c);
}

int DisplayGrid::RowPos(int r) const {
    if (r < 0 || r >= rows_) RaiseError(kErrBadRow);
    int y = 0;
    if (r < fixedRows_ || r >= topRow_) {
        for (int i = 0; i < std::min(r, fixedRows_); ++i) y += rowPx_.at(i);
        for (int i = topRow_; i < r; ++i) y += rowPx_.at(i);
    } else {  // scrolled out above the first visible row
        for (int i = 0; i < fixedRows_; ++i) y += rowPx_.at(i);
        for (int i = r; i < topRow_; ++i) y -= rowPx_.at(i);
    }
    return PxToTwips(table_->y() + y);
}

int DisplayGrid::ColPos(int c) const {
    if (c < 0 || c >= cols_) RaiseError(kErrBadCol);
    int x = 0;
    if (c < fixedCols_ || c >= leftCol_) {
        for (int i = 0; i < std::min(c, fixedCols_); ++i) x += colPx_.at(i);
        for (int i = leftCol_; i < c; ++i) x += colPx_.at(i);
    } else {
        for (int i = 0; i < fixedCols_; ++i) x += colPx_.at(i);
        for (int i = c; i < leftCol_; ++i) x -= colPx_.at(i);
    }
    return PxToTwips(table_->x() + x);
}

void DisplayGrid::MoveTwips(int left, int top, int width, int height) {
    setGeometry(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}
int DisplayGrid::LeftTwips() const { return PxToTwips(x()); }
int DisplayGrid::TopTwips() const { return PxToTwips(y()); }
int DisplayGrid::WidthTwips() const { return PxToTwips(width()); }
int DisplayGrid::HeightTwips() const { return PxToTwips(height()); }

void DisplayGrid::SetHighLight(bool on) {
    table_->setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    if (on)
        SyncTableCurrent();
    else
        table_->clearSelection();
}

void DisplayGrid::SetScrollBarsEnabled(bool on) {
    scrollBarsOn_ = on;
    UpdateScrollBars();
}

// Rows between the fixed ones and the first visible row are hidden rather than scrolled away, so the fixed
// rows stay where they are; the same for columns.
void DisplayGrid::ApplyScroll() {
    for (int r = 0; r < rows_; ++r) table_->setRowHidden(r, r >= fixedRows_ && r < topRow_);
    for (int c = 0; c < cols_; ++c) table_->setColumnHidden(c, c >= fixedCols_ && c < leftCol_);
    UpdateScrollBars();
}

int DisplayGrid::MaxTopRow() const {
    int avail = table_->viewport()->height();
    for (int i = 0; i < fixedRows_; ++i) avail -= rowPx_.at(i);
    int top = rows_;
    int used = 0;
    while (top > fixedRows_ && used + rowPx_.at(top - 1) <= avail) used += rowPx_.at(--top);
    if (top == rows_) top = rows_ - 1;  // not even one row fits: let every row reach the top
    return std::max(fixedRows_, top);
}

int DisplayGrid::MaxLeftCol() const {
    int avail = table_->viewport()->width();
    for (int i = 0; i < fixedCols_; ++i) avail -= colPx_.at(i);
    int left = cols_;
    int used = 0;
    while (left > fixedCols_ && used + colPx_.at(left - 1) <= avail) used += colPx_.at(--left);
    if (left == cols_) left = cols_ - 1;
    return std::max(fixedCols_, left);
}

void DisplayGrid::UpdateScrollBars() {
    QRect area = contentsRect();
    bool needV = false, needH = false;
    // Two passes: one bar takes room that may make the other necessary.
    for (int pass = 0; pass < 2; ++pass) {
        QRect r = area;
        if (needV) r.setRight(r.right() - vbar_->sizeHint().width());
        if (needH) r.setBottom(r.bottom() - hbar_->sizeHint().height());
        table_->setGeometry(r);
        needV = scrollBarsOn_ && (MaxTopRow() > fixedRows_ || topRow_ > fixedRows_);
        needH = scrollBarsOn_ && (MaxLeftCol() > fixedCols_ || leftCol_ > fixedCols_);
    }
    QRect r = area;
    if (needV) r.setRight(r.right() - vbar_->sizeHint().width());
    if (needH) r.setBottom(r.bottom() - hbar_->sizeHint().height());
    table_->setGeometry(r);
    syncing_ = true;
    vbar_->setVisible(needV);
    hbar_->setVisible(needH);
    if (needV) {
        vbar_->setGeometry(r.right() + 1, r.top(), vbar_->sizeHint().width(), r.height());
        vbar_->setRange(fixedRows_, std::max(MaxTopRow(), topRow_));
        vbar_->setPageStep(std::max(1, MaxTopRow() > fixedRows_ ? rows_ - MaxTopRow() : 1));
        vbar_->setValue(topRow_);
    }
    if (needH) {
        hbar_->setGeometry(r.left(), r.bottom() + 1, r.width(), hbar_->sizeHint().height());
        hbar_->setRange(fixedCols_, std::max(MaxLeftCol(), leftCol_));
        hbar_->setValue(leftCol_);
    }
    syncing_ = false;
}

void DisplayGrid::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    UpdateScrollBars();
}

void DisplayGrid::SyncTableCurrent() {
    syncing_ = true;
    if (row_ >= fixedRows_ && col_ >= fixedCols_ && row_ < rows_ && col_ < cols_)
        table_->setCurrentCell(row_, col_);
    else
        table_->setCurrentCell(-1, -1);
    syncing_ = false;
}

void DisplayGrid::MoveCurrent(int r, int c, bool fromUser) {
    if (r == row_ && c == col_) return;
    row_ = r;
    col_ = c;
    SyncTableCurrent();
    if (fromUser) EnsureCurrentVisible();
    emit RowColChange();
}

void DisplayGrid::EnsureCurrentVisible() {
    if (row_ >= fixedRows_) {
        if (row_ < topRow_)
            SetTopRow(row_);
        else
            while (topRow_ < row_ &&
                   RowPos(row_) + RowHeight(row_) > PxToTwips(table_->y() + table_->viewport()->height()))
                SetTopRow(topRow_ + 1);
    }
    if (col_ >= fixedCols_) {
        if (col_ < leftCol_)
            SetLeftCol(col_);
        else
            while (leftCol_ < col_ &&
                   ColPos(col_) + ColWidth(col_) > PxToTwips(table_->x() + table_->viewport()->width()))
                SetLeftCol(leftCol_ + 1);
    }
}

void DisplayGrid::OnTableCurrentChanged(int r, int c) {
    if (syncing_ || r < 0 || c < 0) return;
    if (r < fixedRows_ || c < fixedCols_) return;  // fixed cells never become current by a click
    MoveCurrent(r, c, true);
}

bool DisplayGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == table_->viewport()) {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease: {
                auto* me = static_cast<QMouseEvent*>(e);
                const QPoint p = table_->viewport()->mapTo(this, me->position().toPoint());
                const int button = Buttons(me->button());
                if (e->type() == QEvent::MouseButtonPress)
                    emit MouseDown(button, ShiftState(me->modifiers()), PxToTwips(p.x()), PxToTwips(p.y()));
                else
                    emit MouseUp(button, ShiftState(me->modifiers()), PxToTwips(p.x()), PxToTwips(p.y()));
                break;
            }
            case QEvent::Wheel: {
                auto* we = static_cast<QWheelEvent*>(e);
                const int steps = we->angleDelta().y() / 120;
                if (steps != 0)
                    SetTopRow(std::min(topRow_ - steps * kWheelRows, std::max(MaxTopRow(), topRow_)));
                return true;
            }
            default:
                break;
        }
        return false;
    }
    if (watched == table_ && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const bool ctrl = ke->modifiers() & Qt::ControlModifier;
        const int firstR = fixedRows_, lastR = rows_ - 1, firstC = fixedCols_, lastC = cols_ - 1;
        if (lastR < firstR || lastC < firstC) return false;
        int r = std::max(row_, firstR), c = std::max(col_, firstC);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            if (!tabMovesCell_ || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
            const bool back = ke->key() == Qt::Key_Backtab || (ke->modifiers() & Qt::ShiftModifier);
            if (back && c > firstC) {
                --c;
            } else if (back) {
                c = lastC;
                r = r > firstR ? r - 1 : lastR;
            } else if (c < lastC) {
                ++c;
            } else {
                c = firstC;
                r = r < lastR ? r + 1 : firstR;
            }
            MoveCurrent(r, c, true);
            return true;
        }
        bool nav = true;
        switch (ke->key()) {
            case Qt::Key_Up:
                r = std::max(firstR, r - 1);
                break;
            case Qt::Key_Down:
                r = std::min(lastR, r + 1);
                break;
            case Qt::Key_Left:
                c = std::max(firstC, c - 1);
                break;
            case Qt::Key_Right:
                c = std::min(lastC, c + 1);
                break;
            case Qt::Key_PageUp:
                r = std::max(firstR, r - std::max(1, rows_ - MaxTopRow()));
                break;
            case Qt::Key_PageDown:
                r = std::min(lastR, r + std::max(1, rows_ - MaxTopRow()));
                break;
            case Qt::Key_Home:
                c = firstC;
                if (ctrl) r = firstR;
                break;
            case Qt::Key_End:
                c = lastC;
                if (ctrl) r = lastR;
                break;
            default:
                nav = false;
        }
        if (nav) {
            MoveCurrent(r, c, true);
            return true;
        }
        int key = 0;
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
            key = 13;
        else if (ke->key() == Qt::Key_Backspace)
            key = 8;
        else if (ke->key() == Qt::Key_Escape)
            key = 27;
        else if (!ke->text().isEmpty())
            key = ke->text().at(0).unicode();
        // Escape types nothing into a cell: it is the form's, which gives it to its Cancel.
        if (key == 27) return false;
        if (key != 0) {
            emit KeyPress(key);
            return true;
        }
    }
    return QFrame::eventFilter(watched, e);
}

DisplayGrid* NewGrid(QWidget* parent, const char* name, int fixedRows, int fixedCols) {
    auto* g = new DisplayGrid(parent);
    g->setObjectName(name);
    g->SetFixedRows(fixedRows);
    g->SetFixedCols(fixedCols);
    g->SetRow(std::min(fixedRows, g->Rows() - 1));  // the first scrolling cell is current, as on a new grid
    g->SetCol(std::min(fixedCols, g->Cols() - 1));
    g->SetScrollBarsEnabled(false);
    return g;
}

std::vector<std::string> GridEntries(const DisplayGrid& grid, int row, int col, const QString& text,
                                     const EntryReading& read) {
    std::vector<std::string> out{std::to_string(grid.Rows()) + "x" + std::to_string(grid.Cols())};
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            const std::string cell = (r == row && c == col ? text : grid.TextMatrix(r, c)).toStdString();
            out.push_back(read ? read(r, c, cell) : cell);
        }
    return out;
}

}  // namespace kv
