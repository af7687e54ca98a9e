#include "platform/qt/chart_control.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPaintDevice>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QScreen>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/qt/drawing_painter.h"

namespace kv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Qt Charts takes chart and axis titles as rich text: a title such as "<===  Measured Results (y) ===> "
// would be read as a tag and vanish, and its runs of blanks would close up. Titles are the program's plain
// texts: escaped, with each run of blanks kept.
QString PlainTitle(const QString& s) {
    QString html = s.toHtmlEscaped();
    while (html.contains("  ")) html.replace("  ", "&nbsp; ");
    return html;
}
QString PlainTitle(const std::string& s) { return PlainTitle(Q(s)); }

constexpr double kMinLayoutWidth = 300;  // screen pixels
constexpr double kMinLayoutHeight = 225;
constexpr double kPrintTextPoints = 8;  // the smallest text on paper

QColor Colour(int code) { return QColor::fromRgb(ChartColour(code)); }

// The category axes take each label once; a repeated (or empty) label gets invisible zero-width marks so that
// every point keeps its own place.
QStringList PointLabels(const ChartModel& m) {
    QStringList out;
    std::set<QString> seen;
    for (int p = 1; p <= m.NumPoints(); ++p) {
        QString label = Q(m.PointLabel(p));
        while (!seen.insert(label).second) label += QChar(0x200B);
        out << label;
    }
    return out;
}

QString SetName(const ChartModel& m, int set) {
    const std::string& legend = m.Legend(set);
    return legend.empty() ? QString() : Q(legend);
}

// A numbered axis over [lo, hi] with a label and a grid line at each of the model's round ticks.
QCategoryAxis* NumberAxis(double lo, double hi, const std::vector<AxisTick>& ticks) {
    auto* axis = new QCategoryAxis;
    axis->setRange(lo, hi);
    axis->setStartValue(lo);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (const AxisTick& t : ticks) axis->append(Q(t.Label), t.Position);
    return axis;
}

// The value axis: the model's range, with its round ticks or the model's own label texts.
QAbstractAxis* ValueAxis(const ChartModel& m, bool paper) {
    const auto [bottom, top] = m.ValueRange();
    const auto& labels = m.YLabels();
    if (!labels.empty()) {
        auto* axis = new QCategoryAxis;
        axis->setRange(bottom, top);
        axis->setStartValue(bottom);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        const int n = static_cast<int>(labels.size());
        std::set<QString> seen;
        for (int i = 0; i < n; ++i) {
            QString text = Q(labels[i]);
            while (!seen.insert(text).second) text += QChar(0x200B);
            axis->append(text, n == 1 ? top : bottom + (top - bottom) * i / (n - 1));
        }
        return axis;
    }
    if (!paper) return NumberAxis(bottom, top, m.ValueTicks());
    // A printed chart is short: no more than six intervals, or the labels would crowd and be cut.
    constexpr int kPaperIntervals = 6;
    const int intervals = m.YTickIntervals > 0 ? std::min(m.YTickIntervals, kPaperIntervals) : 0;
    return NumberAxis(bottom, top, AxisTicks(bottom, top, intervals, m.ValueAxisOffset));
}

// A legend entry left out; marked as such too, because a marker's visibility also follows the legend's.
void HideMarker(QLegendMarker* marker) {
    marker->setVisible(false);
    marker->setProperty("kvLeftOut", true);
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) HideMarker(marker);
}

bool AnyPointColour(const ChartModel& m) {
    for (int p = 1; p <= m.NumPoints(); ++p)
        if (m.PointColourCode(p)) return true;
    return false;
}

