#include "IcmpMessageNames.h"

#include <QtGlobal>

namespace {

// RFC 4443 and 4861, 2710 and 3810.
constexpr IcmpCodeName kUnreachable6[] = {
    {0, QT_TRANSLATE_NOOP("IcmpMessages", "経路なし")},
    {1, QT_TRANSLATE_NOOP("IcmpMessages", "管理上の禁止")},
    {2, QT_TRANSLATE_NOOP("IcmpMessages", "送信元のスコープ外")},
    {3, QT_TRANSLATE_NOOP("IcmpMessages", "アドレス到達不能")},
    {4, QT_TRANSLATE_NOOP("IcmpMessages", "ポート到達不能")},
    {5, QT_TRANSLATE_NOOP("IcmpMessages", "送信元アドレスのポリシー違反")},
    {6, QT_TRANSLATE_NOOP("IcmpMessages", "宛先への経路の拒否")},
};
constexpr IcmpCodeName kTimeExceeded6[] = {
    {0, QT_TRANSLATE_NOOP("IcmpMessages", "ホップリミット超過")},
    {1, QT_TRANSLATE_NOOP("IcmpMessages", "再構築時間超過")},
};
constexpr IcmpCodeName kParameterProblem6[] = {
    {0, QT_TRANSLATE_NOOP("IcmpMessages", "ヘッダフィールドの誤り")},
    {1, QT_TRANSLATE_NOOP("IcmpMessages", "不明な次ヘッダ")},
    {2, QT_TRANSLATE_NOOP("IcmpMessages", "不明な IPv6 オプション")},
};

constexpr IcmpMessageName kIcmpv6[] = {
    {128, QT_TRANSLATE_NOOP("IcmpMessages", "エコー要求"), {}},
    {129, QT_TRANSLATE_NOOP("IcmpMessages", "エコー応答"), {}},
    {1, QT_TRANSLATE_NOOP("IcmpMessages", "宛先到達不能"), kUnreachable6},
    {2, QT_TRANSLATE_NOOP("IcmpMessages", "パケット過大"), {}},
    {3, QT_TRANSLATE_NOOP("IcmpMessages", "時間超過"), kTimeExceeded6},
    {4, QT_TRANSLATE_NOOP("IcmpMessages", "パラメータ異常"), kParameterProblem6},
    {133, QT_TRANSLATE_NOOP("IcmpMessages", "ルータ要請"), {}},
    {134, QT_TRANSLATE_NOOP("IcmpMessages", "ルータ広告"), {}},
    {135, QT_TRANSLATE_NOOP("IcmpMessages", "近隣要請"), {}},
    {136, QT_TRANSLATE_NOOP("IcmpMessages", "近隣広告"), {}},
    {137, QT_TRANSLATE_NOOP("IcmpMessages", "リダイレクト"), {}},
    {130, QT_TRANSLATE_NOOP("IcmpMessages", "MLD 照会"), {}},
    {131, QT_TRANSLATE_NOOP("IcmpMessages", "MLD 報告"), {}},
    {132, QT_TRANSLATE_NOOP("IcmpMessages", "MLD 終了"), {}},
    {143, QT_TRANSLATE_NOOP("IcmpMessages", "MLDv2 報告"), {}},
};

// RFC 792.
constexpr IcmpCodeName kUnreachable4[] = {
    {0, QT_TRANSLATE_NOOP("IcmpMessages", "ネットワーク到達不能")},
    {1, QT_TRANSLATE_NOOP("IcmpMessages", "ホスト到達不能")},
    {2, QT_TRANSLATE_NOOP("IcmpMessages", "プロトコル到達不能")},
    {3, QT_TRANSLATE_NOOP("IcmpMessages", "ポート到達不能")},
    {4, QT_TRANSLATE_NOOP("IcmpMessages", "断片化が必要")},
    {5, QT_TRANSLATE_NOOP("IcmpMessages", "ソースルート失敗")},
};
constexpr IcmpCodeName kRedirect4[] = {
    {0, QT_TRANSLATE_NOOP("IcmpMessages", "ネットワーク宛て")},
    {1, QT_TRANSLATE_NOOP("IcmpMessages", "ホスト宛て")},
    {2, QT_TRANSLATE_NOOP("IcmpMessages", "サービス種別とネットワーク宛て")},
    {3, QT_TRANSLATE_NOOP("IcmpMessages", "サービス種別とホスト宛て")},
};
constexpr IcmpCodeName kTimeExceeded4[] = {
    {0, QT_TRANSLATE_NOOP("IcmpMessages", "TTL 超過")},
    {1, QT_TRANSLATE_NOOP("IcmpMessages", "再構築時間超過")},
};

constexpr IcmpMessageName kIcmpv4[] = {
    {8, QT_TRANSLATE_NOOP("IcmpMessages", "エコー要求"), {}},
    {0, QT_TRANSLATE_NOOP("IcmpMessages", "エコー応答"), {}},
    {3, QT_TRANSLATE_NOOP("IcmpMessages", "宛先到達不能"), kUnreachable4},
    {5, QT_TRANSLATE_NOOP("IcmpMessages", "リダイレクト"), kRedirect4},
    {11, QT_TRANSLATE_NOOP("IcmpMessages", "時間超過"), kTimeExceeded4},
    {12, QT_TRANSLATE_NOOP("IcmpMessages", "パラメータ異常"), {}},
    {13, QT_TRANSLATE_NOOP("IcmpMessages", "タイムスタンプ要求"), {}},
    {14, QT_TRANSLATE_NOOP("IcmpMessages", "タイムスタンプ応答"), {}},
};

}  // namespace

std::span<const IcmpMessageName> IcmpMessageNames(bool icmpv6) {
    if (icmpv6)
        return kIcmpv6;
    return kIcmpv4;
}
