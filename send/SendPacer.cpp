#include "SendPacer.h"

#include <sys/prctl.h>

#include <algorithm>
#include <cmath>

#include "LinkSpeed.h"
#include "SendMessages.h"

namespace {

// Far enough to be never, near enough not to overflow the clock.
constexpr double kLatestSeconds = 1e9;
// A run this close to its rate reached it; a last frame this late was kept
// by the machine's scheduling of the moment, not by the rate.
constexpr double kReachedShare = 0.99;
constexpr std::chrono::milliseconds kLatenessAllowed{10};
constexpr int kShownDigits = 4;
// How long before a frame is due the clock is watched rather than slept on.
constexpr std::chrono::microseconds kWatchedBeforeDue{50};

double RoundedToShownDigits(double value) {
    if (value <= 0)
        return value;
    const double scale = std::pow(10.0, kShownDigits - 1 - std::floor(std::log10(value)));
    return std::round(value * scale) / scale;
}

}  // namespace

double Pace::CostOf(int frameLength) const {
    if (!countsBits)
        return 1;
    const int bytes = wireOverhead
                          ? std::max(frameLength, kLeastWireFrameBytes) + kWireOverheadBytes
                          : frameLength;
    return 8.0 * bytes;
}

std::optional<Pace> PaceOf(const TransmitRate& rate, int burst, bool wireOverhead,
                           std::optional<int> linkSpeedMbit) {
    Pace pace;
    pace.rate = rate;
    pace.burst = std::max(burst, 1);
    if (rate.unit == TransmitRate::Unit::Frames) {
        pace.perSecond = rate.value;
        return pace;
    }
    pace.countsBits = true;
    if (rate.unit != TransmitRate::Unit::PercentOfLink) {
        pace.perSecond = rate.BitsPerSecond();
        pace.wireOverhead = wireOverhead;
        return pace;
    }
    if (!linkSpeedMbit || *linkSpeedMbit <= 0)
        return std::nullopt;
    pace.perSecond = rate.value / 100 * *linkSpeedMbit * 1e6;
    pace.wireOverhead = true;
    return pace;
}

SendPacer::SendPacer(const Pace& pace) : m_pace(pace) {
    m_pace.burst = std::max(m_pace.burst, 1);
}

SendPacer::Clock::time_point SendPacer::TimeAt(double cost) const {
    const double seconds = std::min(cost / m_pace.perSecond, kLatestSeconds);
    return m_start +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

SendPacer::Clock::time_point SendPacer::NextDue() {
    return TimeAt(StartsBurst() ? m_cost : m_lastBurstCost);
}

void SendPacer::Take(int frameLength) {
    if (StartsBurst())
        m_lastBurstCost = m_cost;
    m_cost += m_pace.CostOf(frameLength);
    ++m_taken;
}

std::string SendPacer::ShortfallText(Clock::time_point lastHanded) const {
    if (m_taken == 0)
        return {};
    const std::optional<RateShortfall> shortfall = ShortfallOf(*this, m_pace.rate, lastHanded);
    return shortfall ? RateShortfallText(shortfall->asked.Text(), shortfall->achieved.Text())
                     : std::string();
}

std::optional<RateShortfall> ShortfallOf(const SendPacer& pacer, const TransmitRate& rate,
                                         SendPacer::Clock::time_point lastHanded) {
    using Seconds = std::chrono::duration<double>;
    const double due = Seconds(pacer.GetLastDue() - pacer.GetStart()).count();
    const double took = Seconds(lastHanded - pacer.GetStart()).count();
    if (due <= 0 || lastHanded - pacer.GetLastDue() <= kLatenessAllowed ||
        due >= kReachedShare * took)
        return std::nullopt;
    TransmitRate achieved = rate;
    achieved.value = RoundedToShownDigits(rate.value * due / took);
    return RateShortfall{rate, achieved};
}

PaceChoice ChoosePace(const RateSetting& setting, const std::string& device) {
    PaceChoice choice;
    if (!setting.IsPaced())
        return choice;
    choice.rate = setting.GetRate();
    if (!choice.rate || setting.m_burst < 1) {
        choice.refusal = RateRefusedMessage(setting.m_rate, setting.m_burst);
        return choice;
    }
    const bool ofLink = choice.rate->unit == TransmitRate::Unit::PercentOfLink;
    choice.pace = PaceOf(*choice.rate, setting.m_burst, setting.m_wireOverhead != 0,
                         ofLink ? LinkSpeedMbit(device) : std::nullopt);
    if (!choice.pace)
        choice.refusal = NoLinkSpeedMessage(device, choice.rate->Text());
    return choice;
}

bool WaitUntilDue(StopEvent& stop, SendPacer::Clock::time_point due) {
    if (stop.PauseUntil(due - kWatchedBeforeDue))
        return true;
    while (SendPacer::Clock::now() < due) {
    }
    return false;
}

PreciseWakeUps::PreciseWakeUps(bool wanted) {
    if (wanted) {
        m_slack = prctl(PR_GET_TIMERSLACK);
        prctl(PR_SET_TIMERSLACK, 1UL);
    }
}

PreciseWakeUps::~PreciseWakeUps() {
    if (m_slack > 0)
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(m_slack));
}
