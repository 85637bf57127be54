#pragma once

#include <string>

#include "Wording.h"

// The user's texts of interface discovery and sending.
inline std::string NoDeviceListMessage() {
    return Wording(QV_TEXT("Send", "デバイス情報を取得できませんでした。"));
}
inline std::string NoUsableDeviceMessage() {
    return Wording(QV_TEXT("Send", "送信可能なインタフェースがありません。"));
}
inline std::string OpenFailureMessage() {
    return Wording(QV_TEXT("Send", "Winpcapのオープンに失敗しました。"));
}
inline std::string NegativeIntervalMessage() {
    return Wording(QV_TEXT("Send", "送信間隔には0以上の値を指定してください。"));
}
inline std::string InterfaceLostMessage() {
    return Wording(QV_TEXT("Send", "送信中にインタフェースが使えなくなりました。"));
}
// Said once when frames cannot leave in batches, with the reason.
inline std::string FrameByFrameNotice(const std::string& reason) {
    return Wording(QV_TEXT("Send", "一括送信を使えないため1フレームずつ送信します: %1"), {reason});
}
// A rate of the definition that cannot pace a run.
inline std::string RateRefusedMessage(const std::string& rate, int burst) {
    return Wording(
        QV_TEXT("Send",
                "送信レート「%1」(バースト %2) は使えません。"
                "レートは 10000、10Mbit、25% のように、バーストは 1 以上で指定してください。"),
        {rate, std::to_string(burst)});
}
inline std::string NoLinkSpeedMessage(const std::string& device, const std::string& rate) {
    return Wording(
        QV_TEXT(
            "Send",
            "%1 はリンク速度を報告しないため、リンク速度に対する割合 (%2) では送信できません。"),
        {device, rate});
}
// Added to the final text of a run that fell short of its rate.
inline std::string RateShortfallText(const std::string& asked, const std::string& achieved) {
    return Wording(QV_TEXT("Send", "レート未達 (指定 %1、実績 %2)"), {asked, achieved});
}
// A stamped run whose payload cannot carry the stamp.
inline std::string StampRoomMessage(size_t needed, size_t payload) {
    return Wording(QV_TEXT("Send",
                           "受信確認のスタンプには %1 バイト以上のペイロードが必要です"
                           "（いまのペイロードは %2 バイトです）。"),
                   {std::to_string(needed), std::to_string(payload)});
}
