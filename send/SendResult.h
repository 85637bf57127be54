#pragma once

#include <cstdint>
#include <string>

enum class SendOutcome {
    Completed,         // the count was reached
    Stopped,           // a stop request was seen before a frame
    OpenFailed,        // nothing sent: the interface did not open
    IntervalRefused,   // nothing sent: the interval is negative
    FrameTooLong,      // nothing sent: the payload leaves the largest frame
    RateRefused,       // nothing sent: the rate cannot pace a run on this interface
    VariationRefused,  // nothing sent: a variation does not fit the frame
    StampRefused,      // nothing sent: the payload cannot carry the stamp
    SourceRefused,     // nothing sent: the frames' source (a capture) cannot be read
    InterfaceLost,     // the interface went away (or down) during the run
    SourceBroken,      // the frames' source (a capture) broke off; those before were sent
};

// How a send run ended.
struct SendResult {
    SendOutcome outcome = SendOutcome::Completed;
    // The user's message for the failures and a lost interface, and the
    // system's own reason (shown beneath it).
    std::string message;
    std::string detail;
    // Frames handed to the interface, refused ones included, as the progress
    // text counts them; how many of them it refused, and its first reason.
    int64_t framesSent = 0;
    int64_t framesRefused = 0;
    std::string firstRefusal;
    // The last progress text; empty when the run showed none.
    std::string progressText;

    // True for the failures that sent nothing.
    bool Failed() const {
        return outcome == SendOutcome::OpenFailed || outcome == SendOutcome::IntervalRefused ||
               outcome == SendOutcome::FrameTooLong || outcome == SendOutcome::RateRefused ||
               outcome == SendOutcome::VariationRefused || outcome == SendOutcome::StampRefused ||
               outcome == SendOutcome::SourceRefused;
    }
};
