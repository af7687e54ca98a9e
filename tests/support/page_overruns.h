#pragma once
// What every printed page keeps, read from the page as the recording printer drew it: no text runs past the
// page frame's rules, across a rule of a table it stands in, or over another text. A text's blanks at either
// end are no ink and are not counted.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/print/font_metrics.h"
#include "platform/print/recording_surface.h"

namespace kv::test {

struct InkExtent {
    double left = 0, right = 0, top = 0, bottom = 0;
};

inline InkExtent InkOf(const PrintRecord& t) {
    const size_t first = t.text.find_first_not_of(' ');
    const size_t last = t.text.find_last_not_of(' ');
    InkExtent e{t.x1, t.x2, t.y1, t.y2};
    if (first == std::string::npos) return {t.x1, t.x1, t.y1, t.y2};
    e.left += FontTextWidthPoints(t.font, t.text.substr(0, first)) / 72;
    e.right -= FontTextWidthPoints(t.font, t.text.substr(last + 1)) / 72;
    return e;
}

// Every text of every page of the last document that passes the frame, crosses a rule or covers another
// text, said in words; empty when the pages keep to their frames and columns.
inline std::vector<std::string> PageOverruns(const RecordingSurface& p) {
    constexpr double kEps = 0.005;
    // The two lines of a heading overlap by the font's leading.
    constexpr double kLinesOverlap = 0.05;
    std::vector<std::string> faults;
    auto say = [&](int page, const std::string& what) {
        faults.push_back("page " + std::to_string(page) + ": " + what);
    };
    for (int page = 1; page <= p.PageCount(); ++page) {
        struct Rule {
            double x, top, bottom;
        };
        std::vector<Rule> rules;
        double frameLeft = 1e9, frameRight = -1e9;
        for (const PrintRecord& s : p.Shapes(page)) {
            if (s.kind == PrintRecord::Kind::Line && s.drawWidth == 10 && s.y1 == s.y2) {
                frameLeft = std::min(frameLeft, std::min(s.x1, s.x2));
                frameRight = std::max(frameRight, std::max(s.x1, s.x2));
            } else if (s.kind == PrintRecord::Kind::Line && std::abs(s.x1 - s.x2) < 1e-9) {
                rules.push_back({s.x1, std::min(s.y1, s.y2), std::max(s.y1, s.y2)});
            } else if (s.kind == PrintRecord::Kind::Box || s.kind == PrintRecord::Kind::FilledBox) {
                for (double x : {s.x1, s.x2})
                    rules.push_back({x, std::min(s.y1, s.y2), std::max(s.y1, s.y2)});
            }
        }
        const std::vector<PrintRecord> texts = p.Texts(page);
        std::vector<InkExtent> ink;
        for (const PrintRecord& t : texts) ink.push_back(InkOf(t));
        for (size_t i = 0; i < texts.size(); ++i) {
            const InkExtent& e = ink[i];
            const std::string quoted = "\"" + texts[i].text + "\"";
            if (e.right <= e.left) continue;
            if (frameRight > frameLeft && (e.left < frameLeft - kEps || e.right > frameRight + kEps)) {
                std::ostringstream s;
                s << quoted << " (" << e.left << " to " << e.right << " in) passes the frame (" << frameLeft
                  << " to " << frameRight << " in)";
                say(page, s.str());
            }
            const double middle = (e.top + e.bottom) / 2;
            for (const Rule& r : rules)
                if (middle > r.top + kEps && middle < r.bottom - kEps && e.left < r.x - kEps &&
                    e.right > r.x + kEps) {
                    std::ostringstream s;
                    s << quoted << " (" << e.left << " to " << e.right << " in) crosses the rule at " << r.x;
                    say(page, s.str());
                }
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const InkExtent& f = ink[j];
                if (f.right <= f.left) continue;
                const double across = std::min(e.right, f.right) - std::max(e.left, f.left);
                const double down = std::min(e.bottom, f.bottom) - std::max(e.top, f.top);
                if (across > kEps && down > kLinesOverlap)
                    say(page, quoted + " and \"" + texts[j].text + "\" overlap");
            }
        }
    }
    return faults;
}

}  // namespace kv::test
