// The drawing model of forms (scale, pen, clipping, reading back) and its painter (what shows on the
// window, paced and at once).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <limits>

#include "platform/basic/vb_error.h"
#include "platform/chart/drawing_model.h"
#include "platform/qt/drawing_painter.h"
#include "platform/qt/form.h"
#include "platform/temp_folder.h"

namespace kv {
namespace {

using test::ErrorOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(DrawingModel, BasicColoursByNumber) {
    EXPECT_EQ(QBColor(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(QBColor(4), (Rgb{128, 0, 0}));
    EXPECT_EQ(QBColor(6), (Rgb{128, 128, 0}));
    EXPECT_EQ(QBColor(7), (Rgb{192, 192, 192}));
    EXPECT_EQ(QBColor(9), (Rgb{0, 0, 255}));
    EXPECT_EQ(QBColor(12), (Rgb{255, 0, 0}));
    EXPECT_EQ(QBColor(15), (Rgb{255, 255, 255}));
    EXPECT_EQ(ErrorOf([] { QBColor(16); }), 5);
    EXPECT_EQ(ErrorOf([] { QBColor(-1); }), 5);
}

// A user scale maps its corners onto the area's; strokes keep their place in twips when the scale changes.
TEST(DrawingModel, UserScaleMapsOntoTheAreaInTwips) {
    DrawingModel d;
    d.SetArea(9600, 7200);
    EXPECT_DOUBLE_EQ(d.ScaleWidth(), 9600);
    d.Scale(0, 0, 640, 480);
    EXPECT_DOUBLE_EQ(d.ScaleWidth(), 640);
    d.Line(320, 240, 640, 480);
    d.Scale(-1, 1, 1, -1);  // y upwards, origin in the middle
    d.Line(-1, 1, 0, 0);
    d.Scale();
    d.Line(10, 20, 30, 40);
    ASSERT_EQ(d.Strokes().size(), 3u);
    const double expected[3][4] = {{4800, 3600, 9600, 7200}, {0, 0, 4800, 3600}, {10, 20, 30, 40}};
    for (int i = 0; i < 3; ++i) {
        const Stroke& s = d.Strokes()[static_cast<size_t>(i)];
        EXPECT_DOUBLE_EQ(s.X, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(s.Y, expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(s.X2, expected[i][2]) << i;
        EXPECT_DOUBLE_EQ(s.Y2, expected[i][3]) << i;
    }
    d.Scale(0, 0, 640, 480);
    EXPECT_DOUBLE_EQ(d.FromTwipsX(4800), 320);
    EXPECT_DOUBLE_EQ(d.FromTwipsY(7200), 480);
    EXPECT_EQ(ErrorOf([&] { d.Scale(5, 0, 5, 480); }), 380);
    EXPECT_EQ(ErrorOf([&] { d.Scale(0, kNaN, 640, 480); }), 380);
    EXPECT_DOUBLE_EQ(d.ScaleWidth(), 640) << "a refused scale leaves the one in force";
}

// The pen carries colour, width and style into each stroke and moves to the end of what was drawn, also
// when nothing of it shows.
TEST(DrawingModel, PenMovesAndMarksEachStroke) {
    DrawingModel d;
    d.SetArea(12000, 8000);
    d.ForeColor = QBColor(9);
    d.SetDrawWidth(3);
    d.DrawStyle = PenStyle::Dot;
    d.Line(100, 100, 200, 300);
    d.LineTo(400, 300, QBColor(12));
    d.Line(-5000, -5000, -6000, -6000);  // off the form: not kept, but the pen goes there
    EXPECT_DOUBLE_EQ(d.CurrentX, -6000);
    d.Box(1000, 1000, 500, 2000);  // corners in any order
    d.Point(50, 60);
    d.Text(700, 800, "Xmin = ");
    EXPECT_GT(d.CurrentY, 800 + 200) << "below the text's line";
    ASSERT_EQ(d.Strokes().size(), 5u);
    const Stroke& to = d.Strokes()[1];
    EXPECT_EQ(to.Kind, StrokeKind::Line);
    EXPECT_EQ(to.Color, QBColor(12));
    EXPECT_EQ(to.Width, 3);
    EXPECT_EQ(to.Style, PenStyle::Dot);
    EXPECT_DOUBLE_EQ(to.X, 200);
    EXPECT_DOUBLE_EQ(to.Y, 300);
    const Stroke& box = d.Strokes()[2];
    EXPECT_EQ(box.Kind, StrokeKind::Box);
    EXPECT_EQ(box.Color, QBColor(9));
    EXPECT_EQ((std::vector<double>{box.X, box.Y, box.X2, box.Y2}),
              (std::vector<double>{500, 1000, 1000, 2000}));
    EXPECT_EQ(d.Find("Xmin = ")->Font.Name, "Arial");
    EXPECT_EQ(d.TextAt(800), "Xmin = ");
    EXPECT_EQ(ErrorOf([&] { d.SetDrawWidth(0); }), 380);

    const uint64_t clears = d.ClearCount();
    d.Clear();
    EXPECT_TRUE(d.Strokes().empty());
    EXPECT_EQ(d.ClearCount(), clears + 1);
    EXPECT_EQ(d.CurrentX, 0);
    EXPECT_EQ(d.CurrentY, 0);
}

// Every coordinate a screen can compute, however far off or undefined, ends as a stroke inside the widened
// area or as nothing; a part that shows is kept exactly.
TEST(DrawingModel, ClipsToTheAreaInDoubles) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool kept;
        double cx1, cy1, cx2, cy2;  // the stroke kept
    };
    const double W = 9000, H = 6000;
    const double m = 1440 + 30;  // the margin of a one-pixel pen
    const double big = std::numeric_limits<double>::max();
    const Case cases[] = {
        {"inside", 10.5, 20.25, 8000, 5000, true, 10.5, 20.25, 8000, 5000},
        {"on the edges", 0, 0, W, H, true, 0, 0, W, H},
        {"out on the right", 1000, 1000, 1e9, 1000, true, 1000, 1000, W + m, 1000},
        {"across, far both ways", -big, 3000, big, 3000, true, -m, 3000, W + m, 3000},
        {"steep from far above", 4500, -1e12, 4500, 3000, true, 4500, -m, 4500, 3000},
        {"diagonal through a corner", -3000, -3000, 1000, 1000, true, -m, -m, 1000, 1000},
        {"wholly left", -1e6, 0, -2e6, 6000, false, 0, 0, 0, 0},
        {"parallel above", 0, -1e5, 9000, -1e5, false, 0, 0, 0, 0},
        {"NaN end", 0, 0, kNaN, 100, false, 0, 0, 0, 0},
        {"infinite end", 0, 0, 100, kInf, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DrawingModel d;
        d.SetArea(W, H);
        d.Line(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(d.Strokes().size(), c.kept ? 1u : 0u) << c.what;
        if (!c.kept) continue;
        const Stroke& s = d.Strokes()[0];
        EXPECT_DOUBLE_EQ(s.X, c.cx1) << c.what;
        EXPECT_DOUBLE_EQ(s.Y, c.cy1) << c.what;
        EXPECT_DOUBLE_EQ(s.X2, c.cx2) << c.what;
        EXPECT_DOUBLE_EQ(s.Y2, c.cy2) << c.what;
    }

    // Boxes are cut to the widened area; points and texts that cannot show are not kept.
    DrawingModel d;
    d.SetArea(W, H);
    d.Box(200, 100, 8000, 97.5e6);  // a marker far below the form
    d.FilledBox(-1e300, -1e300, 1e300, 1e300, QBColor(7));
    d.FilledBox(W + 2 * m, 0, W + 3 * m, 100, QBColor(7));
    d.Box(kNaN, 0, 10, 10);
    d.Point(W + 1, 10);
    d.Point(kInf, 10);
    d.Text(W + 1, 10, "right of the form");
    d.Text(10, kNaN, "nowhere");
    d.Text(-500, 300, "starts left of the form");
    ASSERT_EQ(d.Strokes().size(), 3u);
    EXPECT_EQ((std::vector<double>{d.Strokes()[0].X, d.Strokes()[0].Y, d.Strokes()[0].X2, d.Strokes()[0].Y2}),
              (std::vector<double>{200, 100, 8000, H + m}));
    EXPECT_EQ((std::vector<double>{d.Strokes()[1].X, d.Strokes()[1].Y, d.Strokes()[1].X2, d.Strokes()[1].Y2}),
              (std::vector<double>{-m, -m, W + m, H + m}));
    EXPECT_EQ(d.Strokes()[2].Text, "starts left of the form");
}

// --- The painter

class Canvas : public QWidget {
  public:
    Canvas() : painter(*this, drawing) {
        resize(400, 300);
        drawing.SetArea(PixelsToTwipsX(400), PixelsToTwipsY(300));
    }
    DrawingModel drawing;
    DrawingPainter painter;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        painter.Paint(p);
    }
};

// An explorer's plot: a red frame, then a curve of 3000 points joined one short line at a time, clipped to
// the frame, the first point marked in black.
size_t DrawCurve(DrawingModel& d, double left, double top, double right, double bottom) {
    d.Box(left, top, right, bottom, QBColor(12));
    const size_t first = d.Strokes().size();
    for (int i = 1; i <= 3000; ++i) {
        const double x = left + (right - left) * i / 3000.0;
        double y = bottom - (bottom - top) * 1.3 * std::sin(i / 3000.0 * 3.14159);  // rises above the top
        y = std::max(y, top);
        if (i == 1)
            d.Line(x, y, x + 1, y + 1, QBColor(0));
        else
            d.LineTo(x, y, QBColor(2));
    }
    return first;
}

TEST(DrawingPainter, PacedCurveReplaysAtOnceInTestsAndReadsBackStrokeByStroke) {
    Canvas c;
    c.show();
    const double left = 300, top = 200, right = 5700, bottom = 4200;
    const size_t first = DrawCurve(c.drawing, left, top, right, bottom);
    ASSERT_FALSE(DrawingPainter::PacingOn()) << "the tests run on the offscreen platform";
    QElapsedTimer clock;
    clock.start();
    c.painter.ShowPaced(first, std::chrono::milliseconds(1));  // 3 seconds when paced
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(c.painter.Showing());

    const std::vector<Stroke>& s = c.drawing.Strokes();
    ASSERT_EQ(s.size(), 3001u);
    EXPECT_EQ(c.painter.Shown(), 3001u);
    EXPECT_EQ(s[0].Kind, StrokeKind::Box);
    EXPECT_EQ(s[1].Color, QBColor(0));
    for (size_t i = 2; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].Color, QBColor(2));
        EXPECT_DOUBLE_EQ(s[i].X, s[i - 1].X2) << "each line goes on from the last";
        EXPECT_DOUBLE_EQ(s[i].X2, left + (right - left) * static_cast<double>(i) / 3000.0);
        ASSERT_GE(s[i].Y2, top);
    }
    EXPECT_DOUBLE_EQ(s[1500].Y2, top) << "the middle of the curve runs along the top";
}

// With pacing on, the window repaints and timers run while the curve grows; a clear ends the show at once.
TEST(DrawingPainter, PacedShowGrowsAndEndsWhenCleared) {
    DrawingPainter::SetPacing(DrawingPainter::Pacing::On);
    Canvas c;
    c.show();
    const size_t first = DrawCurve(c.drawing, 300, 200, 5700, 4200);
    size_t seen = 0;
    bool showing = false;
    QTimer::singleShot(60, &c, [&] {
        showing = c.painter.Showing();
        seen = c.painter.Shown();
    });
    c.painter.ShowPaced(first, std::chrono::microseconds(100));  // 0.3 seconds
    EXPECT_TRUE(showing);
    EXPECT_GT(seen, first) << "the frame at once, then part of the curve";
    EXPECT_LT(seen, 3001u);
    EXPECT_EQ(c.painter.Shown(), 3001u);

    DrawCurve(c.drawing, 300, 200, 5700, 4200);
    QTimer::singleShot(30, &c, [&] { c.drawing.Clear(); });
    QElapsedTimer clock;
    clock.start();
    c.painter.ShowPaced(first, std::chrono::milliseconds(10));  // 30 seconds unless cut short
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(c.painter.Showing());
    DrawingPainter::SetPacing(DrawingPainter::Pacing::Default);
}

// What the painter puts on the window: twips to pixels, colours, a filled box, a line cut from far off, a
// tick drawn as a box of no width.
TEST(DrawingPainter, PaintsStrokesAtTheirPixels) {
    Canvas c;
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    c.drawing.FilledBox(10 * tx, 10 * ty, 40 * tx, 30 * ty, QBColor(9));
    c.drawing.Line(-1e300, 100 * ty, 1e300, 100 * ty, QBColor(12));
    c.drawing.SetDrawWidth(5);
    c.drawing.Line(200 * tx, 150 * ty, 200 * tx, 250 * ty, QBColor(2));
    c.drawing.Text(300 * tx, 20 * ty, "Cpk", QBColor(4));
    c.drawing.SetDrawWidth(1);
    c.drawing.Box(100 * tx, 200 * ty, 100 * tx, 260 * ty, QBColor(12));  // a tick
    const QImage img = c.grab().toImage();
    EXPECT_EQ(img.pixelColor(25, 20), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(1, 100), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(398, 100), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(202, 200), QColor(0, 128, 0)) << "five pixels wide";
    EXPECT_EQ(img.pixelColor(25, 60), QColor(192, 192, 192));
    EXPECT_EQ(img.pixelColor(100, 230), QColor(255, 0, 0));
    int ink = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 300; x < 330; ++x) {
            const QColor p = img.pixelColor(x, y);
            ink += p.red() > p.green() + 40 && p.green() == p.blue();
        }
    EXPECT_GT(ink, 5) << "the text is drawn below its top-left corner";
}

// A marker label placed by a scale of 97.5 million twips per unit, or by an undefined value, stays off the
// form instead of wrapping round onto it.
TEST(DrawingPainter, MarkLabelsFarOffStayOffTheForm) {
    Canvas c;
    auto* label = new QLabel("USL", &c);
    PlaceMarkTwips(label, 2000, 1500);
    EXPECT_EQ(label->pos(), QPoint(TwipsToPixelsX(2000), TwipsToPixelsY(1500)));
    const double far[] = {97.5e6 * 4, (4294967296.0 + 100) * TwipsPerPixelX(), -1e300, kNaN, kInf};
    for (double x : far) {
        PlaceMarkTwips(label, x, 1500);
        EXPECT_FALSE(c.rect().intersects(label->geometry())) << x;
    }
}

}  // namespace
}  // namespace kv
