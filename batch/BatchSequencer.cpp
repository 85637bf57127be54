#include "BatchSequencer.h"

#include <utility>

BatchStep BatchSequencer::Start(std::vector<int> pausesMs) {
    if (IsRunning())
        return {};
    m_pausesMs = std::move(pausesMs);
    if (m_pausesMs.empty())
        return EndBy(BatchEnd::NoRows);
    m_currentRow = 0;
    m_state = State::Sending;
    return BatchStep::Send(0);
}

BatchStep BatchSequencer::RowNotRead() {
    if (m_state != State::Sending && m_state != State::Stopping)
        return {};
    return EndBy(BatchEnd::RowNotRead);
}

BatchStep BatchSequencer::RunNotStarted() {
    if (m_state != State::Sending && m_state != State::Stopping)
        return {};
    return EndBy(BatchEnd::RunNotSent);
}

BatchStep BatchSequencer::RunFinished(SendOutcome outcome) {
    if (m_state == State::Stopping)
        return EndBy(BatchEnd::Stopped);
    if (m_state != State::Sending)
        return {};
    switch (outcome) {
        case SendOutcome::OpenFailed:
            return EndBy(BatchEnd::InterfaceNotOpened);
        case SendOutcome::IntervalRefused:
        case SendOutcome::FrameTooLong:
        case SendOutcome::RateRefused:
        case SendOutcome::VariationRefused:
        case SendOutcome::StampRefused:
        case SendOutcome::SourceRefused:  // a batch sends definitions, never captures
        case SendOutcome::SourceBroken:
            return EndBy(BatchEnd::RunNotSent);
        case SendOutcome::InterfaceLost:
            return EndBy(BatchEnd::InterfaceLost);
        case SendOutcome::Completed:
        case SendOutcome::Stopped:
            break;
    }
    const int finished = m_currentRow;
    if (finished + 1 >= GetRowCount() && !m_repeat)
        return EndBy(BatchEnd::Done);
    m_currentRow = (finished + 1) % GetRowCount();
    m_pauseMs = m_pausesMs[static_cast<size_t>(finished)];
    m_state = State::Pausing;
    return BatchStep::Wait(m_pauseMs);
}

BatchStep BatchSequencer::PauseElapsed() {
    if (m_state != State::Pausing)
        return {};
    m_state = State::Sending;
    return BatchStep::Send(m_currentRow);
}

BatchStep BatchSequencer::Stop() {
    switch (m_state) {
        case State::Sending:
            m_state = State::Stopping;
            return BatchStep::Stop();
        case State::Pausing:
            return EndBy(BatchEnd::Stopped);
        case State::Idle:
        case State::Stopping:
            break;
    }
    return {};
}

BatchStep BatchSequencer::EndBy(BatchEnd reason) {
    m_state = State::Idle;
    m_pauseMs = 0;
    return BatchStep::EndBy(reason);
}
