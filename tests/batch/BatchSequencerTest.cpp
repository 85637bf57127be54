// The batch rules, event by event, without a dialog or a clock.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BatchSequencer.h"

namespace {

enum class Event {
    Sent,
    Stopped,
    OpenFailed,
    Lost,
    Refused,
    NotStarted,
    NotRead,
    Elapsed,
    Stop,
    RepeatOn,
    RepeatOff
};

using State = BatchSequencer::State;
const BatchStep kNothing{};
BatchStep Send(int row) {
    return BatchStep::Send(row);
}
BatchStep Wait(int ms) {
    return BatchStep::Wait(ms);
}
BatchStep End(BatchEnd reason) {
    return BatchStep::EndBy(reason);
}

struct Transition {
    Event event;
    BatchStep step;  // what the sequencer asks for next
    State state;     // and where it stands then
};

struct Script {
    const char* what;
    std::vector<int> pausesMs;
    bool repeat;
    BatchStep first;  // the answer to Start
    std::vector<Transition> transitions;
};

BatchStep Apply(BatchSequencer& sequencer, Event event) {
    switch (event) {
        case Event::Sent:
            return sequencer.RunFinished(SendOutcome::Completed);
        case Event::Stopped:
            return sequencer.RunFinished(SendOutcome::Stopped);
        case Event::OpenFailed:
            return sequencer.RunFinished(SendOutcome::OpenFailed);
        case Event::Lost:
            return sequencer.RunFinished(SendOutcome::InterfaceLost);
        case Event::Refused:
            return sequencer.RunFinished(SendOutcome::IntervalRefused);
        case Event::NotStarted:
            return sequencer.RunNotStarted();
        case Event::NotRead:
            return sequencer.RowNotRead();
        case Event::Elapsed:
            return sequencer.PauseElapsed();
        case Event::Stop:
            return sequencer.Stop();
        case Event::RepeatOn:
        case Event::RepeatOff:
            sequencer.SetRepeat(event == Event::RepeatOn);
            return {};
    }
    return {};
}

std::string Describe(const BatchStep& step) {
    return "kind " + std::to_string(step.kind) + " row " + std::to_string(step.row) + " pause " +
           std::to_string(step.pauseMs) + " end " + std::to_string(static_cast<int>(step.end));
}

TEST(BatchSequencer, FollowsTheRulesOfABatch) {
    const Script scripts[] = {
        {"no rows", {}, false, End(BatchEnd::NoRows), {{Event::Sent, kNothing, State::Idle}}},
        {"rows in turn, each row's own pause, none after the last",
         {100, 200, 300},
         false,
         Send(0),
         {{Event::Sent, Wait(100), State::Pausing},
          {Event::Elapsed, Send(1), State::Sending},
          {Event::Sent, Wait(200), State::Pausing},
          {Event::Elapsed, Send(2), State::Sending},
          {Event::Sent, End(BatchEnd::Done), State::Idle}}},
        {"repeat: the last row's pause, then row 0",
         {100, 200},
         true,
         Send(0),
         {{Event::Sent, Wait(100), State::Pausing},
          {Event::Elapsed, Send(1), State::Sending},
          {Event::Sent, Wait(200), State::Pausing},
          {Event::Elapsed, Send(0), State::Sending}}},
        {"one row repeating",
         {50},
         true,
         Send(0),
         {{Event::Sent, Wait(50), State::Pausing},
          {Event::Elapsed, Send(0), State::Sending},
          {Event::Sent, Wait(50), State::Pausing}}},
        {"repeat is read when a send ends",
         {7},
         false,
         Send(0),
         {{Event::RepeatOn, kNothing, State::Sending},
          {Event::Sent, Wait(7), State::Pausing},
          {Event::Elapsed, Send(0), State::Sending},
          {Event::RepeatOff, kNothing, State::Sending},
          {Event::Sent, End(BatchEnd::Done), State::Idle}}},
        {"a send the user stopped in the main window goes on to the next row",
         {0, 0},
         false,
         Send(0),
         {{Event::Stopped, Wait(0), State::Pausing}}},
        {"stop during a send ends when the send reports, repeat or not",
         {10, 10},
         true,
         Send(0),
         {{Event::Stop, BatchStep::Stop(), State::Stopping},
          {Event::Stop, kNothing, State::Stopping},
          {Event::Elapsed, kNothing, State::Stopping},
          {Event::Stopped, End(BatchEnd::Stopped), State::Idle}}},
        {"stop in a pause ends at once; a late pause end does nothing",
         {10, 10},
         true,
         Send(0),
         {{Event::Sent, Wait(10), State::Pausing},
          {Event::Stop, End(BatchEnd::Stopped), State::Idle},
          {Event::Elapsed, kNothing, State::Idle},
          {Event::Stop, kNothing, State::Idle}}},
        {"a row that cannot be read ends the batch",
         {0, 0},
         true,
         Send(0),
         {{Event::Sent, Wait(0), State::Pausing},
          {Event::Elapsed, Send(1), State::Sending},
          {Event::NotRead, End(BatchEnd::RowNotRead), State::Idle}}},
        {"an interface that does not open ends a repeating batch at once",
         {0, 0},
         true,
         Send(0),
         {{Event::OpenFailed, End(BatchEnd::InterfaceNotOpened), State::Idle},
          {Event::Sent, kNothing, State::Idle}}},
        {"an interface lost during a row ends a repeating batch",
         {0, 0},
         true,
         Send(0),
         {{Event::Sent, Wait(0), State::Pausing},
          {Event::Elapsed, Send(1), State::Sending},
          {Event::Lost, End(BatchEnd::InterfaceLost), State::Idle}}},
        {"a refused definition ends the batch",
         {0},
         true,
         Send(0),
         {{Event::Refused, End(BatchEnd::RunNotSent), State::Idle}}},
        {"a send that does not start ends the batch",
         {0},
         true,
         Send(0),
         {{Event::NotStarted, End(BatchEnd::RunNotSent), State::Idle}}},
        {"a failure while stopping is still the stop's end",
         {0},
         false,
         Send(0),
         {{Event::Stop, BatchStep::Stop(), State::Stopping},
          {Event::OpenFailed, End(BatchEnd::Stopped), State::Idle}}},
        {"events out of turn change nothing",
         {5},
         false,
         Send(0),
         {{Event::Elapsed, kNothing, State::Sending},
          {Event::Sent, End(BatchEnd::Done), State::Idle},
          {Event::NotRead, kNothing, State::Idle},
          {Event::NotStarted, kNothing, State::Idle}}},
    };
    for (const Script& script : scripts) {
        BatchSequencer sequencer;
        sequencer.SetRepeat(script.repeat);
        const BatchStep first = sequencer.Start(script.pausesMs);
        EXPECT_EQ(first, script.first) << script.what << ": " << Describe(first);
        for (size_t i = 0; i < script.transitions.size(); ++i) {
            const Transition& t = script.transitions[i];
            const BatchStep step = Apply(sequencer, t.event);
            EXPECT_EQ(step, t.step) << script.what << ", step " << i << ": " << Describe(step);
            EXPECT_EQ(sequencer.GetState(), t.state) << script.what << ", step " << i;
        }
    }
}

TEST(BatchSequencer, TellsTheRowUnderWayAndThePause) {
    BatchSequencer sequencer;
    sequencer.SetRepeat(true);
    sequencer.Start({250, 40});
    EXPECT_EQ(sequencer.GetCurrentRow(), 0);
    EXPECT_EQ(sequencer.GetRowCount(), 2);
    sequencer.RunFinished(SendOutcome::Completed);
    EXPECT_EQ(sequencer.GetCurrentRow(), 1) << "in a pause: the row sent next";
    EXPECT_EQ(sequencer.GetPauseMs(), 250);
    sequencer.PauseElapsed();
    sequencer.RunFinished(SendOutcome::Completed);
    EXPECT_EQ(sequencer.GetCurrentRow(), 0) << "after the last row: row 0";
    EXPECT_EQ(sequencer.GetPauseMs(), 40);
    EXPECT_EQ(sequencer.Start({1}), kNothing) << "one batch at a time";
}

}  // namespace
