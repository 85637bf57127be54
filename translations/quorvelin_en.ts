<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Address</name>
    <message>
        <source>IPv6 ソースアドレス形式が不正です。</source>
        <translation>Invalid IPv6 source address.</translation>
    </message>
    <message>
        <source>IPv6 宛先アドレス形式が不正です。</source>
        <translation>Invalid IPv6 destination address.</translation>
    </message>
</context>
<context>
    <name>BatchLineDialog</name>
    <message>
        <source>リスト操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信するフレーム定義ファイル (.qvf) のパスです。相対パスは現在のディレクトリから探します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレーム定義ファイルをファイルダイアログで選びます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インターバル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルを送信した後の待ち時間です。単位はミリ秒。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力した行をリストに入れて閉じます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>何も変えずに閉じます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchList</name>
    <message>
        <source>ファイルをオープンできません。

%1</source>
        <translation>Cannot open the file.

%1</translation>
    </message>
</context>
<context>
    <name>BatchSendDialog</name>
    <message>
        <source>バッチ送信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バッチ送信するフレーム定義ファイルと、送信後の待ち時間 (ミリ秒) の一覧です。行はドラッグで並べ替えられます。ダブルクリックで行を編集します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信中の行と、待機中は次に送る行と残り時間を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リストの最後に行を追加します (「リスト操作」でファイルと待ち時間を指定)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだ 1 行のファイルと待ち時間を変えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだ行をリストから削除します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リストを .qvl ファイルから読み込みます。今のリストは置き換わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読込</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リストを .qvl ファイルに保存します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バッチ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リストの先頭の行から順に、各ファイルのフレームをメインウィンドウで選んだインタフェースから送信します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると、最後の行の後に先頭の行からまた送信します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行中のバッチ送信を止めます。待機中ならすぐに、送信中ならそのファイルの送信が止まってから終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダイアログを閉じます。リストは次に開いたときも残っています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>表示(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>キャプチャファイル(pcap/pcapng)として読み込めません。
%1</source>
        <translation>Cannot read this as a capture file (pcap/pcapng).
%1</translation>
    </message>
    <message>
        <source>イーサネット以外のキャプチャ(リンク種別 %1)は読み込めません。</source>
        <translation>Cannot read a capture that is not Ethernet (link type %1).</translation>
    </message>
    <message>
        <source>キャプチャファイルを最後まで読めません。
%1</source>
        <translation>Cannot read the capture file to its end.
%1</translation>
    </message>
    <message>
        <source>フレーム番号には1以上の値を指定してください。</source>
        <translation>Enter a frame number of 1 or more.</translation>
    </message>
    <message>
        <source>フレーム %1 はありません。このキャプチャのフレームは %2 個です。</source>
        <translation>There is no frame %1. Frames in this capture: %2.</translation>
    </message>
    <message>
        <source>フレーム %1 は %2 バイトで、イーサネットヘッダ(14 バイト)より短いため読み込めません。</source>
        <translation>Frame %1: its length %2 is shorter than an Ethernet header (14 bytes), so it cannot be read.</translation>
    </message>
    <message>
        <source>フレーム %1 はフレーム定義で同じバイト列に組み立てられません。</source>
        <translation>Frame %1 cannot be rebuilt byte for byte from a frame definition.</translation>
    </message>
    <message>
        <source>イーサネット以外(リンク種別 %1)</source>
        <translation>Not Ethernet (link type %1)</translation>
    </message>
    <message>
        <source>%1 バイト目からのレコードが途中で切れています。</source>
        <translation>The record at byte %1 breaks off.</translation>
    </message>
    <message>
        <source>%1 バイト目からのブロックが途中で切れています。</source>
        <translation>The block at byte %1 breaks off.</translation>
    </message>
    <message>
        <source>pcap でも pcapng でもありません。</source>
        <translation>It is neither pcap nor pcapng.</translation>
    </message>
    <message>
        <source>%1 バイト目からのセクションヘッダのバイト順の印が正しくありません。</source>
        <translation>The section header at byte %1 has no valid byte-order magic.</translation>
    </message>
    <message>
        <source>pcapng のバージョン %1.%2 は読めません。</source>
        <translation>pcapng version %1.%2 cannot be read.</translation>
    </message>
    <message>
        <source>%1 バイト目からのブロックの長さ %2 が正しくありません。</source>
        <translation>The block at byte %1 has an invalid length of %2.</translation>
    </message>
    <message>
        <source>%1 バイト目からのブロックの長さ %2 がファイルの残り(%3 バイト)を超えています。</source>
        <translation>The block at byte %1 is %2 bytes long, more than the %3 bytes left in the file.</translation>
    </message>
    <message>
        <source>%1 バイト目からのブロックの末尾の長さ %2 が先頭の長さ %3 と違います。</source>
        <translation>The block at byte %1 ends with a length of %2 but begins with %3.</translation>
    </message>
    <message>
        <source>%1 バイト目からのパケットのインタフェース %2 が定義されていません。</source>
        <translation>The packet at byte %1 names interface %2, which no interface block describes.</translation>
    </message>
    <message>
        <source>%1 バイト目からのパケットの長さ %2 がブロックに収まりません。</source>
        <translation>The packet at byte %1 is %2 bytes long and does not fit in its block.</translation>
    </message>
    <message>
        <source>%1 バイト目からの長さ %2 は上限(%3 バイト)を超えています。</source>
        <translation>The length %2 at byte %1 is over the limit of %3 bytes.</translation>
    </message>
</context>
<context>
    <name>CaptureFrames</name>
    <message>
        <source>キャプチャから読み込み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタティック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャプチャファイルのフレームの一覧です (番号、長さ、読み込まれる層とアドレス、ポート)。ダブルクリックでそのフレームを読み込みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだフレームをフレーム定義に読み込みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>何も読み込まずに閉じます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameDump</name>
    <message>
        <source>フレーム表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタティック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダンプの目盛りです。各行の先頭からのオクテットの位置を示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「フレーム定義」の内容で組み立てた最初のフレームの 16 進ダンプです。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HexDump</name>
    <message>
        <source>フレーム長 = %1 オクテット</source>
        <translation>Frame length = %1 octets</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示言語は次回の起動から切り替わります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Quorvelin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>■インタフェース</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレームを送信するネットワークインタフェースを選びます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>■送信フレーム数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 回の送信で送るフレームの数です (0 ～ 2147483647)。0 にすると「停止」を押すまで送り続けます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信フレーム数を 1 ずつ増減します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>■送信間隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレームとフレームの間の待ち時間です。単位はミリ秒 (0 ～ 2147483647)。0 は待たずに送ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信間隔を 1 ずつ増減します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ミリ秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>■フレーム構成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet ヘッダ (「MAC」タブ) です。どのフレームにも必ず付きます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネットワーク層を IPv4 にします (「IP」タブのヘッダ)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネットワーク層を IPv6 にします (「IPv6」タブのヘッダ)。IGMP は選べません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARP パケットを送ります (「ARP」タブ)。トランスポート層とペイロードは付きません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネットワーク層を付けず、Ethernet ヘッダのすぐ後にペイロードを続けます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>トランスポート層を UDP にします (「UDP」タブのヘッダ)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>トランスポート層を TCP にします (「TCP」タブのヘッダ)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>トランスポート層を ICMP にします (「ICMP」タブのヘッダ)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>トランスポート層を IGMP にします (「IGMP」タブ、IPv4 のみ)。ペイロードは付きません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>トランスポート層を付けず、IP ヘッダのすぐ後にペイロードを続けます。プロトコル番号は「IP」「IPv6」タブの値を使います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペイロード (「PAYLOAD」タブ) がフレームに含まれるとき有効になります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYLOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>■処理経過</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信の経過 (送ったフレーム数、開始と終了の時刻) を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「フレーム定義」の内容でフレームを作り、選んだインタフェースから送信します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行中の送信を止めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageARP</name>
    <message>
        <source>ARP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハードタイプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハードウェアタイプ (16 ビット。1 は Ethernet)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プロトコル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プロトコルタイプ (16 ビット。0x800 は IPv4)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハードウェアアドレス長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハードウェアアドレス長 (8 ビット。Ethernet では 6)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>論理アドレス長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>論理 (プロトコル) アドレス長 (8 ビット。IPv4 では 4)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オペレーション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オペレーション (16 ビット。1 は要求、2 は応答)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発信元 (送信者) IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信先 (ターゲット) IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageICMP</name>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP タイプ (8 ビット。8 はエコー要求、0 はエコー応答)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP コード (8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると ICMP ヘッダとペイロードからチェックサムを自動で計算します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageIGMP</name>
    <message>
        <source>IGMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv1 の形 (バージョン、タイプ、未使用) でメッセージを作ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv1 のバージョン (4 ビット、通常 1)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv1 のタイプ (4 ビット。1 はクエリ、2 はレポート)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv1 の未使用オクテット (8 ビット、通常 0)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv2 の形 (タイプ、最大応答時間) でメッセージを作ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv2 のタイプ (8 ビット。0x11 はメンバーシップクエリ)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Response Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMPv2 の最大応答時間 (8 ビット、0.1 秒単位)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン共通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると IGMP メッセージのチェックサムを自動で計算します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループアドレス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループアドレス (IPv4)。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageIP</name>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP のバージョン (0 ～ 15、通常 4)。右の矢印で変えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョンを変えます (0 ～ 15)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘッダ長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘッダ長 (4 バイト単位、0 ～ 15、通常 5 = 20 バイト)。右の矢印で変えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘッダ長を変えます (0 ～ 15)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x4バイト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サービスタイプ (TOS、8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>識別子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>識別子 (16 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フラグメントオフセット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フラグ (上位 3 ビット) とフラグメントオフセットを合わせた 16 ビット。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生存時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生存時間 (TTL、8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘッダチェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックするとヘッダチェックサムを自動で計算します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペイロード長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP の全長 (16 ビット、IP ヘッダを含むバイト数)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると全長をフレームから自動で計算します (Ethernet ヘッダより後のバイト数)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プロトコル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プロトコル番号 (8 ビット)。「自動」がオフのとき、またはトランスポート層が RAW のときに使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックするとプロトコル番号をトランスポート層から決めます (UDP は 17、TCP は 6、ICMP は 1、IGMP は 2、RAW は左の値)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Src IPaddr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 フレームごとに送信元アドレスに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元アドレスの増分を変えます (矢印では 0 ～ 2147483647)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dst IPaddr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 フレームごとに宛先アドレスに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先アドレスの増分を変えます (矢印では 0 ～ 2147483647)。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageIP6</name>
    <message>
        <source>IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 のバージョン (4 ビット、通常 6)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クラス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>トラフィッククラス (8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フローラベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フローラベル (20 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペイロード長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペイロード長 (16 ビット、IPv6 ヘッダより後のバイト数)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックするとペイロード長をフレームから自動で計算します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次ヘッダ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次ヘッダ (8 ビット)。「自動」がオフのとき、またはトランスポート層が RAW のときに使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると次ヘッダをトランスポート層から決めます (UDP は 17、TCP は 6、ICMP は 1、IGMP は 2、RAW は左の値)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ホップリミット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ホップリミット (8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 IPv6 アドレス (2001:db8::1 の形)。誤りはフレームを作るときに知らせます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 IPv6 アドレス (2001:db8::2 の形)。誤りはフレームを作るときに知らせます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageMac</name>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Src Addr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dst Addr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると送信元アドレスの後に IEEE 802.1Q タグ (4 バイト) を入れます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タグ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優先度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>802.1Q タグの優先度 (0 ～ 7)。右の矢印で変えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優先度を変えます (0 ～ 7)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>802.1Q タグの CFI ビット (0 または 1)。右の矢印で変えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFI を変えます (0 または 1)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>802.1Q タグの VLAN ID (0 ～ 4095)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet II (DIX) 形式: アドレスの後にタイプ (EtherType) が続きます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet(DIX)形式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイプ (EtherType、16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックするとタイプをネットワーク層から決めます (IP は 0x0800、IPv6 は 0x86DD、ARP は 0x0806、その他は左の値)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEEE 802.3 形式: アドレスの後にフレーム長と LLC/SNAP の 8 オクテットが続きます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEEE802.3形式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレーム長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEEE 802.3 のフレーム長 (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックするとフレーム長を自動で計算します (長さフィールドより後のバイト数、LLC/SNAP を含む)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLC/SNAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLC の DSAP (16 進 2 桁)。8 オクテットをまとめて貼り付けると全欄に入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLC の SSAP (16 進 2 桁)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLC の制御フィールド (16 進 2 桁)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNAP の OUI (組織コード) の 1 オクテット目 (16 進 2 桁)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNAP の OUI (組織コード) の 2 オクテット目 (16 進 2 桁)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNAP の OUI (組織コード) の 3 オクテット目 (16 進 2 桁)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNAP のプロトコル ID の上位オクテット (16 進 2 桁)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNAP のプロトコル ID の下位オクテット (16 進 2 桁)。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePayload</name>
    <message>
        <source>PAYLOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペイロード長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成するペイロードのバイト数 (値 0 のバイトを並べます)。「データ入力」がオフのときに使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペイロード長を変えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると下の欄に入力した 16 進データをペイロードにします。オフのときは指定した長さだけ 0 を送ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペイロードを 16 進で入力します (1 バイト 2 文字、空白と改行は無視します)。OK を押したときに確かめます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageTCP</name>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 フレームごとに送信元ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 フレームごとに宛先ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seq番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シーケンス番号 (32 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ack番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認応答番号 (32 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘッダ長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘッダ長 (データオフセット、4 バイト単位、0 ～ 15、通常 5)。右の矢印で変えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘッダ長を変えます (0 ～ 15)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x4 バイト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コードビット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URG フラグ: 緊急ポインタが有効であることを示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACK フラグ: 確認応答番号が有効であることを示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSH フラグ: データをすぐに上位へ渡すよう求めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST フラグ: 接続をリセットします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYN フラグ: 接続を開始します (シーケンス番号の同期)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIN フラグ: 送信の終わりを示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウィンドウサイズ (16 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>緊急ポインタ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>緊急ポインタ (16 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると擬似ヘッダを含めて TCP チェックサムを自動で計算します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageUDP</name>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 フレームごとに送信元ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信元ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 フレームごとに宛先ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宛先ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データグラム長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP 長 (16 ビット、UDP ヘッダ 8 バイトとデータ)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると UDP 長を 8 + ペイロードのバイト数で自動計算します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェックすると擬似ヘッダを含めて UDP チェックサムを自動で計算します。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Payload</name>
    <message>
        <source>数値を指定してください。</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>16進数文字(0-9,a-f)以外の文字が指定されています。</source>
        <translation>Only hexadecimal digits (0-9, a-f) are allowed.</translation>
    </message>
    <message>
        <source>バイトを構成する文字数が足りません。1バイト2文字で指定してください。</source>
        <translation>Incomplete byte. Enter two hex digits per byte.</translation>
    </message>
    <message>
        <source>ペイロード長が大きすぎます。フレームが262144オクテットを超えないよう、0から262058の範囲で指定してください。</source>
        <translation>Payload length too large. Enter 0 to 262058 so the frame stays within 262144 octets.</translation>
    </message>
    <message>
        <source>ペイロードが大きすぎます。フレームが262144オクテットを超えないよう、262058バイト以下で指定してください。</source>
        <translation>Payload too large. Enter at most 262058 bytes so the frame stays within 262144 octets.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Send</name>
    <message>
        <source>開始 %1</source>
        <translation>Started %1</translation>
    </message>
    <message>
        <source>完了 %1</source>
        <translation>Finished %1</translation>
    </message>
    <message>
        <source>送信失敗 %1</source>
        <translation>Failed %1</translation>
    </message>
    <message>
        <source>デバイス情報を取得できませんでした。</source>
        <translation>Could not get the list of interfaces.</translation>
    </message>
    <message>
        <source>送信可能なインタフェースがありません。</source>
        <translation>No interface can send frames.</translation>
    </message>
    <message>
        <source>Winpcapのオープンに失敗しました。</source>
        <translation>Could not open the interface.</translation>
    </message>
    <message>
        <source>送信間隔には0以上の値を指定してください。</source>
        <translation>Enter a send interval of 0 or more.</translation>
    </message>
    <message>
        <source>送信中にインタフェースが使えなくなりました。</source>
        <translation>The interface became unusable while sending.</translation>
    </message>
    <message>
        <source>一括送信を使えないため1フレームずつ送信します: %1</source>
        <translation>Batch sending is unavailable; sending one frame at a time: %1</translation>
    </message>
    <message>
        <source>平均 %1</source>
        <translation>Average %1</translation>
    </message>
</context>
</TS>