void AddBars(QChart& chart, const ChartModel& m, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
    const bool stacked = m.Kind() == ChartKind::StackedBar;
    // One set with a colour per bar: each bar becomes its own set, stacked on nothing, named by its label.
    if (!stacked && m.NumSets() == 1 && AnyPointColour(m)) {
        auto* series = new QStackedBarSeries;
        for (int p = 1; p <= m.NumPoints(); ++p) {
            auto* set = new QBarSet(Q(m.PointLabel(p)));
            for (int q = 1; q <= m.NumPoints(); ++q) *set << (q == p ? m.Value(1, p) : 0.0);
            set->setColor(Colour(m.PointColourCode(p).value_or(m.SetColourCode(1))));
            series->append(set);
        }
        chart.addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        return;
    }
    QAbstractBarSeries* series = stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                         : static_cast<QAbstractBarSeries*>(new QBarSeries);
    for (int s = 1; s <= m.NumSets(); ++s) {
        auto* set = new QBarSet(SetName(m, s));
        for (int p = 1; p <= m.NumPoints(); ++p) *set << m.Value(s, p);
        if (m.SetHidden(s)) {
            set->setColor(Qt::transparent);
            set->setBorderColor(Qt::transparent);
        } else {
            set->setColor(Colour(m.SetColourCode(s)));
            // An outline keeps a bar of no height (a trial whose results agree) in sight as a line.
            QPen outline(Qt::black);
            outline.setWidthF(1.5);
            set->setPen(outline);
        }
        series->append(set);
    }
    series->setBarWidth(0.6);
    chart.addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    // A floating bar of no height (a trial whose results agree) is drawn as a mark at its value.
    if (stacked && m.NumSets() > 1 && m.SetHidden(1)) {
        auto* marks = new QScatterSeries;
        marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        marks->setMarkerSize(7);
        marks->setColor(Colour(m.SetColourCode(2)));
        marks->setBorderColor(Qt::black);
        for (int p = 1; p <= m.NumPoints(); ++p) {
            double height = 0;
            for (int s = 2; s <= m.NumSets(); ++s) height += m.Value(s, p);
            if (height == 0) marks->append(p - 1, m.Value(1, p));
        }
        chart.addSeries(marks);
        marks->attachAxis(xAxis);
        marks->attachAxis(yAxis);
        HideFromLegend(chart, marks);
    }
    // Hidden sets and sets without a legend text stay out of the legend.
    const auto markers = chart.legend()->markers(series);
    for (int i = 0; i < markers.size() && i < m.NumSets(); ++i)
        if (m.SetHidden(i + 1) || m.Legend(i + 1).empty()) HideMarker(markers[i]);
}

void AddLines(QChart& chart, const ChartModel& m, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
    for (int s = 1; s <= m.NumSets(); ++s) {
        QXYSeries* series = nullptr;
        if (m.Kind() == ChartKind::Points) {
            auto* scatter = new QScatterSeries;
            scatter->setMarkerSize(9);
            series = scatter;
        } else {
            auto* line = new QLineSeries;
            line->setPointsVisible(true);
            QPen pen(Colour(m.SetColourCode(s)));
            pen.setWidthF(2);
            line->setPen(pen);
            series = line;
        }
        series->setName(SetName(m, s));
        series->setColor(Colour(m.SetColourCode(s)));
        for (int p = 1; p <= m.NumPoints(); ++p)
            if (!m.PointLeftOut(p)) series->append(p - 1, m.Value(s, p));
        chart.addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        if (m.Legend(s).empty()) HideFromLegend(chart, series);
    }
    if (m.MeanLine && m.NumSets() >= 1) {
        double sum = 0;
        int n = 0;
        for (int p = 1; p <= m.NumPoints(); ++p)
            if (!m.PointLeftOut(p)) sum += m.Value(1, p), ++n;
        if (n > 0) {
            auto* mean = new QLineSeries;
            QPen pen(Qt::black);
            pen.setStyle(Qt::DashLine);
            mean->setPen(pen);
            mean->append(0, sum / n);
            mean->append(std::max(0, m.NumPoints() - 1), sum / n);
            chart.addSeries(mean);
            mean->attachAxis(xAxis);
            mean->attachAxis(yAxis);
            HideFromLegend(chart, mean);
        }
    }
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
    chart.addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
}

