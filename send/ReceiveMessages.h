#pragma once

#include <string>

#include "Wording.h"

// The user's texts of receiving.
inline std::string ReceiveOpenFailureMessage() {
    return Wording(QV_TEXT("Receive", "受信インタフェースを開けませんでした。"));
}
inline std::string ReceiveInterfaceLostMessage() {
    return Wording(QV_TEXT("Receive", "受信中にインタフェースが使えなくなりました。"));
}
