#pragma once

#include "RateSetting.h"

class DataExchange;
class QWidget;

// A rate row of a form, by resource number: the rate's value and its unit (a
// drop-down list in the order of TransmitRate::Unit), the frames of a burst
// and the check box that counts preamble, FCS and gap. The main form's
// 送信ペース and the capture replay's レート are such rows.
struct RateControls {
    int value;
    int unit;
    int burst;
    int wireOverhead;

    // Binds pacing to the row. paced: the rate is the chosen pacing; when it
    // is not, the value and unit keep what they show and reading leaves the
    // rate empty. A value outside the unit's range and a burst below 1 are
    // refused at their control.
    void Exchange(DataExchange& dx, bool paced, RateSetting& pacing) const;
    // The row can be edited while the rate is the chosen pacing only.
    void Enable(QWidget& form, bool paced) const;
};