// Curves of many points as plain lines, the band behind them and the marker lines over them, each marker
// line labelled near the top of the plot.
void AddCurves(QChart& chart, const ChartModel& m, QAbstractAxis* xAxis, QAbstractAxis* yAxis) {
    const auto [bottom, top] = m.ValueRange();
    if (m.Band) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->append(m.Band->From, top);
        upper->append(m.Band->To, top);
        lower->append(m.Band->From, bottom);
        lower->append(m.Band->To, bottom);
        auto* band = new QAreaSeries(upper, lower);
        upper->setParent(band);
        lower->setParent(band);
        band->setName(Q(m.Band->Label));
        band->setColor(QColor::fromRgb(m.Band->Rgb));
        band->setBorderColor(QColor::fromRgb(m.Band->Rgb));
        Attach(chart, band, xAxis, yAxis);
        if (m.Band->Label.empty()) HideFromLegend(chart, band);
    }
    for (int s = 1; s <= m.NumSets(); ++s) {
        auto* line = new QLineSeries;
        QPen pen(QColor::fromRgb(m.SetColourRgb(s)));
        pen.setWidthF(2);
        pen.setStyle(ToQtStyle(m.SetLineStyle(s)));
        line->setPen(pen);
        line->setName(SetName(m, s));
        QList<QPointF> points;
        points.reserve(m.NumPoints());
        for (int p = 1; p <= m.NumPoints(); ++p) {
            const double x = m.X(s, p), y = m.Value(s, p);
            if (std::isfinite(x) && std::isfinite(y)) points.append(QPointF(x, y));
        }
        line->replace(points);
        Attach(chart, line, xAxis, yAxis);
        if (m.Legend(s).empty()) HideFromLegend(chart, line);
    }
    const double labelAt = top - (top - bottom) * 0.06;
    for (const ChartMarkerLine& mark : m.MarkerLines) {
        if (!std::isfinite(mark.X)) continue;
        auto* line = new QLineSeries;
        QPen pen(QColor::fromRgb(mark.Rgb));
        pen.setWidthF(1.5);
        pen.setStyle(ToQtStyle(mark.Style));
        line->setPen(pen);
        line->append(mark.X, bottom);
        line->append(mark.X, top);
        Attach(chart, line, xAxis, yAxis);
        HideFromLegend(chart, line);
        if (mark.Label.empty()) continue;
        // The label is the point label of an unmarked point on the line.
        auto* label = new QScatterSeries;
        label->setMarkerSize(1);
        label->setColor(Qt::transparent);
        label->setBorderColor(Qt::transparent);
        // Beside the line, towards the middle of the plot, so that the line does not strike through it.
        const auto [left, right] = m.XRange();
        const double aside = (right - left) * 0.025;
        label->append(mark.X < (left + right) / 2 ? mark.X + aside : mark.X - aside, labelAt);
        label->setPointLabelsVisible(true);
        QString text = Q(mark.Label);
        text.replace('@', QStringLiteral("\uFF20"));
        label->setPointLabelsFormat(text);
        label->setPointLabelsColor(QColor::fromRgb(mark.Rgb));
        label->setPointLabelsClipping(false);
        Attach(chart, label, xAxis, yAxis);
        HideFromLegend(chart, label);
    }
}

// On paper the slices carry their shares and the legend names them, so that no label is cut at the edge.
void AddPie(QChart& chart, const ChartModel& m, bool paper) {
    auto* series = new QPieSeries;
    if (m.NumSets() >= 1) {
        double total = 0;
        for (int p = 1; p <= m.NumPoints(); ++p) total += std::max(0.0, m.Value(1, p));
        for (int p = 1; p <= m.NumPoints(); ++p) {
            const double v = m.Value(1, p);
            if (!(v > 0)) continue;  // a share of nothing (or less) has no slice
            const QString pct = QString::number(v / total * 100, 'f', 1) + "%";
            QPieSlice* slice = series->append(Q(m.PointLabel(p)) + "  " + pct, v);
            slice->setColor(Colour(m.PointColourCode(p).value_or(16 + p - 1)));
            slice->setBorderColor(Qt::black);
            // A thin slice's label would sit on its neighbours'; the legend names it with its share.
            slice->setLabelVisible(v / total >= 0.03);
        }
    }
    series->setPieSize(0.7);
    chart.addSeries(series);
    if (!paper) return;
    const auto markers = chart.legend()->markers(series);
    const auto slices = series->slices();
    for (int i = 0; i < slices.size() && i < markers.size(); ++i) {
        markers[i]->setLabel(slices[i]->label());
        slices[i]->setLabel(slices[i]->label().section("  ", -1));
    }
}

}  // namespace

