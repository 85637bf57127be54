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
    <name>BatchList</name>
    <message>
        <source>ファイルをオープンできません。

%1</source>
        <translation>Cannot open the file.

%1</translation>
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
</context>
<context>
    <name>HexDump</name>
    <message>
        <source>フレーム長 = %1 オクテット</source>
        <translation>Frame length = %1 octets</translation>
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
