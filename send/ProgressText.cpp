#include "ProgressText.h"

#include <cinttypes>
#include <cstdio>

namespace {

std::string TimeText(const char* format, std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::snprintf(text, sizeof text, format, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

std::string StartText(std::time_t t) {
    return TimeText("開始 %02d:%02d:%02d", t);
}

std::string EndText(std::time_t t) {
    return TimeText(" 完了 %02d:%02d:%02d ", t);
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
    char text[64];
    std::snprintf(text, sizeof text, "送信失敗 %" PRId64, framesRefused);
    return text;
}