namespace {

// The title (broken into lines where it is wider than `width` pixels in `font`, when a width is given) and
// the subtitle under it as a smaller plain line.
QString TitleText(const ChartModel& m, const QFont& font = QFont(), double width = 0) {
    QStringList lines;
    if (width > 0) {
        const QFontMetricsF metrics(font);
        QString line;
        for (const QString& word : Q(m.Title).split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty()) lines << line;
    }
    if (lines.size() <= 1 && m.Subtitle.empty()) return PlainTitle(m.Title);
    if (lines.isEmpty()) lines << Q(m.Title);
    for (QString& line : lines) line = PlainTitle(line);
    QString html = "<center><b>" + lines.join("<br>") + "</b>";
    if (!m.Subtitle.empty())
        html +=
            "<br><span style=\"font-size:small; font-weight:normal\">" + PlainTitle(m.Subtitle) + "</span>";
    return html + "</center>";
}

// Every text of the chart in the model's font family; at `textPoints` (> 0) the texts take that size and the
// title its share more, else the sizes of the chart's theme stay.
void ApplyFonts(QChart& chart, const ChartModel& m, double textPoints) {
    auto adjust = [&](QFont f, double points) {
        if (!m.FontFamily.empty()) f.setFamily(Q(m.FontFamily));
        if (points > 0) f.setPointSizeF(points);
        return f;
    };
    QFont titleFont = adjust(chart.titleFont(), 0);
    titleFont.setBold(true);
    // On screen the title is 10 points at 100 %; on paper the text size, so that it fits a small chart.
    const double base = textPoints > 0 ? textPoints : 10.0;
    titleFont.setPointSizeF(std::clamp(base * m.TitleSizePercent / 100.0, 6.0, 30.0));
    chart.setTitleFont(titleFont);
    chart.legend()->setFont(adjust(chart.legend()->font(), textPoints));
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(adjust(axis->labelsFont(), textPoints));
        axis->setTitleFont(adjust(axis->titleFont(), textPoints));
    }
    for (QAbstractSeries* series : chart.series()) {
        if (auto* xy = qobject_cast<QXYSeries*>(series))
            xy->setPointLabelsFont(adjust(xy->pointLabelsFont(), textPoints));
        if (auto* pie = qobject_cast<QPieSeries*>(series))
            for (QPieSlice* slice : pie->slices())
                slice->setLabelFont(adjust(slice->labelFont(), textPoints));
    }
}

}  // namespace

void BuildChart(QChart& chart, const ChartModel& m, double textPoints) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundRoundness(0);
    chart.setTitle(TitleText(m));
    chart.legend()->setAlignment(m.Kind() == ChartKind::Pie || m.LegendAtRight ? Qt::AlignRight
                                                                               : Qt::AlignBottom);

    if (m.Kind() == ChartKind::Pie) {
        AddPie(chart, m, textPoints > 0);
        chart.legend()->setVisible(true);
        ApplyFonts(chart, m, textPoints);
        return;
    }
    QAbstractAxis* xAxis = nullptr;
    if (m.Kind() == ChartKind::XY) {
        const auto [left, right] = m.XRange();
        xAxis = NumberAxis(left, right, m.XTicks());
    } else if (m.Kind() == ChartKind::Bar || m.Kind() == ChartKind::StackedBar) {
        auto* axis = new QBarCategoryAxis;
        QStringList labels = PointLabels(m);
        // On paper a bar is narrow: a long label goes onto two lines rather than being cut.
        if (textPoints > 0)
            for (QString& label : labels)
                if (label.contains(" - "))
                    label = "<center>" + label.toHtmlEscaped().replace(" - ", "<br>") + "</center>";
        axis->append(labels);
        xAxis = axis;
    } else {
        const QStringList labels = PointLabels(m);
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        for (int i = 0; i < labels.size(); ++i) axis->append(labels[i], i + 0.5);
        axis->setRange(-0.5, static_cast<double>(std::max<qsizetype>(labels.size(), 1)) - 0.5);
        axis->setStartValue(-0.5);
        xAxis = axis;
    }
    xAxis->setTitleText(PlainTitle(m.XAxisTitle));
    QAbstractAxis* yAxis = ValueAxis(m, textPoints > 0);
    yAxis->setTitleText(PlainTitle(m.YAxisTitle));
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    if (m.Kind() == ChartKind::XY)
        AddCurves(chart, m, xAxis, yAxis);
    else if (m.Kind() == ChartKind::Bar || m.Kind() == ChartKind::StackedBar)
        AddBars(chart, m, xAxis, yAxis);
    else
        AddLines(chart, m, xAxis, yAxis);
    bool anyLegend = (m.Kind() == ChartKind::Bar && m.NumSets() == 1 && AnyPointColour(m)) ||
                     (m.Kind() == ChartKind::XY && m.Band && !m.Band->Label.empty());
    for (int s = 1; s <= m.NumSets(); ++s)
        if (!m.SetHidden(s) && !m.Legend(s).empty()) anyLegend = true;
    chart.legend()->setVisible(anyLegend);
    ApplyFonts(chart, m, textPoints);
}

