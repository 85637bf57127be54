#include "RateControls.h"

#include <algorithm>
#include <climits>

#include "Controls.h"
#include "DataExchange.h"

namespace {

// What the value and unit show before a rate was ever chosen.
constexpr TransmitRate kFirstRate{1000, TransmitRate::Unit::Frames};

}  // namespace

void RateControls::Exchange(DataExchange& dx, bool paced, RateSetting& pacing) const {
    if (paced) {
        TransmitRate rate = pacing.GetRate().value_or(kFirstRate);
        int unitIndex = static_cast<int>(rate.unit);
        dx.ComboIndex(unit, unitIndex);
        rate.unit = static_cast<TransmitRate::Unit>(std::max(unitIndex, 0));
        dx.Double(value, rate.value, TransmitRate::kLowestValue,
                  TransmitRate::HighestValue(rate.unit));
        if (dx.IsReading())
            pacing.m_rate = rate.Text();
    } else if (dx.IsReading()) {
        pacing.m_rate.clear();
    }
    dx.Int(burst, pacing.m_burst, 1, INT_MAX);
    dx.Check(wireOverhead, pacing.m_wireOverhead);
}

void RateControls::Enable(QWidget& form, bool paced) const {
    for (const int id : {value, unit, burst, wireOverhead})
        FindControl(form, id)->setEnabled(paced);
}
