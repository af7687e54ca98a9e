#include "core/title_graphics.h"

#include <cmath>

#include "core/normal_density.h"

namespace kv {

double TitleCurveDensity(float x, double mean, double sd) { return NormalDensity(x, mean, sd, kTitlePi); }

std::string TitleFirstCaption() { return std::string(kMakerName).substr(0, 1); }

namespace {

float Curve(float x, double sigma) {
    const double d = TitleCurveDensity(x, -60, sigma);
    return static_cast<float>((500 - 250000 * d) / 3 + 220);
}

}  // namespace

std::vector<TitlePass> TitleAnimation() {
    struct PassSpec {
        uint8_t r, g, b;
        double spread;
    };
    static const PassSpec kPasses[4] = {
        {255, 255, 255, 9}, {0, 0, 0, 7}, {255, 255, 0, 5}, {128, 0, 0, 0.65 * 3}};
    const std::string name = kMakerName;

    std::vector<TitlePass> out;
    for (int p = 1; p <= 4; ++p) {
        const PassSpec& look = kPasses[p - 1];
        TitlePass pass{look.r, look.g, look.b, {}, p < 4 ? name.substr(0, p + 1) : name};
        const double sigma = 100 * look.spread;
        float prevX = 0, prevY = 0, prevY2 = 0;
        for (float x = -2500; x <= 2500; x += 12) {
            float y = Curve(x, sigma);
            // From the second pass on the other curve is the previous, wider one; the first pass has a flat
            // base.
            const float y2 = p == 1 ? static_cast<float>(500.0 / 3 + 220) : Curve(x, 100 * (look.spread + 2));
            const float X = (x / 3 + 320 + static_cast<float>(p)) / 3 + 210;
            if (prevX > 0) {
                y *= 0.999f;
                pass.lines.push_back({prevX, prevY, X, y});
            }
            pass.lines.push_back({X, 385, X, y});
            if (prevY2 != 0 && y2 >= y) {
                pass.lines.push_back({prevX, prevY2, X, y2});
                pass.lines.push_back({X - 1, (2 * y2 + prevY2) / 3, X - 1, (2 * y + prevY) / 3});
                pass.lines.push_back({X - 2, (y2 + 2 * prevY2) / 3, X - 2, (y + 2 * prevY) / 3});
            }
            prevX = X;
            prevY = y;
            prevY2 = y2;
        }
        out.push_back(std::move(pass));
    }
    return out;
}

}  // namespace kv