ChartControl::ChartControl(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart;
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    bottom_ = new QLabel(this);
    bottom_->setObjectName("BottomTitle");
    bottom_->setAlignment(Qt::AlignCenter);
    bottom_->setWordWrap(true);
    bottom_->setTextFormat(Qt::PlainText);
    legend_ = new QLabel(this);
    legend_->setObjectName("PaperLegend");
    legend_->setAlignment(Qt::AlignCenter);
    legend_->setWordWrap(true);
    legend_->setTextFormat(Qt::RichText);
    legend_->setContentsMargins(6, 0, 6, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(legend_);
    layout->addWidget(bottom_);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    bottom_->hide();
    legend_->hide();
}

void ChartControl::SetModel(const ChartModel& model) {
    model_ = model;
    Draw();
}

void ChartControl::SetTextPoints(double points) {
    textPoints_ = points;
    for (QLabel* label : {bottom_, legend_}) {
        QFont f = label->font();
        if (points > 0) f.setPointSizeF(points);
        label->setFont(f);
    }
}

// On paper, where the chart is small, the legend goes under the plot as lines of text that wrap between
// entries (the chart's own legend would cut long entries short), and a long title is broken into lines.
void ChartControl::LayOutForPaper() {
    chart_->setTitle(TitleText(model_, chart_->titleFont(), width() * 0.8));
    chart_->setMargins(QMargins(4, 4, 4, 4));
    QLegend* legend = chart_->legend();
    QStringList entries;
    for (QLegendMarker* marker : legend->markers()) {
        if (marker->property("kvLeftOut").toBool() || marker->label().isEmpty()) continue;
        QColor colour = marker->brush().color();
        if (marker->brush().style() == Qt::NoBrush || colour.alpha() == 0) colour = marker->pen().color();
        QString text = marker->label().toHtmlEscaped();
        text.replace(' ', "&nbsp;");
        entries << "<span style=\"color:" + colour.name() + "\">&#9632;</span>&nbsp;" + text;
    }
    legend->setVisible(false);
    legend_->setText(entries.join(" &nbsp; &nbsp; "));
    legend_->setVisible(!entries.isEmpty());
}

void ChartControl::Draw() {
    BuildChart(*chart_, model_, textPoints_);
    if (!model_.FontFamily.empty())
        for (QLabel* label : {bottom_, legend_}) {
            QFont f = label->font();
            f.setFamily(Q(model_.FontFamily));
            label->setFont(f);
        }
    bottom_->setText(Q(model_.BottomTitle));
    bottom_->setVisible(!model_.BottomTitle.empty());
    if (textPoints_ > 0)
        LayOutForPaper();
    else
        legend_->hide();
    emit SDKPaint();
}

void ChartControl::Set(int setting, double value) {
    model_.Set(setting, value);
    if (setting == kChartDrawRequest && static_cast<int>(value) == kChartDraw) Draw();
}
void ChartControl::SetText(int setting, const std::string& text) { model_.SetText(setting, text); }
void ChartControl::SetIndexed(int setting, int index, double value) {
    model_.SetIndexed(setting, index, value);
}
void ChartControl::SetIndexedText(int setting, int index, const std::string& text) {
    model_.SetIndexedText(setting, index, text);
}

void RenderChart(QPainter& painter, const QRectF& target, const ChartModel& model) {
    if (target.width() <= 0 || target.height() <= 0) return;
    const QPaintDevice* device = painter.device();
    const double deviceDpi = device ? device->logicalDpiX() : 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? screen->logicalDotsPerInch() : 96.0;
    QSizeF layoutSize(target.width() / deviceDpi * screenDpi, target.height() / deviceDpi * screenDpi);
    // Below this size titles, legend and labels no longer fit beside the plot: a small chart is laid out at
    // it and drawn smaller, text included, rather than cut.
    const double grow =
        std::max({1.0, kMinLayoutWidth / layoutSize.width(), kMinLayoutHeight / layoutSize.height()});
    layoutSize *= grow;
    const QSize size(static_cast<int>(std::lround(layoutSize.width())),
                     static_cast<int>(std::lround(layoutSize.height())));
    // Laid out at the printed size on the screen's scale, off the screen, then drawn scaled onto the page.
    ChartControl control;
    control.setAttribute(Qt::WA_DontShowOnScreen);
    control.resize(size);
    // Texts at their printed size in points; only a chart too small for them (laid out larger and drawn
    // smaller) prints them smaller.
    control.SetTextPoints(kPrintTextPoints);
    ChartModel shown = model;
    shown.DrawRequest = kChartDraw;
    control.SetModel(shown);
    control.show();
    QCoreApplication::processEvents();
    if (control.Chart()->layout()) control.Chart()->layout()->activate();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    control.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    painter.restore();
    control.hide();
}

}  // namespace kv
