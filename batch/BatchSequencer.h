#pragma once

#include <vector>

#include "SendResult.h"

// Why a batch ended.
enum class BatchEnd {
    Done,                // the last row was sent and the batch does not repeat
    Stopped,             // 停止, in a pause or during a send
    NoRows,              // there was nothing to send
    RowNotRead,          // a listed file could not be read as a frame definition
    InterfaceNotOpened,  // no row would get out: the batch does not go on
    InterfaceLost,       // the interface went away during a row: so would the next
    RunNotSent,          // a row's send refused its definition or did not start
};

// What the driver of a batch does next.
struct BatchStep {
    enum Kind {
        Nothing,   // the event changes nothing
        SendRow,   // read row's file and send it, then report RunFinished
        Pause,     // wait pauseMs, then report PauseElapsed
        StopSend,  // stop the running send; its RunFinished ends the batch
        End,       // the batch is over, for the reason end
    };
    Kind kind = Nothing;
    int row = 0;
    int pauseMs = 0;
    BatchEnd end = BatchEnd::Done;

    bool operator==(const BatchStep&) const = default;

    static BatchStep Send(int row) { return {SendRow, row, 0, BatchEnd::Done}; }
    static BatchStep Wait(int ms) { return {Pause, 0, ms, BatchEnd::Done}; }
    static BatchStep Stop() { return {StopSend, 0, 0, BatchEnd::Done}; }
    static BatchStep EndBy(BatchEnd reason) { return {End, 0, 0, reason}; }
};

// The rules of a batch run, with no clock and no thread of its own: the
// driver (the batch dialog, quorvelin-cli batch) sends and waits as told and
// reports what happened. Each row's send is followed by that row's pause
// before the next row; after the last row the batch ends, or with repeat
// pauses by the last row's interval and starts over. 停止 ends it at once
// in a pause, and once the send has ended during a send. A row that cannot be
// read, an interface that does not open and a send that does not go out end
// the batch: the next row would meet the same fate.
class BatchSequencer {
public:
    enum class State { Idle, Sending, Pausing, Stopping };

    // Starts a batch whose row i pauses pausesMs[i] after its send.
    BatchStep Start(std::vector<int> pausesMs);
    // The row the last step named could not be read.
    BatchStep RowNotRead();
    // The send of the current row did not start.
    BatchStep RunNotStarted();
    // The send of the current row ended with outcome.
    BatchStep RunFinished(SendOutcome outcome);
    BatchStep PauseElapsed();
    BatchStep Stop();
    // Read when a send ends, so a change during the last row decides what follows it.
    void SetRepeat(bool repeat) { m_repeat = repeat; }

    State GetState() const { return m_state; }
    bool IsRunning() const { return m_state != State::Idle; }
    // The row being sent, or in a pause the row sent next.
    int GetCurrentRow() const { return m_currentRow; }
    int GetRowCount() const { return static_cast<int>(m_pausesMs.size()); }
    // The pause under way, in milliseconds.
    int GetPauseMs() const { return m_pauseMs; }

private:
    BatchStep EndBy(BatchEnd reason);

    std::vector<int> m_pausesMs;
    State m_state = State::Idle;
    int m_currentRow = 0;
    int m_pauseMs = 0;
    bool m_repeat = false;
};
