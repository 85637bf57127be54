#pragma once

// The user's texts of interface discovery and sending.
inline constexpr char kNoDeviceListMessage[] = "デバイス情報を取得できませんでした。";
inline constexpr char kNoUsableDeviceMessage[] = "送信可能なインタフェースがありません。";
inline constexpr char kOpenFailureMessage[] = "Winpcapのオープンに失敗しました。";
inline constexpr char kNegativeIntervalMessage[] = "送信間隔には0以上の値を指定してください。";
inline constexpr char kInterfaceLostMessage[] = "送信中にインタフェースが使えなくなりました。";
// Said once when frames cannot leave in batches; the reason follows.
inline constexpr char kFrameByFrameNotice[] = "一括送信を使えないため1フレームずつ送信します: ";
