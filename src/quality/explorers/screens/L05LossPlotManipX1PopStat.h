#pragma once
// The population statistics calculator as the loss function explorer offers it: the same grid, statistics
// and buttons, its own sample data and help text, results the user only reads, no diagram, and a Return
// that only closes it.
#include <QPlainTextEdit>

#include "quality/screens/L04PopStat.h"

namespace kv {

class L05LossPlotManipX1PopStat : public L04PopStat {
    Q_OBJECT

  public:
    QLabel* Label12 = nullptr;
    QPlainTextEdit* txtHelp = nullptr;

  protected:
    void CreateControls() override;
};

// Its sample data.
inline const std::vector<double> kExplorerPopulationSample{10.5,  12.3,  9.6,  9.2,  11.6, 10.3,  8.8,
                                                           12.5,  11.3,  10.8, 9.3,  8.11, 10.12, 9.33,
                                                           13.14, 10.08, 7.16, 8.25, 9.18, 12.2};

}  // namespace kv
