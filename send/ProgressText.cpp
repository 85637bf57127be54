#include "ProgressText.h"

#include <cinttypes>
#include <cstdio>

#include "Wording.h"

namespace {

std::string ClockText(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

std::string StartText(std::time_t t) {
    return Wording(QV_TEXT("Send", "開始 %1"), {ClockText(t)});
}

std::string EndText(std::time_t t) {
    // The spaces part it from the counters and the refusals around it.
    return " " + Wording(QV_TEXT("Send", "完了 %1"), {ClockText(t)}) + " ";
}

std::string RunningText(int64_t framesSent, int frameCount, const std::string& startText) {
    char text[64];
    // Counters are 64-bit so a run without a count never overflows; the
    // figures read as "%d" would print them.
    if (frameCount != 0) {
        std::snprintf(text, sizeof text, "%" PRId64 "/%d ", framesSent, frameCount);
    } else {
        std::snprintf(text, sizeof text, "%" PRId64 " ", framesSent);
    }
    return text + startText;
}

std::string RefusedText(int64_t framesRefused) {
    return Wording(QV_TEXT("Send", "送信失敗 %1"), {std::to_string(framesRefused)});
}
