#include "core/shell_utilities.h"

#include <cmath>

#include "platform/basic/random.h"
#include "platform/basic/text_file.h"
#include "platform/basic/vb_error.h"
#include "platform/ini/profile.h"

namespace kv {

namespace {
constexpr int kIniBufferSize = 256;
constexpr int kInteractionColumns = 63;
}  // namespace

std::string ReadIniString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          const std::string& file) {
    std::string buffer;
    const int n = GetPrivateProfileString(section, key, defaultValue, buffer, kIniBufferSize, file);
    return buffer.substr(0, static_cast<size_t>(n));
}

void WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file) {
    WritePrivateProfileString(section, key, value, file);
}

void ReadDataPath(ExperimentRecord& r) { r.DataPath = ReadIniString("Paths", "DataPath", "", kIniFileName); }

std::string HelpFilePath(const std::string& helpFile) {
    return ReadIniString("Paths", "DataPath", "", kIniFileName) + helpFile;
}

bool LoadInteractionTable64(AppState& app, ExperimentRecord& r) {
    return LoadInteractionTable64From(ReadIniString("PATHS", "DATAPATH", "", kIniFileName) + "DATA-T64", app,
                                      r);
}

bool LoadInteractionTable64From(const std::string& path, AppState& app, ExperimentRecord& r) {
    try {
        TextFileReader in(path);
        for (int i = 1; i <= kInteractionColumns; ++i) {
            for (int j = 1; j <= kInteractionColumns; ++j) {
                // Stored as a byte: rounded, and anything outside 0..255 is an overflow.
                const double v = std::nearbyint(in.InputNumber());
                if (!(v >= 0 && v <= 255)) RaiseError(kErrOverflow);
                app.InteractionTable64(i, j) = static_cast<uint8_t>(v);
            }
        }
    } catch (const VbError&) {
        return false;
    }
    r.QCType = 0;
    return true;
}

void InitDisplayConstants(AppState& app) {
    static constexpr int16_t kOrder[11] = {17, 18, 19, 20, 21, 25, 26, 27, 28, 29, 30};
    app.GraphItemOrder.ReDim(1, 11);
    for (int i = 1; i <= 11; ++i) app.GraphItemOrder(i) = kOrder[i - 1];
}

float RandomBetween(float first, float second, int16_t flag) {
    // Formed in double so that the largest draw cannot round up onto `first`: with 10 and 2 the result stays
    // below 10, and its whole part is at most 9.
    const double value = double(second) + (double(first) - double(second)) * double(Rnd());
    if (flag == 0) return static_cast<float>(std::floor(value));
    float f = static_cast<float>(value);
    if (f == first && first != second) f = std::nextafter(first, second);
    return f;
}

}  // namespace kv
