#pragma once
// The drawing surface of a form: text and lines that a screen draws on itself at positions in twips, kept
// so that the window can repaint them and a test can read what was drawn where.
#include <QColor>
#include <QFont>
#include <string>
#include <vector>

class QPainter;

namespace kv {

struct DrawnItem {
    bool IsLine = false;
    double X = 0, Y = 0;    // text: top-left corner; line: its start (twips)
    double X2 = 0, Y2 = 0;  // line: its end
    std::string Text;
    QColor Color = Qt::black;
};

class DrawnText {
  public:
    void Clear() { items_.clear(); }
    void Text(double x, double y, const std::string& text, const QColor& color = Qt::black);
    void Line(double x1, double y1, double x2, double y2, const QColor& color = Qt::black);
    void Paint(QPainter& p, const QFont& font) const;

    const std::vector<DrawnItem>& Items() const { return items_; }
    // The text drawn at that top (within half a twip), in the order drawn and joined; "" when none.
    std::string TextAt(double y) const;
    // The first text item equal to `text`, or nullptr.
    const DrawnItem* Find(const std::string& text) const;

  private:
    std::vector<DrawnItem> items_;
};

// The font the screens draw in: an 9.75-point sans serif.
QFont DrawingFont();
double TextWidthTwips(const QFont& font, const std::string& text);
double TextHeightTwips(const QFont& font);

}  // namespace kv
