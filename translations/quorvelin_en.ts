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
        <translation>List Entry</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>送信するフレーム定義ファイル (.qvf) のパスです。相対パスは現在のディレクトリから探します。</source>
        <translation>Path of the frame definition file (.qvf) to send. A relative path is looked up from the current directory.</translation>
    </message>
    <message>
        <source>フレーム定義ファイルをファイルダイアログで選びます。</source>
        <translation>Picks the frame definition file in a file dialog.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>インターバル</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>このファイルを送信した後の待ち時間です。単位はミリ秒。</source>
        <translation>Time to wait after sending this file, in milliseconds.</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>入力した行をリストに入れて閉じます。</source>
        <translation>Puts the row into the list and closes.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>何も変えずに閉じます。</source>
        <translation>Closes without changing anything.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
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
    <name>BatchListModel</name>
    <message>
        <source>ファイル名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>フルパス名</source>
        <translation>Full Path</translation>
    </message>
    <message>
        <source>インターバル(ミリ秒)</source>
        <translation>Interval (ms)</translation>
    </message>
</context>
<context>
    <name>BatchSendDialog</name>
    <message>
        <source>バッチ送信</source>
        <translation>Batch Send</translation>
    </message>
    <message>
        <source>バッチ送信するフレーム定義ファイルと、送信後の待ち時間 (ミリ秒) の一覧です。行はドラッグで並べ替えられます。ダブルクリックで行を編集します。</source>
        <translation>The frame definition files to send in the batch, each with the wait after it (ms). Drag rows to reorder them; double-click a row to edit it.</translation>
    </message>
    <message>
        <source>送信中の行と、待機中は次に送る行と残り時間を表示します。</source>
        <translation>Shows the row being sent, or while waiting, the next row and the time left.</translation>
    </message>
    <message>
        <source>リスト</source>
        <translation>List</translation>
    </message>
    <message>
        <source>リストの最後に行を追加します (「リスト操作」でファイルと待ち時間を指定)。</source>
        <translation>Adds a row at the end of the list (give the file and wait in List Entry).</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>選んだ 1 行のファイルと待ち時間を変えます。</source>
        <translation>Changes the file and wait of the one selected row.</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>選んだ行をリストから削除します。</source>
        <translation>Deletes the selected rows from the list.</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>リストを .qvl ファイルから読み込みます。今のリストは置き換わります。</source>
        <translation>Loads the list from a .qvl file, replacing the current list.</translation>
    </message>
    <message>
        <source>読込</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>リストを .qvl ファイルに保存します。</source>
        <translation>Saves the list to a .qvl file.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>バッチ</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>リストの先頭の行から順に、各ファイルのフレームをメインウィンドウで選んだインタフェースから送信します。</source>
        <translation>Sends the frames of each file in turn, from the first row, on the interface chosen in the main window.</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>チェックすると、最後の行の後に先頭の行からまた送信します。</source>
        <translation>When checked, sending starts again from the first row after the last.</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>実行中のバッチ送信を止めます。待機中ならすぐに、送信中ならそのファイルの送信が止まってから終わります。</source>
        <translation>Stops the running batch: at once while waiting, or once the current file stops sending.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>ダイアログを閉じます。リストは次に開いたときも残っています。</source>
        <translation>Closes the dialog. The list is kept for the next time it opens.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>バージョン情報 Quorvelin</source>
        <translation>About Quorvelin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvelin&lt;/b&gt; バージョン %1&lt;br&gt;イーサネットフレームの作成・送信ツール&lt;br&gt;&lt;br&gt;Copyright (C) 2026 The Quorvelin developers</source>
        <translation>&lt;b&gt;Quorvelin&lt;/b&gt; version %1&lt;br&gt;Ethernet frame crafting and sending tool&lt;br&gt;&lt;br&gt;Copyright (C) 2026 The Quorvelin developers</translation>
    </message>
    <message>
        <source>このウィンドウを閉じます。</source>
        <translation>Closes this window.</translation>
    </message>
</context>
<context>
    <name>CCaptureFrames</name>
    <message numerus="yes">
        <source>%1: %n フレーム</source>
        <translation>
            <numerusform>%1: %n frame</numerusform>
            <numerusform>%1: %n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>このキャプチャにはフレームがありません。</source>
        <translation>This capture contains no frames.</translation>
    </message>
    <message>
        <source>%1 (一覧の作成を中止しました)</source>
        <translation>%1 (listing stopped)</translation>
    </message>
</context>
<context>
    <name>CCaptureReplay</name>
    <message>
        <source>キャプチャを送信</source>
        <translation>Send Capture</translation>
    </message>
    <message>
        <source>キャプチャファイルを指定してください。</source>
        <translation>Please name a capture file.</translation>
    </message>
    <message>
        <source>速度には0より大きい数を指定してください。</source>
        <translation>Please enter a speed above 0.</translation>
    </message>
    <message>
        <source>繰り返しには0以上の回数を指定してください。</source>
        <translation>Please enter a repeat count of 0 or more.</translation>
    </message>
    <message>
        <source>フレーム範囲は1から数え、最後を最初より前にしないでください。</source>
        <translation>Frame numbers count from 1, and the last may not come before the first.</translation>
    </message>
</context>
<context>
    <name>CFrameDump</name>
    <message>
        <source>フレーム表示を閉じます。</source>
        <translation>Closes the frame display.</translation>
    </message>
</context>
<context>
    <name>CHeaderSheet</name>
    <message>
        <source>フレーム定義</source>
        <translation>Frame Definition</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>送信中は 1 秒あたりのフレーム数 (frames/s)、ビットレート (Mbit/s)、経過時間を、送信が終わるとその平均を表示します。</source>
        <translation>While sending, shows frames per second (frames/s), bit rate (Mbit/s) and elapsed time; when the run ends, their averages.</translation>
    </message>
    <message>
        <source>開く...(&amp;O)</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>キャプチャから読み込み...</source>
        <translation>Import from Capture...</translation>
    </message>
    <message>
        <source>キャプチャに書き出し...</source>
        <translation>Export to Capture...</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>フレーム定義(&amp;F)</source>
        <translation>&amp;Frame Definition</translation>
    </message>
    <message>
        <source>フレーム表示(&amp;G)</source>
        <translation>Frame &amp;Display</translation>
    </message>
    <message>
        <source>バッチ送信(&amp;B)</source>
        <translation>&amp;Batch Send</translation>
    </message>
    <message>
        <source>Quorvelinのヘルプ(&amp;H)</source>
        <translation>Quorvelin &amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報 Quorvelin(&amp;A)...</source>
        <translation>&amp;About Quorvelin...</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ヘルプ モード</source>
        <translation>Help Mode</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>フレーム定義</source>
        <translation>Frame Definition</translation>
    </message>
    <message>
        <source>フレーム表示</source>
        <translation>Frame Display</translation>
    </message>
    <message>
        <source>バッチ送信</source>
        <translation>Batch Send</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>フレーム定義ファイル (.qvf) を開きます。</source>
        <translation>Opens a frame definition file (.qvf).</translation>
    </message>
    <message>
        <source>フレーム定義を今のファイルに上書き保存します。</source>
        <translation>Saves the frame definition over the current file.</translation>
    </message>
    <message>
        <source>9 つのヘッダとペイロードを編集します。</source>
        <translation>Edits the nine headers and the payload.</translation>
    </message>
    <message>
        <source>最初のフレームを 16 進ダンプで表示します。</source>
        <translation>Shows the first frame as a hex dump.</translation>
    </message>
    <message>
        <source>フレーム定義ファイルのリストを順に送信します。</source>
        <translation>Sends a list of frame definition files in order.</translation>
    </message>
    <message>
        <source>バージョン情報を表示します。</source>
        <translation>Shows the version information.</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>設定(&amp;C)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ツールバー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>キャプチャを送信...</source>
        <translation>Send Capture...</translation>
    </message>
    <message>
        <source>キャプチャファイルのフレームを、記録されたとおりのバイト列で、選んだインタフェースに送信します。</source>
        <translation>Sends the frames of a capture file on the chosen interface, byte for byte as they were captured.</translation>
    </message>
</context>
<context>
    <name>CMpacket</name>
    <message>
        <source>qvlファイル(*.qvl);;All Files (*.*)</source>
        <translation>QVL Files (*.qvl);;All Files (*.*)</translation>
    </message>
    <message>
        <source>ファイルを追加してください。</source>
        <translation>Add a file first.</translation>
    </message>
    <message>
        <source>ファイルのオープンに失敗しました。</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <source>一行のみ選択してください。</source>
        <translation>Select only one row.</translation>
    </message>
    <message>
        <source>行を選択してください。</source>
        <translation>Select a row.</translation>
    </message>
    <message>
        <source>処理中です。先に停止してください。</source>
        <translation>A batch is running. Stop it first.</translation>
    </message>
    <message>
        <source>送信中です。送信が終わってから実行してください。</source>
        <translation>Sending is in progress. Try again when it has finished.</translation>
    </message>
    <message>
        <source>送信中: %1/%2 行目</source>
        <translation>Sending: row %1/%2</translation>
    </message>
    <message>
        <source>待機中: 次は %1/%2 行目 (あと %3 秒)</source>
        <translation>Waiting: row %1/%2 next (%3 s left)</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopping</translation>
    </message>
</context>
<context>
    <name>CMpline</name>
    <message>
        <source>ファイル名を入力してください。</source>
        <translation>Enter a file name.</translation>
    </message>
    <message>
        <source>インターバルを入力してください。</source>
        <translation>Enter an interval.</translation>
    </message>
    <message>
        <source>カンマ、改行、前後の空白を含むファイル名はリストに入れられません。</source>
        <translation>A file name with a comma, a line break, or leading or trailing spaces cannot go in the list.</translation>
    </message>
</context>
<context>
    <name>CQuorvelinView</name>
    <message>
        <source>送信停止中</source>
        <translation>Not sending</translation>
    </message>
    <message>
        <source>送信中です。停止しますか？</source>
        <translation>Sending is in progress. Stop it?</translation>
    </message>
    <message>
        <source>送信するインタフェースを選択してください</source>
        <translation>Select the interface to send on</translation>
    </message>
    <message>
        <source>受信確認には送信とは別のインタフェースを選んでください。送信したフレームは送信したインタフェースには戻ってきません。</source>
        <translation>Choose an interface other than the sending one for the receive check. Frames sent on an interface do not come back on it.</translation>
    </message>
    <message>
        <source>受信するインタフェースを選択してください</source>
        <translation>Select the interface to receive on</translation>
    </message>
    <message>
        <source>(それより前の %1 行の受信確認は省略しました)</source>
        <translation>(the receive checks of %1 earlier rows are left out)</translation>
    </message>
    <message>
        <source>受信確認の合計 (%1 回の送信)</source>
        <translation>Receive check, all %1 runs</translation>
    </message>
</context>
<context>
    <name>CVariationPage</name>
    <message>
        <source>変化</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>オフセット</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>増加</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>減少</source>
        <translation>Decrement</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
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
    <message>
        <source>フレーム %1 は %2 バイトで、フレームの上限 %3 バイトを超えるため読み込めません。</source>
        <translation>Frame %1 is %2 bytes, beyond the largest frame of %3 bytes, and cannot be imported.</translation>
    </message>
    <message>
        <source>フレーム %1 はイーサネットではありません(リンク種別 %2)。</source>
        <translation>Frame %1 is not Ethernet (link type %2).</translation>
    </message>
</context>
<context>
    <name>CaptureCommands</name>
    <message>
        <source>キャプチャから読み込み</source>
        <translation>Import from Capture</translation>
    </message>
    <message>
        <source>キャプチャに書き出し</source>
        <translation>Export to Capture</translation>
    </message>
    <message>
        <source>送信フレーム数が0(停止まで送信)です。書き出すフレーム数を指定してください。</source>
        <translation>The frame count is 0 (send until stopped). Enter the number of frames to export.</translation>
    </message>
    <message>
        <source>キャプチャファイル(*.pcap *.pcapng);;All Files (*.*)</source>
        <translation>Capture Files (*.pcap *.pcapng);;All Files (*.*)</translation>
    </message>
    <message>
        <source>pcapファイル(*.pcap);;All Files (*.*)</source>
        <translation>pcap Files (*.pcap);;All Files (*.*)</translation>
    </message>
    <message>
        <source>キャプチャに書き出しています...</source>
        <translation>Exporting to capture...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キャプチャを送信</source>
        <translation>Send Capture</translation>
    </message>
</context>
<context>
    <name>CaptureFrameModel</name>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Summary</translation>
    </message>
</context>
<context>
    <name>CaptureFrames</name>
    <message>
        <source>キャプチャから読み込み</source>
        <translation>Import from Capture</translation>
    </message>
    <message>
        <source>スタティック</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>キャプチャファイルのフレームの一覧です (番号、長さ、読み込まれる層とアドレス、ポート)。ダブルクリックでそのフレームを読み込みます。</source>
        <translation>The frames of the capture file (number, length, the layers that will be imported, addresses and ports). Double-click a frame to import it.</translation>
    </message>
    <message>
        <source>選んだフレームをフレーム定義に読み込みます。</source>
        <translation>Imports the selected frame into the frame definition.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>何も読み込まずに閉じます。</source>
        <translation>Closes without importing anything.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>フレームの一覧を作成しながら、ファイルをどこまで読んだかを示します。作成中も、一覧にあるフレームを選べます。</source>
        <translation>Shows how far the file has been read while the list of frames is made. Frames already in the list can be chosen meanwhile.</translation>
    </message>
    <message>
        <source>フレームの一覧の作成をすぐに止めます。それまでに読んだフレームは一覧に残り、選べます。</source>
        <translation>Stops making the list of frames at once. The frames read so far stay in the list and can be chosen.</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CaptureReplay</name>
    <message>
        <source>キャプチャを送信</source>
        <translation>Send Capture</translation>
    </message>
    <message>
        <source>キャプチャファイル</source>
        <translation>Capture file</translation>
    </message>
    <message>
        <source>送信するキャプチャファイル (pcap または pcapng) です。イーサネットのフレームだけを、記録されたとおりのバイト列で送信します。</source>
        <translation>The capture file (pcap or pcapng) to send. Only Ethernet frames are sent, byte for byte as they were captured.</translation>
    </message>
    <message>
        <source>キャプチャファイルをファイルダイアログで選びます。</source>
        <translation>Chooses the capture file in a file dialog.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>タイミング</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>各フレームを、最初のフレームからの記録時刻の差だけ送信開始から待って送信します。繰り返すたびに時刻は最初から数え直します。</source>
        <translation>Sends each frame when the time between its time stamp and the first frame&apos;s has passed since the start. Each repeat starts the timing again.</translation>
    </message>
    <message>
        <source>キャプチャの時刻どおり</source>
        <translation>As captured</translation>
    </message>
    <message>
        <source>記録時刻の差を指定の倍率で縮めて送信します。2 で2倍の速さ、0.5 で半分の速さです。</source>
        <translation>Divides the times between the frames by the factor given: 2 is twice as fast, 0.5 half as fast.</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>記録時刻の差を縮める倍率です。0より大きい数を指定します。</source>
        <translation>The factor the times between the frames are divided by; a number above 0.</translation>
    </message>
    <message>
        <source>倍</source>
        <translation>times</translation>
    </message>
    <message>
        <source>記録時刻にかかわらず、フレームを間を空けずにまとめて送信します。</source>
        <translation>Sends the frames back to back, in batches, whatever their time stamps.</translation>
    </message>
    <message>
        <source>最高速</source>
        <translation>Top speed</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>キャプチャ (またはフレーム範囲) を送信する回数です。0 で停止するまで繰り返します。</source>
        <translation>How many times the capture (or the frame range) is sent; 0 repeats until stopped.</translation>
    </message>
    <message>
        <source>回 (0: 停止まで)</source>
        <translation>times (0: until stopped)</translation>
    </message>
    <message>
        <source>フレーム範囲</source>
        <translation>Frame range</translation>
    </message>
    <message>
        <source>送信する最初のフレームの番号です。キャプチャツールと同じく1から数えます。</source>
        <translation>The number of the first frame to send, from 1 as capture tools number them.</translation>
    </message>
    <message>
        <source>から</source>
        <translation>to</translation>
    </message>
    <message>
        <source>送信する最後のフレームの番号です。0 でキャプチャの最後までです。</source>
        <translation>The number of the last frame to send; 0 runs to the end of the capture.</translation>
    </message>
    <message>
        <source>まで (0: 最後まで)</source>
        <translation>(0: to the end)</translation>
    </message>
    <message>
        <source>選んだインタフェースでキャプチャの送信を始めます。進み具合と停止はフレーム定義の送信と同じです。</source>
        <translation>Starts sending the capture on the chosen interface. The progress and Stop work as for a definition&apos;s run.</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>送信せずに閉じます。</source>
        <translation>Closes without sending.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>記録時刻にかかわらず、右のレートで送信します。フレームは送信開始からの時刻で送り出すので、遅れても平均のレートは保たれます。</source>
        <translation>Sends at the rate on the right, whatever the time stamps. Frames leave at their times counted from the start of the run, so a delay does not lower the average rate.</translation>
    </message>
    <message>
        <source>レート</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>送信レートの値です (0.001 以上)。単位は右で選びます。</source>
        <translation>The value of the rate (0.001 or more). Choose its unit on the right.</translation>
    </message>
    <message>
        <source>レートの単位です。フレーム/秒、またはビット/秒 (キャプチャに記録されたフレームのヘッダからペイロードまで。FCS は含みません)、またはリンク速度に対する割合 (%)。割合はインタフェースが報告するリンク速度に対するもので、プリアンブル・FCS・フレーム間ギャップも数えます。リンク速度を報告しないインタフェースでは送信できません。</source>
        <translation>The unit of the rate: frames per second; bits per second (of the frame as captured, header to payload, without the FCS); or a percentage of the link speed. A percentage is of the link speed the interface reports and counts the preamble, FCS and inter-frame gap too; an interface that reports no speed cannot send by percentage.</translation>
    </message>
    <message>
        <source>フレーム/秒</source>
        <translation>frames/s</translation>
    </message>
    <message>
        <source>% (リンク速度)</source>
        <translation>% (of link)</translation>
    </message>
    <message>
        <source>バースト</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>レートで送るとき、1 周期に続けて送るフレームの数です (1 以上)。平均のレートは変わりません。1 は 1 フレームずつ均等に送ります。</source>
        <translation>When sending by rate, the number of frames sent back to back in each period (1 or more). The average rate stays the same; 1 spaces every frame evenly.</translation>
    </message>
    <message>
        <source>ビット/秒のレートに、フレームごとのプリアンブルと SFD (8 バイト)、FCS (4 バイト)、フレーム間ギャップ (12 バイト) を含めます。60 バイトに満たないフレームは 60 バイトとして数えます。</source>
        <translation>Counts each frame&apos;s preamble and SFD (8 bytes), FCS (4 bytes) and inter-frame gap (12 bytes) in a bit rate. A frame shorter than 60 bytes counts as 60.</translation>
    </message>
    <message>
        <source>プリアンブル・FCS・ギャップも数える</source>
        <translation>Count preamble, FCS and gap</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>qvfファイル(*.qvf);;JSON (*.json);;All Files (*.*)</source>
        <translation>QVF Files (*.qvf);;JSON (*.json);;All Files (*.*)</translation>
    </message>
</context>
<context>
    <name>FrameDump</name>
    <message>
        <source>フレーム表示</source>
        <translation>Frame Display</translation>
    </message>
    <message>
        <source>スタティック</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>ダンプの目盛りです。各行の先頭からのオクテットの位置を示します。</source>
        <translation>The dump ruler: the octet offset within each row.</translation>
    </message>
    <message>
        <source>「フレーム定義」の内容で組み立てた最初のフレームの 16 進ダンプです。</source>
        <translation>Hex dump of the first frame built from the frame definition.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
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
    <name>ICMP</name>
    <message>
        <source>ターゲットアドレス</source>
        <translation>Target address</translation>
    </message>
    <message>
        <source>リダイレクト先アドレス</source>
        <translation>Redirect destination</translation>
    </message>
    <message>
        <source>マルチキャストアドレス</source>
        <translation>Multicast address</translation>
    </message>
    <message>
        <source>メッセージが 65535 オクテットを超え、フレームに収まりません。</source>
        <translation>the message passes 65535 octets and does not fit the frame.</translation>
    </message>
    <message>
        <source>16 進数のデータを読めません。</source>
        <translation>the data is not hexadecimal.</translation>
    </message>
    <message>
        <source>「%1」はアドレスとして読めません。</source>
        <translation>&quot;%1&quot; does not read as an address.</translation>
    </message>
    <message>
        <source>プレフィックス長 %1 は 128 を超えています。</source>
        <translation>prefix length %1 is over 128.</translation>
    </message>
    <message>
        <source>補助データ %1 オクテットは 1020 オクテットを超えています。</source>
        <translation>%1 octets of auxiliary data are over 1020 octets.</translation>
    </message>
    <message>
        <source>長さ %1 にデータ %2 オクテットが収まりません。</source>
        <translation>%2 octets of data do not fit length %1.</translation>
    </message>
    <message>
        <source>ICMP オプションの %1 行目: %2</source>
        <translation>ICMP option row %1: %2</translation>
    </message>
    <message>
        <source>MLD レコードの %1 行目: %2</source>
        <translation>MLD record row %1: %2</translation>
    </message>
    <message>
        <source>ICMP の%1: %2</source>
        <translation>ICMP %1: %2</translation>
    </message>
</context>
<context>
    <name>IcmpMessages</name>
    <message>
        <source>経路なし</source>
        <translation>no route to destination</translation>
    </message>
    <message>
        <source>管理上の禁止</source>
        <translation>administratively prohibited</translation>
    </message>
    <message>
        <source>送信元のスコープ外</source>
        <translation>beyond scope of source address</translation>
    </message>
    <message>
        <source>アドレス到達不能</source>
        <translation>address unreachable</translation>
    </message>
    <message>
        <source>ポート到達不能</source>
        <translation>port unreachable</translation>
    </message>
    <message>
        <source>送信元アドレスのポリシー違反</source>
        <translation>source address failed policy</translation>
    </message>
    <message>
        <source>宛先への経路の拒否</source>
        <translation>reject route to destination</translation>
    </message>
    <message>
        <source>ホップリミット超過</source>
        <translation>hop limit exceeded</translation>
    </message>
    <message>
        <source>再構築時間超過</source>
        <translation>reassembly time exceeded</translation>
    </message>
    <message>
        <source>ヘッダフィールドの誤り</source>
        <translation>erroneous header field</translation>
    </message>
    <message>
        <source>不明な次ヘッダ</source>
        <translation>unrecognised next header</translation>
    </message>
    <message>
        <source>不明な IPv6 オプション</source>
        <translation>unrecognised IPv6 option</translation>
    </message>
    <message>
        <source>エコー要求</source>
        <translation>echo request</translation>
    </message>
    <message>
        <source>エコー応答</source>
        <translation>echo reply</translation>
    </message>
    <message>
        <source>宛先到達不能</source>
        <translation>destination unreachable</translation>
    </message>
    <message>
        <source>パケット過大</source>
        <translation>packet too big</translation>
    </message>
    <message>
        <source>時間超過</source>
        <translation>time exceeded</translation>
    </message>
    <message>
        <source>パラメータ異常</source>
        <translation>parameter problem</translation>
    </message>
    <message>
        <source>ルータ要請</source>
        <translation>router solicitation</translation>
    </message>
    <message>
        <source>ルータ広告</source>
        <translation>router advertisement</translation>
    </message>
    <message>
        <source>近隣要請</source>
        <translation>neighbour solicitation</translation>
    </message>
    <message>
        <source>近隣広告</source>
        <translation>neighbour advertisement</translation>
    </message>
    <message>
        <source>リダイレクト</source>
        <translation>redirect</translation>
    </message>
    <message>
        <source>MLD 照会</source>
        <translation>MLD query</translation>
    </message>
    <message>
        <source>MLD 報告</source>
        <translation>MLD report</translation>
    </message>
    <message>
        <source>MLD 終了</source>
        <translation>MLD done</translation>
    </message>
    <message>
        <source>MLDv2 報告</source>
        <translation>MLDv2 report</translation>
    </message>
    <message>
        <source>ネットワーク到達不能</source>
        <translation>network unreachable</translation>
    </message>
    <message>
        <source>ホスト到達不能</source>
        <translation>host unreachable</translation>
    </message>
    <message>
        <source>プロトコル到達不能</source>
        <translation>protocol unreachable</translation>
    </message>
    <message>
        <source>断片化が必要</source>
        <translation>fragmentation needed</translation>
    </message>
    <message>
        <source>ソースルート失敗</source>
        <translation>source route failed</translation>
    </message>
    <message>
        <source>ネットワーク宛て</source>
        <translation>for the network</translation>
    </message>
    <message>
        <source>ホスト宛て</source>
        <translation>for the host</translation>
    </message>
    <message>
        <source>サービス種別とネットワーク宛て</source>
        <translation>for the type of service and network</translation>
    </message>
    <message>
        <source>サービス種別とホスト宛て</source>
        <translation>for the type of service and host</translation>
    </message>
    <message>
        <source>TTL 超過</source>
        <translation>TTL exceeded</translation>
    </message>
    <message>
        <source>タイムスタンプ要求</source>
        <translation>timestamp request</translation>
    </message>
    <message>
        <source>タイムスタンプ応答</source>
        <translation>timestamp reply</translation>
    </message>
</context>
<context>
    <name>Ipv4Options</name>
    <message>
        <source>IPv4 オプション %1 行目の種類が不正です。</source>
        <translation>IPv4 option row %1: the type is not valid.</translation>
    </message>
    <message>
        <source>IPv4 オプション %1 行目は1オクテットのオプションです。長さとデータは書けません。</source>
        <translation>IPv4 option row %1 is a one-byte option: it takes no length and no data.</translation>
    </message>
    <message>
        <source>IPv4 オプション %1 行目のデータが16進数ではありません。</source>
        <translation>IPv4 option row %1: the data is not hexadecimal.</translation>
    </message>
    <message>
        <source>IPv4 オプション %1 行目の長さが1オクテットに収まりません。</source>
        <translation>IPv4 option row %1: the length does not fit in one byte.</translation>
    </message>
    <message>
        <source>IPv4 オプションが %1 行目で40オクテットを超えます。</source>
        <translation>IPv4 options exceed 40 bytes at row %1.</translation>
    </message>
</context>
<context>
    <name>Ipv6Extensions</name>
    <message>
        <source>IPv6 拡張ヘッダが %1 行目でペイロード長の上限65535オクテットを超えます。</source>
        <translation>IPv6 extension headers exceed the payload length limit of 65535 bytes at row %1.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目の種類が不正です。</source>
        <translation>IPv6 extension header row %1: the type is not valid.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目の次ヘッダが不正です。</source>
        <translation>IPv6 extension header row %1: the next header is not valid.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目が2048オクテットを超えます。</source>
        <translation>IPv6 extension header row %1 exceeds 2048 bytes.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目の長さが1オクテットに収まりません。</source>
        <translation>IPv6 extension header row %1: the length does not fit in one byte.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目のデータが16進数ではありません。</source>
        <translation>IPv6 extension header row %1: the data is not hexadecimal.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目のフラグメントの値が不正です。</source>
        <translation>IPv6 extension header row %1: the fragment values are not valid.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目のルーティングタイプが不正です。</source>
        <translation>IPv6 extension header row %1: the routing type is not valid.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目のアドレスが不正です。</source>
        <translation>IPv6 extension header row %1: an address is not valid.</translation>
    </message>
    <message>
        <source>IPv6 拡張ヘッダ %1 行目の残りセグメント数が不正です。</source>
        <translation>IPv6 extension header row %1: segments left is not valid.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>表示言語は次回の起動から切り替わります。</source>
        <translation>The new language applies from the next start.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>トレーラには16進数文字(0-9,a-f)を1バイト2文字で指定してください。</source>
        <translation>Type the trailer in hexadecimal digits (0-9, a-f), two characters per byte.</translation>
    </message>
    <message>
        <source>タグ、ラベルとトレーラがフレームの上限(262144オクテット)を超えています。</source>
        <translation>The tags, labels and trailer exceed the largest frame (262144 octets).</translation>
    </message>
    <message>
        <source>外側タグ %1 の TPID には0から0xffffの数値を指定してください。</source>
        <translation>Outer tag %1: enter a TPID from 0 to 0xffff.</translation>
    </message>
    <message>
        <source>外側タグ %1 の優先度には0から7の値を指定してください。</source>
        <translation>Outer tag %1: enter a priority from 0 to 7.</translation>
    </message>
    <message>
        <source>外側タグ %1 の DEI には0か1を指定してください。</source>
        <translation>Outer tag %1: enter a DEI of 0 or 1.</translation>
    </message>
    <message>
        <source>外側タグ %1 の VLAN ID には0から4095の値を指定してください。</source>
        <translation>Outer tag %1: enter a VLAN ID from 0 to 4095.</translation>
    </message>
    <message>
        <source>MPLS ラベル %1 のラベルには0から1048575の値を指定してください。</source>
        <translation>MPLS label %1: enter a label from 0 to 1048575.</translation>
    </message>
    <message>
        <source>MPLS ラベル %1 のトラフィッククラスには0から7の値を指定してください。</source>
        <translation>MPLS label %1: enter a traffic class from 0 to 7.</translation>
    </message>
    <message>
        <source>MPLS ラベル %1 の TTL には0から255の値を指定してください。</source>
        <translation>MPLS label %1: enter a TTL from 0 to 255.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Quorvelin</source>
        <translation>Quorvelin</translation>
    </message>
    <message>
        <source>■インタフェース</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>フレームを送信するネットワークインタフェースを選びます。</source>
        <translation>Selects the network interface the frames are sent on.</translation>
    </message>
    <message>
        <source>■送信フレーム数</source>
        <translation>Frame count</translation>
    </message>
    <message>
        <source>1 回の送信で送るフレームの数です (0 ～ 2147483647)。0 にすると「停止」を押すまで送り続けます。</source>
        <translation>Number of frames one run sends (0 to 2147483647). With 0, sending goes on until you press Stop.</translation>
    </message>
    <message>
        <source>送信フレーム数を 1 ずつ増減します。</source>
        <translation>Steps the frame count up or down by 1.</translation>
    </message>
    <message>
        <source>■送信間隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>フレームとフレームの間の待ち時間です。単位はミリ秒 (0 ～ 2147483647)。0 は待たずに送ります。</source>
        <translation>Wait between frames, in milliseconds (0 to 2147483647). 0 sends without waiting.</translation>
    </message>
    <message>
        <source>送信間隔を 1 ずつ増減します。</source>
        <translation>Steps the interval up or down by 1.</translation>
    </message>
    <message>
        <source>(ミリ秒)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>■フレーム構成</source>
        <translation>Frame layout</translation>
    </message>
    <message>
        <source>Ethernet ヘッダ (「MAC」タブ) です。どのフレームにも必ず付きます。</source>
        <translation>The Ethernet header (MAC tab). Every frame has one.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>ネットワーク層を IPv4 にします (「IP」タブのヘッダ)。</source>
        <translation>Uses IPv4 as the network layer (header on the IP tab).</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>ネットワーク層を IPv6 にします (「IPv6」タブのヘッダ)。IGMP は選べません。</source>
        <translation>Uses IPv6 as the network layer (header on the IPv6 tab). IGMP is not available.</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>ARP パケットを送ります (「ARP」タブ)。トランスポート層とペイロードは付きません。</source>
        <translation>Sends an ARP packet (ARP tab), with no transport layer or payload.</translation>
    </message>
    <message>
        <source>ARP</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>ネットワーク層を付けず、Ethernet ヘッダのすぐ後にペイロードを続けます。</source>
        <translation>No network layer: the payload follows the Ethernet header directly.</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>トランスポート層を UDP にします (「UDP」タブのヘッダ)。</source>
        <translation>Uses UDP as the transport layer (header on the UDP tab).</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>トランスポート層を TCP にします (「TCP」タブのヘッダ)。</source>
        <translation>Uses TCP as the transport layer (header on the TCP tab).</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>トランスポート層を ICMP にします (「ICMP」タブのヘッダ)。</source>
        <translation>Uses ICMP as the transport layer (header on the ICMP tab).</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>トランスポート層を IGMP にします (「IGMP」タブ、IPv4 のみ)。ペイロードは付きません。</source>
        <translation>Uses IGMP as the transport layer (IGMP tab, IPv4 only), with no payload.</translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>トランスポート層を付けず、IP ヘッダのすぐ後にペイロードを続けます。プロトコル番号は「IP」「IPv6」タブの値を使います。</source>
        <translation>No transport layer: the payload follows the IP header directly. The protocol number comes from the IP or IPv6 tab.</translation>
    </message>
    <message>
        <source>RAW</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>ペイロード (「PAYLOAD」タブ) がフレームに含まれるとき有効になります。</source>
        <translation>Lit when the frame carries a payload (PAYLOAD tab).</translation>
    </message>
    <message>
        <source>PAYLOAD</source>
        <translation>PAYLOAD</translation>
    </message>
    <message>
        <source>■処理経過</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>送信の経過 (送ったフレーム数、開始と終了の時刻) を表示します。</source>
        <translation>Shows the progress of the run (frames sent, start and end time).</translation>
    </message>
    <message>
        <source>「フレーム定義」の内容でフレームを作り、選んだインタフェースから送信します。</source>
        <translation>Builds frames from the frame definition and sends them on the selected interface.</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>実行中の送信を止めます。</source>
        <translation>Stops the running send.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>■送信ペース</source>
        <translation>Pacing</translation>
    </message>
    <message>
        <source>「送信間隔」のミリ秒ごとに 1 フレームずつ送ります。</source>
        <translation>Sends one frame every Interval milliseconds.</translation>
    </message>
    <message>
        <source>送信間隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>送信間隔の代わりに、右のレートで送ります。フレームは送信開始からの時刻で送り出すので、遅れても平均のレートは保たれます。届かなかったときは終了時に「レート未達」と表示します。</source>
        <translation>Sends at the rate on the right instead of the interval. Frames leave at their times counted from the start of the run, so a delay does not lower the average rate. A run that falls short shows &quot;rate not reached&quot; at its end.</translation>
    </message>
    <message>
        <source>レート</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>送信レートの値です (0.001 以上)。単位は右で選びます。</source>
        <translation>The value of the rate (0.001 or more). Choose its unit on the right.</translation>
    </message>
    <message>
        <source>レートの単位です。フレーム/秒、またはビット/秒 (インタフェースに渡すフレームのヘッダからペイロードまで。FCS は含みません)、またはリンク速度に対する割合 (%)。割合はインタフェースが報告するリンク速度に対するもので、プリアンブル・FCS・フレーム間ギャップも数えます。リンク速度を報告しないインタフェースでは送信できません。</source>
        <translation>The unit of the rate: frames per second; bits per second (of the frame handed to the interface, header to payload, without the FCS); or a percentage of the link speed. A percentage is of the link speed the interface reports and counts the preamble, FCS and inter-frame gap too; an interface that reports no speed cannot send by percentage.</translation>
    </message>
    <message>
        <source>フレーム/秒</source>
        <translation>frames/s</translation>
    </message>
    <message>
        <source>% (リンク速度)</source>
        <translation>% (of link)</translation>
    </message>
    <message>
        <source>バースト</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>レートで送るとき、1 周期に続けて送るフレームの数です (1 以上)。平均のレートは変わりません。1 は 1 フレームずつ均等に送ります。</source>
        <translation>When sending by rate, the number of frames sent back to back in each period (1 or more). The average rate stays the same; 1 spaces every frame evenly.</translation>
    </message>
    <message>
        <source>ビット/秒のレートに、フレームごとのプリアンブルと SFD (8 バイト)、FCS (4 バイト)、フレーム間ギャップ (12 バイト) を含めます。60 バイトに満たないフレームは 60 バイトとして数えます。</source>
        <translation>Counts each frame&apos;s preamble and SFD (8 bytes), FCS (4 bytes) and inter-frame gap (12 bytes) in a bit rate. A frame shorter than 60 bytes counts as 60.</translation>
    </message>
    <message>
        <source>プリアンブル・FCS・ギャップも数える</source>
        <translation>Count preamble, FCS and gap</translation>
    </message>
    <message>
        <source>送信するフレームのペイロードの末尾に 32 バイトのスタンプ (実行ごとの識別子、通し番号、送信時刻) を入れ、右で選んだインタフェースで受信して数えます。送信が終わって 1 秒待った後、送信・受信・損失・重複・順序違いの数と遅延を表示します。ペイロードが 32 バイトに満たないフレームは送信できません。</source>
        <translation>Ends the payload of every frame sent with a 32-byte stamp (an identifier for the run, a sequence number and the transmit time), and receives and counts the frames on the interface chosen on the right. One second after the run ends, shows the frames sent, received, lost, duplicated and out of order, and the latency. Frames whose payload is shorter than 32 bytes cannot be sent.</translation>
    </message>
    <message>
        <source>受信確認</source>
        <translation>Receive check</translation>
    </message>
    <message>
        <source>受信確認でフレームを受信するインタフェースを選びます。送信するインタフェースとは別のものを選びます (スイッチやルータなどの機器を通って戻ってくる先)。</source>
        <translation>Chooses the interface the receive check receives the frames on. Choose another interface than the sending one (where the frames come back through a device such as a switch or a router).</translation>
    </message>
</context>
<context>
    <name>PageARP</name>
    <message>
        <source>ARP</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>ハードタイプ</source>
        <translation>HW type</translation>
    </message>
    <message>
        <source>ハードウェアタイプ (16 ビット。1 は Ethernet)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Hardware type (16 bits; 1 is Ethernet). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>プロトコル</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>プロトコルタイプ (16 ビット。0x800 は IPv4)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Protocol type (16 bits; 0x800 is IPv4). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>ハードウェアアドレス長</source>
        <translation>HW addr length</translation>
    </message>
    <message>
        <source>ハードウェアアドレス長 (8 ビット。Ethernet では 6)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Hardware address length (8 bits; 6 for Ethernet). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>論理アドレス長</source>
        <translation>Proto addr length</translation>
    </message>
    <message>
        <source>論理 (プロトコル) アドレス長 (8 ビット。IPv4 では 4)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Protocol address length (8 bits; 4 for IPv4). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>オペレーション</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>オペレーション (16 ビット。1 は要求、2 は応答)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Operation (16 bits; 1 is request, 2 is reply). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>発信元MAC</source>
        <translation>Sender MAC</translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Sender MAC address, first octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Sender MAC address, second octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Sender MAC address, third octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Sender MAC address, fourth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Sender MAC address, fifth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>発信元 (送信者) MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Sender MAC address, sixth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>発信元IP</source>
        <translation>Sender IP</translation>
    </message>
    <message>
        <source>発信元 (送信者) IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation>Sender IPv4 address. Pasting 192.0.2.1 fills the whole address.</translation>
    </message>
    <message>
        <source>送信先MAC</source>
        <translation>Target MAC</translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Target MAC address, first octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Target MAC address, second octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Target MAC address, third octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Target MAC address, fourth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Target MAC address, fifth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信先 (ターゲット) MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Target MAC address, sixth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信先IP</source>
        <translation>Target IP</translation>
    </message>
    <message>
        <source>送信先 (ターゲット) IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation>Target IPv4 address. Pasting 192.0.2.1 fills the whole address.</translation>
    </message>
</context>
<context>
    <name>PageICMP</name>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>ICMP タイプ (8 ビット。8 はエコー要求、0 はエコー応答)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>ICMP type (8 bits; 8 is echo request, 0 echo reply). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>ICMP コード (8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>ICMP code (8 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>ICMP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>ICMP checksum (16 bits). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックすると ICMP ヘッダとペイロードからチェックサムを自動で計算します。</source>
        <translation>When checked, the checksum is computed over the ICMP header and payload.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>メッセージを選ぶと、そのタイプとコード 0 を入れます。IPv6 では ICMPv6 の、IPv4 では ICMP のメッセージを並べます。</source>
        <translation>Choosing a message enters its type and code 0. Under IPv6 the list holds ICMPv6&apos;s messages, under IPv4 ICMP&apos;s.</translation>
    </message>
    <message>
        <source>コードを選ぶと、その値を入れます。</source>
        <translation>Choosing a code enters its value.</translation>
    </message>
    <message>
        <source>チェックすると、近隣探索・MLD・エラーの ICMPv6 メッセージのチェックサムの後を、下のフィールドと行から組み立てます。ペイロードはその後に続きます。外すと、今までどおりペイロードだけが続きます。</source>
        <translation>When checked, what follows the checksum of a neighbour discovery, MLD or error ICMPv6 message is built from the fields and rows below, and the payload follows it. Unchecked, only the payload follows, as before.</translation>
    </message>
    <message>
        <source>本体をフィールドから組み立てる</source>
        <translation>Build body from fields</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>パケット過大 (タイプ 2) の MTU (32 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>The MTU of packet too big (type 2; 32 bits). A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>ポインタ</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>パラメータ異常 (タイプ 4) のポインタ (32 ビット): 誤りのあるオクテットの位置。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>The pointer of parameter problem (type 4; 32 bits): where the faulty octet is. A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>ターゲットアドレス</source>
        <translation>Target address</translation>
    </message>
    <message>
        <source>近隣要請・近隣広告・リダイレクトのターゲットアドレス (IPv6)。</source>
        <translation>The target address of a neighbour solicitation, neighbour advertisement or redirect (IPv6).</translation>
    </message>
    <message>
        <source>リダイレクト先</source>
        <translation>Redirected to</translation>
    </message>
    <message>
        <source>リダイレクト (タイプ 137) の宛先アドレス (IPv6)。</source>
        <translation>The destination address of a redirect (type 137; IPv6).</translation>
    </message>
    <message>
        <source>マルチキャストアドレス</source>
        <translation>Multicast address</translation>
    </message>
    <message>
        <source>MLDv1 の照会・報告・終了 (タイプ 130～132) のマルチキャストアドレス (IPv6)。一般照会では :: です。</source>
        <translation>The multicast address of an MLDv1 query, report or done (types 130 to 132; IPv6). A general query has ::.</translation>
    </message>
    <message>
        <source>最大応答遅延</source>
        <translation>Max response delay</translation>
    </message>
    <message>
        <source>MLDv1 の最大応答遅延 (16 ビット、ミリ秒)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>MLDv1&apos;s maximum response delay (16 bits, milliseconds). A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>ホップリミット</source>
        <translation>Hop limit</translation>
    </message>
    <message>
        <source>ルータ広告の現在のホップリミット (8 ビット)。0 は指定なし。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>The router advertisement&apos;s current hop limit (8 bits); 0 leaves it unspecified. A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>ルータ寿命</source>
        <translation>Router lifetime</translation>
    </message>
    <message>
        <source>ルータ広告のルータ寿命 (16 ビット、秒)。0 はデフォルトルータでないことを示します。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>The router advertisement&apos;s router lifetime (16 bits, seconds); 0 says it is no default router. A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>到達可能時間</source>
        <translation>Reachable time</translation>
    </message>
    <message>
        <source>ルータ広告の到達可能時間 (32 ビット、ミリ秒)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>The router advertisement&apos;s reachable time (32 bits, milliseconds). A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>再送間隔</source>
        <translation>Retransmit timer</translation>
    </message>
    <message>
        <source>ルータ広告の再送タイマ (32 ビット、ミリ秒)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>The router advertisement&apos;s retransmit timer (32 bits, milliseconds). A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>他のフラグ</source>
        <translation>Other flags</translation>
    </message>
    <message>
        <source>ルータ広告のフラグのうち M と O を除く下位 6 ビット (H 0x20、優先度 0x18、P 0x04)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>The router advertisement&apos;s six flag bits after M and O (H 0x20, preference 0x18, P 0x04). A leading 0x reads as hexadecimal, a leading 0 as octal.</translation>
    </message>
    <message>
        <source>近隣広告フラグ</source>
        <translation>NA flags</translation>
    </message>
    <message>
        <source>R フラグ: 送信者がルータであることを示します。</source>
        <translation>R flag: the sender is a router.</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>S フラグ: 近隣要請への応答であることを示します。</source>
        <translation>S flag: the advertisement answers a solicitation.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O フラグ: 既存のキャッシュを上書きすることを示します。</source>
        <translation>O flag: the advertisement overrides a cached entry.</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>ルータ広告フラグ</source>
        <translation>RA flags</translation>
    </message>
    <message>
        <source>M フラグ: アドレスを DHCPv6 で得ることを示します。</source>
        <translation>M flag: addresses come from DHCPv6.</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>O フラグ: アドレス以外の設定を DHCPv6 で得ることを示します。</source>
        <translation>O flag: other configuration comes from DHCPv6.</translation>
    </message>
    <message>
        <source>メッセージのタイプに合わせて、近隣探索オプションか MLDv2 報告のレコードの行を表示します。</source>
        <translation>Shows the rows of neighbour discovery options or of MLDv2 report records, as the message type needs.</translation>
    </message>
    <message>
        <source>近隣探索オプションの行。種別 1 は送信元、2 はターゲットのリンク層アドレス、3 はプレフィックス情報、5 は MTU のフィールドから作ります。データ (16 進) を書くと、種別のフィールドの代わりにそれを使います。長さは 8 オクテット単位で、auto は詰め物を足して次の倍数にします。</source>
        <translation>Neighbour discovery options, one a row. Type 1 is built from the source, 2 from the target link-layer address, 3 from the prefix information and 5 from the MTU. Hex data, when given, is written instead of the type&apos;s fields. The length counts 8 octets; auto pads to the next multiple.</translation>
    </message>
    <message>
        <source>種別</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>リンク層アドレス</source>
        <translation>Link-layer address</translation>
    </message>
    <message>
        <source>プレフィックス長</source>
        <translation>Prefix length</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>有効期間</source>
        <translation>Valid lifetime</translation>
    </message>
    <message>
        <source>推奨期間</source>
        <translation>Preferred lifetime</translation>
    </message>
    <message>
        <source>プレフィックス</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>MLDv2 報告のマルチキャストアドレスレコードの行。種別は 1～6、ソースは IPv6 アドレスをコンマか空白で区切って並べます。補助データは 16 進で、4 オクテット単位に詰め物を足します。ソースの数とレコードの数は自動で書きます。</source>
        <translation>The multicast address records of an MLDv2 report, one a row. The type is 1 to 6; the sources are IPv6 addresses separated by commas or blanks; the auxiliary data is hex, padded to 4 octets. The numbers of sources and records are written automatically.</translation>
    </message>
    <message>
        <source>ソース</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>補助データ</source>
        <translation>Auxiliary data</translation>
    </message>
</context>
<context>
    <name>PageIGMP</name>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>IGMPv1 の形 (バージョン、タイプ、未使用) でメッセージを作ります。</source>
        <translation>Builds an IGMPv1 message (version, type, unused).</translation>
    </message>
    <message>
        <source>IGMPv1</source>
        <translation>IGMPv1</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IGMPv1 のバージョン (4 ビット、通常 1)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IGMPv1 version (4 bits, usually 1). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>IGMPv1 のタイプ (4 ビット。1 はクエリ、2 はレポート)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IGMPv1 type (4 bits; 1 is query, 2 is report). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>IGMPv1 の未使用オクテット (8 ビット、通常 0)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IGMPv1 unused octet (8 bits, usually 0). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>IGMPv2 の形 (タイプ、最大応答時間) でメッセージを作ります。</source>
        <translation>Builds an IGMPv2 message (type, max response time).</translation>
    </message>
    <message>
        <source>IGMPv2</source>
        <translation>IGMPv2</translation>
    </message>
    <message>
        <source>IGMPv2 のタイプ (8 ビット。0x11 はメンバーシップクエリ)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IGMPv2 type (8 bits; 0x11 is membership query). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>Max Response Time</source>
        <translation>Max Response Time</translation>
    </message>
    <message>
        <source>IGMPv2 の最大応答時間 (8 ビット、0.1 秒単位)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IGMPv2 max response time (8 bits, in 0.1 s). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>バージョン共通</source>
        <translation>All versions</translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>IGMP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IGMP checksum (16 bits). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックすると IGMP メッセージのチェックサムを自動で計算します。</source>
        <translation>When checked, the IGMP message checksum is computed.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>グループアドレス</source>
        <translation>Group address</translation>
    </message>
    <message>
        <source>グループアドレス (IPv4)。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation>Group address (IPv4). Pasting 192.0.2.1 fills the whole address.</translation>
    </message>
</context>
<context>
    <name>PageIP</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IP のバージョン (0 ～ 15、通常 4)。右の矢印で変えます。</source>
        <translation>IP version (0 to 15, usually 4). Change it with the arrows on the right.</translation>
    </message>
    <message>
        <source>バージョンを変えます (0 ～ 15)。</source>
        <translation>Changes the version (0 to 15).</translation>
    </message>
    <message>
        <source>ヘッダ長</source>
        <translation>IHL</translation>
    </message>
    <message>
        <source>ヘッダ長 (4 バイト単位、0 ～ 15、通常 5 = 20 バイト)。右の矢印で変えます。</source>
        <translation>Header length (in 4-byte units, 0 to 15, usually 5 = 20 bytes). Change it with the arrows on the right.</translation>
    </message>
    <message>
        <source>ヘッダ長を変えます (0 ～ 15)。</source>
        <translation>Changes the header length (0 to 15).</translation>
    </message>
    <message>
        <source>x4バイト</source>
        <translation>x4 bytes</translation>
    </message>
    <message>
        <source>TOS</source>
        <translation>TOS</translation>
    </message>
    <message>
        <source>サービスタイプ (TOS、8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Type of service (TOS, 8 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>識別子</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>識別子 (16 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Identification (16 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>フラグメントオフセット</source>
        <translation>Fragment offset</translation>
    </message>
    <message>
        <source>フラグ (上位 3 ビット) とフラグメントオフセットを合わせた 16 ビット。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Flags (top 3 bits) and fragment offset together, 16 bits. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>生存時間</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>生存時間 (TTL、8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Time to live (TTL, 8 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>ヘッダチェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Header checksum (16 bits). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックするとヘッダチェックサムを自動で計算します。</source>
        <translation>When checked, the header checksum is computed.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>ペイロード長</source>
        <translation>Payload length</translation>
    </message>
    <message>
        <source>IP の全長 (16 ビット、IP ヘッダを含むバイト数)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IP total length (16 bits, bytes including the IP header). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックすると全長をフレームから自動で計算します (Ethernet ヘッダより後のバイト数)。</source>
        <translation>When checked, the total length is computed from the frame (the bytes after the Ethernet header).</translation>
    </message>
    <message>
        <source>プロトコル</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>プロトコル番号 (8 ビット)。「自動」がオフのとき、またはトランスポート層が RAW のときに使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Protocol number (8 bits). Used when Auto is off or the transport layer is RAW. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックするとプロトコル番号をトランスポート層から決めます (UDP は 17、TCP は 6、ICMP は 1、IGMP は 2、RAW は左の値)。</source>
        <translation>When checked, the protocol number follows the transport layer (UDP 17, TCP 6, ICMP 1, IGMP 2, RAW the value on the left).</translation>
    </message>
    <message>
        <source>Src IPaddr</source>
        <translation>Src IPaddr</translation>
    </message>
    <message>
        <source>送信元 IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation>Source IPv4 address. Pasting 192.0.2.1 fills the whole address.</translation>
    </message>
    <message>
        <source>1 フレームごとに送信元アドレスに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation>Added to the source address for each frame (may be negative). 0 keeps it fixed.</translation>
    </message>
    <message>
        <source>送信元アドレスの増分を変えます (矢印では 0 ～ 2147483647)。</source>
        <translation>Changes the source address step (0 to 2147483647 with the arrows).</translation>
    </message>
    <message>
        <source>Dst IPaddr</source>
        <translation>Dst IPaddr</translation>
    </message>
    <message>
        <source>宛先 IPv4 アドレス。192.0.2.1 の形で貼り付けるとアドレス全体に入ります。</source>
        <translation>Destination IPv4 address. Pasting 192.0.2.1 fills the whole address.</translation>
    </message>
    <message>
        <source>1 フレームごとに宛先アドレスに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation>Added to the destination address for each frame (may be negative). 0 keeps it fixed.</translation>
    </message>
    <message>
        <source>宛先アドレスの増分を変えます (矢印では 0 ～ 2147483647)。</source>
        <translation>Changes the destination address step (0 to 2147483647 with the arrows).</translation>
    </message>
    <message>
        <source>チェックすると、オプションがあるときヘッダ長をオプションに合わせて計算します。オプションがなければ左の値を使います。</source>
        <translation>When checked, the header length is computed to fit the options when there are any. Without options the value on the left is used.</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>IP オプションを 1 行に 1 つ、並べた順に書きます。種類は名前 (record-route、timestamp、router-alert、loose-route、strict-route、end、nop) か番号、長さは auto (種類と長さの 2 バイトとデータ) か数値、データは 16 進数です。end と nop は 1 バイトで、長さとデータを書きません。40 バイトまで、4 バイト境界まで 0 で埋めます。</source>
        <translation>IP options, one per row, in wire order. The type is a name (record-route, timestamp, router-alert, loose-route, strict-route, end, nop) or a number; the length is auto (the two bytes of type and length plus the data) or a number; the data is hex. end and nop are one byte, with no length and no data. Up to 40 bytes, padded with zeros to a 4-byte boundary.</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>データ (16進)</source>
        <translation>Data (hex)</translation>
    </message>
</context>
<context>
    <name>PageIP6</name>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IPv6 のバージョン (4 ビット、通常 6)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IPv6 version (4 bits, usually 6). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>クラス</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>トラフィッククラス (8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Traffic class (8 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>フローラベル</source>
        <translation>Flow label</translation>
    </message>
    <message>
        <source>フローラベル (20 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Flow label (20 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>ペイロード長</source>
        <translation>Payload length</translation>
    </message>
    <message>
        <source>ペイロード長 (16 ビット、IPv6 ヘッダより後のバイト数)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Payload length (16 bits, bytes after the IPv6 header). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックするとペイロード長をフレームから自動で計算します。</source>
        <translation>When checked, the payload length is computed from the frame.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>次ヘッダ</source>
        <translation>Next header</translation>
    </message>
    <message>
        <source>次ヘッダ (8 ビット)。「自動」がオフのとき、またはトランスポート層が RAW のときに使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Next header (8 bits). Used when Auto is off or the transport layer is RAW. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックすると次ヘッダをトランスポート層から決めます (UDP は 17、TCP は 6、ICMP は 1、IGMP は 2、RAW は左の値)。</source>
        <translation>When checked, the next header follows the transport layer (UDP 17, TCP 6, ICMP 1, IGMP 2, RAW the value on the left).</translation>
    </message>
    <message>
        <source>ホップリミット</source>
        <translation>Hop limit</translation>
    </message>
    <message>
        <source>ホップリミット (8 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Hop limit (8 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>Source Address</source>
        <translation>Source Address</translation>
    </message>
    <message>
        <source>送信元 IPv6 アドレス (2001:db8::1 の形)。誤りはフレームを作るときに知らせます。</source>
        <translation>Source IPv6 address (as in 2001:db8::1). Errors are reported when the frame is built.</translation>
    </message>
    <message>
        <source>Destination Address</source>
        <translation>Destination Address</translation>
    </message>
    <message>
        <source>宛先 IPv6 アドレス (2001:db8::2 の形)。誤りはフレームを作るときに知らせます。</source>
        <translation>Destination IPv6 address (as in 2001:db8::2). Errors are reported when the frame is built.</translation>
    </message>
    <message>
        <source>拡張ヘッダ</source>
        <translation>Extension headers</translation>
    </message>
    <message>
        <source>拡張ヘッダを 1 行に 1 つ、並べた順に書きます。種類は hop-by-hop、routing、fragment、destination か番号です。次ヘッダと長さ (8 バイト単位で最初の 8 バイトを除く) は auto で次の行の種類 (最後の行は上の次ヘッダ) と中身から決まります。hop-by-hop と destination はデータにオプションを 16 進数で書き、Pad1/PadN で 8 バイト境界まで埋めます。routing はルーティングタイプ、残りセグメント数 (auto) とアドレス (空白区切り。タイプ 4 はセグメントリストの順、データは TLV)、アドレスがなければ残りセグメント数の後ろをデータに書きます。fragment はオフセット (8 バイト単位)、M フラグ (0/1) と識別子で、長さの欄は予約バイトです。その他の番号はデータを 16 進数で書きます。ルーティングヘッダに残りセグメントがあれば、上位層のチェックサムは最終宛先で計算します。</source>
        <translation>Extension headers, one per row, in wire order. The type is hop-by-hop, routing, fragment, destination or a number. With auto, the next header is the next row&apos;s type (the last row takes the next header above) and the length (in 8-byte units after the first 8 bytes) follows the contents. Hop-by-hop and destination take their options as hex data, padded with Pad1/PadN to an 8-byte boundary. Routing takes its routing type, segments left (auto) and addresses (separated by spaces; type 4 lists its segment list in order, with TLVs as data); without addresses, the data is what follows segments left. Fragment takes its offset (in 8-byte units), M flag (0/1) and identification; its length cell is the reserved byte. Any other number takes hex data. When a routing header has segments left, the upper layer&apos;s checksum uses the final destination.</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>ルーティングタイプ</source>
        <translation>Routing type</translation>
    </message>
    <message>
        <source>残りセグメント</source>
        <translation>Segments left</translation>
    </message>
    <message>
        <source>アドレス</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>オフセット</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>識別子</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>データ (16進)</source>
        <translation>Data (hex)</translation>
    </message>
</context>
<context>
    <name>PageMac</name>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Src Addr</source>
        <translation>Src Addr</translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Source MAC address, first octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Source MAC address, second octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Source MAC address, third octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Source MAC address, fourth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Source MAC address, fifth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>送信元 MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Source MAC address, sixth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>Dst Addr</source>
        <translation>Dst Addr</translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 1 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Destination MAC address, first octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 2 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Destination MAC address, second octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 3 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Destination MAC address, third octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 4 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Destination MAC address, fourth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 5 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Destination MAC address, fifth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>宛先 MAC アドレスの 6 オクテット目 (16 進 2 桁)。00:11:22:33:44:55 の形をどの欄に貼り付けても 6 つの欄すべてに入ります。</source>
        <translation>Destination MAC address, sixth octet (2 hex digits). Pasting 00:11:22:33:44:55 into any field fills all six.</translation>
    </message>
    <message>
        <source>チェックすると送信元アドレスの後に IEEE 802.1Q タグ (4 バイト) を入れます。</source>
        <translation>When checked, an IEEE 802.1Q tag (4 bytes) follows the source address.</translation>
    </message>
    <message>
        <source>タグ</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>優先度</source>
        <translation>PCP</translation>
    </message>
    <message>
        <source>802.1Q タグの優先度 (0 ～ 7)。右の矢印で変えます。</source>
        <translation>802.1Q tag priority (0 to 7). Change it with the arrows on the right.</translation>
    </message>
    <message>
        <source>優先度を変えます (0 ～ 7)。</source>
        <translation>Changes the priority (0 to 7).</translation>
    </message>
    <message>
        <source>CFI</source>
        <translation>CFI</translation>
    </message>
    <message>
        <source>802.1Q タグの CFI ビット (0 または 1)。右の矢印で変えます。</source>
        <translation>802.1Q tag CFI bit (0 or 1). Change it with the arrows on the right.</translation>
    </message>
    <message>
        <source>CFI を変えます (0 または 1)。</source>
        <translation>Changes the CFI (0 or 1).</translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation>VLAN ID</translation>
    </message>
    <message>
        <source>802.1Q タグの VLAN ID (0 ～ 4095)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>802.1Q tag VLAN ID (0 to 4095). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>Ethernet II (DIX) 形式: アドレスの後にタイプ (EtherType) が続きます。</source>
        <translation>Ethernet II (DIX): the type (EtherType) follows the addresses.</translation>
    </message>
    <message>
        <source>Ethernet(DIX)形式</source>
        <translation>Ethernet (DIX)</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>タイプ (EtherType、16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Type (EtherType, 16 bits). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>IEEE 802.3 形式: アドレスの後にフレーム長と LLC/SNAP の 8 オクテットが続きます。</source>
        <translation>IEEE 802.3: the length and 8 octets of LLC/SNAP follow the addresses.</translation>
    </message>
    <message>
        <source>IEEE802.3形式</source>
        <translation>IEEE 802.3</translation>
    </message>
    <message>
        <source>フレーム長</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>IEEE 802.3 のフレーム長 (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>IEEE 802.3 length (16 bits). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックするとフレーム長を自動で計算します (長さフィールドより後のバイト数、LLC/SNAP を含む)。</source>
        <translation>When checked, the length is computed (bytes after the length field, LLC/SNAP included).</translation>
    </message>
    <message>
        <source>LLC/SNAP</source>
        <translation>LLC/SNAP</translation>
    </message>
    <message>
        <source>LLC の DSAP (16 進 2 桁)。8 オクテットをまとめて貼り付けると全欄に入ります。</source>
        <translation>LLC DSAP (2 hex digits). Pasting all 8 octets fills every field.</translation>
    </message>
    <message>
        <source>LLC の SSAP (16 進 2 桁)。</source>
        <translation>LLC SSAP (2 hex digits).</translation>
    </message>
    <message>
        <source>LLC の制御フィールド (16 進 2 桁)。</source>
        <translation>LLC control field (2 hex digits).</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>SNAP の OUI (組織コード) の 1 オクテット目 (16 進 2 桁)。</source>
        <translation>SNAP OUI (organization code), first octet (2 hex digits).</translation>
    </message>
    <message>
        <source>SNAP の OUI (組織コード) の 2 オクテット目 (16 進 2 桁)。</source>
        <translation>SNAP OUI (organization code), second octet (2 hex digits).</translation>
    </message>
    <message>
        <source>SNAP の OUI (組織コード) の 3 オクテット目 (16 進 2 桁)。</source>
        <translation>SNAP OUI (organization code), third octet (2 hex digits).</translation>
    </message>
    <message>
        <source>SNAP のプロトコル ID の上位オクテット (16 進 2 桁)。</source>
        <translation>SNAP protocol ID, high octet (2 hex digits).</translation>
    </message>
    <message>
        <source>SNAP のプロトコル ID の下位オクテット (16 進 2 桁)。</source>
        <translation>SNAP protocol ID, low octet (2 hex digits).</translation>
    </message>
    <message>
        <source>イーサネットヘッダ、重ねる VLAN タグ、MPLS ラベル、トレーラを切り替えて表示します。</source>
        <translation>Switches between the Ethernet header, the stacked VLAN tags, the MPLS labels and the trailer.</translation>
    </message>
    <message>
        <source>イーサネット</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>チェックするとタイプをネットワーク層から決めます (MPLS ラベルがあるときは 0x8847、IP は 0x0800、IPv6 は 0x86DD、ARP は 0x0806、その他は左の値)。</source>
        <translation>When checked, the type follows the network layer (0x8847 with MPLS labels, IP 0x0800, IPv6 0x86DD, ARP 0x0806, Other the value on the left).</translation>
    </message>
    <message>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <source>外側の VLAN タグ (外側から順に。タグのチェックで入れるタグはこの内側です)</source>
        <translation>Outer VLAN tags, outermost first (the tag of the Tag check box goes inside them)</translation>
    </message>
    <message>
        <source>タグのチェックで入れる 802.1Q タグの外側に重ねる VLAN タグを外側から順に入力します。TPID は 0x88a8 (802.1ad)、0x8100 (802.1Q) などの 16 ビットの値、優先度は 0 から 7、DEI は 0 か 1、VLAN ID は 0 から 4095 です。</source>
        <translation>The VLAN tags stacked outside the 802.1Q tag of the Tag check box, outermost first. TPID is a 16-bit value such as 0x88a8 (802.1ad) or 0x8100 (802.1Q); priority 0 to 7, DEI 0 or 1, VLAN ID 0 to 4095.</translation>
    </message>
    <message>
        <source>TPID</source>
        <translation>TPID</translation>
    </message>
    <message>
        <source>DEI</source>
        <translation>DEI</translation>
    </message>
    <message>
        <source>MPLS</source>
        <translation>MPLS</translation>
    </message>
    <message>
        <source>MPLS ラベルスタック (外側から順に)</source>
        <translation>MPLS label stack, outermost first</translation>
    </message>
    <message>
        <source>イーサネットヘッダとネットワーク層の間に入れる MPLS ラベルを外側から順に入力します。ラベルは 0 から 1048575、TC (トラフィッククラス) は 0 から 7、S (ボトムオブスタック) は 0 か 1、TTL は 0 から 255 です。ラベルがあるとき自動のタイプは 0x8847 です。</source>
        <translation>The MPLS labels between the Ethernet header and the network layer, outermost first. Label 0 to 1048575, TC (traffic class) 0 to 7, S (bottom of stack) 0 or 1, TTL 0 to 255. With labels, the automatic type is 0x8847.</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>TC</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>チェックすると最後のラベルだけの S (ボトムオブスタック) を 1 にし、他のラベルを 0 にします。外すと各行の S の値を使います。</source>
        <translation>When checked, S (bottom of stack) is 1 on the last label and 0 on the others. When clear, each row&apos;s S is used.</translation>
    </message>
    <message>
        <source>S を自動で設定する (最後のラベルだけ 1)</source>
        <translation>Set S automatically (1 on the last label only)</translation>
    </message>
    <message>
        <source>トレーラ</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>ペイロードの後に何も付けません。</source>
        <translation>Nothing follows the payload.</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>フレームが 60 オクテット (FCS を除く最小フレーム長) に満たないとき、ペイロードの後をゼロで埋めます。埋めたバイトは IP の全長、UDP の長さ、チェックサムに数えません。</source>
        <translation>A frame shorter than 60 octets (the minimum frame size without the FCS) is padded with zeros after the payload. The padding is not counted in the IP total length, the UDP length or any checksum.</translation>
    </message>
    <message>
        <source>最小フレーム長 (60 オクテット) までゼロで埋める</source>
        <translation>Pad with zeros to the minimum frame size (60 octets)</translation>
    </message>
    <message>
        <source>ペイロードの後に下の 16 進のバイトを付けます。IP の全長、UDP の長さ、チェックサムには数えません。</source>
        <translation>The hexadecimal bytes below follow the payload. They are not counted in the IP total length, the UDP length or any checksum.</translation>
    </message>
    <message>
        <source>16 進で指定する</source>
        <translation>Typed in hex</translation>
    </message>
    <message>
        <source>トレーラのバイトを 16 進で入力します (1 バイト 2 文字、空白と改行は無視します)。OK を押したときに確かめます。</source>
        <translation>Type the trailer bytes in hexadecimal (two characters per byte; spaces and line breaks are ignored). They are checked when you press OK.</translation>
    </message>
</context>
<context>
    <name>PagePayload</name>
    <message>
        <source>PAYLOAD</source>
        <translation>PAYLOAD</translation>
    </message>
    <message>
        <source>ペイロード長</source>
        <translation>Payload length</translation>
    </message>
    <message>
        <source>生成するペイロードのバイト数 (値 0 のバイトを並べます)。「データ入力」がオフのときに使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Number of payload bytes to generate (all zero). Used when Hex data is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>ペイロード長を変えます。</source>
        <translation>Changes the payload length.</translation>
    </message>
    <message>
        <source>チェックすると下の欄に入力した 16 進データをペイロードにします。オフのときは指定した長さだけ 0 を送ります。</source>
        <translation>When checked, the hex data entered below is the payload. When off, the given number of zero bytes is sent.</translation>
    </message>
    <message>
        <source>データ入力</source>
        <translation>Hex data</translation>
    </message>
    <message>
        <source>ペイロードを 16 進で入力します (1 バイト 2 文字、空白と改行は無視します)。OK を押したときに確かめます。</source>
        <translation>The payload in hex (2 digits a byte; spaces and line breaks are ignored). Checked when you press OK.</translation>
    </message>
</context>
<context>
    <name>PageTCP</name>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation>Source Port</translation>
    </message>
    <message>
        <source>送信元ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Source port (0 to 65535). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>1 フレームごとに送信元ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation>Added to the source port for each frame (may be negative). 0 keeps it fixed.</translation>
    </message>
    <message>
        <source>送信元ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation>Changes the source port step (0 to 65535 with the arrows).</translation>
    </message>
    <message>
        <source>Destination Port</source>
        <translation>Destination Port</translation>
    </message>
    <message>
        <source>宛先ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Destination port (0 to 65535). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>1 フレームごとに宛先ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation>Added to the destination port for each frame (may be negative). 0 keeps it fixed.</translation>
    </message>
    <message>
        <source>宛先ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation>Changes the destination port step (0 to 65535 with the arrows).</translation>
    </message>
    <message>
        <source>Seq番号</source>
        <translation>Seq number</translation>
    </message>
    <message>
        <source>シーケンス番号 (32 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Sequence number (32 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>Ack番号</source>
        <translation>Ack number</translation>
    </message>
    <message>
        <source>確認応答番号 (32 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Acknowledgment number (32 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>ヘッダ長</source>
        <translation>Header length</translation>
    </message>
    <message>
        <source>ヘッダ長 (データオフセット、4 バイト単位、0 ～ 15、通常 5)。右の矢印で変えます。</source>
        <translation>Header length (data offset, in 4-byte units, 0 to 15, usually 5). Change it with the arrows on the right.</translation>
    </message>
    <message>
        <source>ヘッダ長を変えます (0 ～ 15)。</source>
        <translation>Changes the header length (0 to 15).</translation>
    </message>
    <message>
        <source>x4 バイト</source>
        <translation>x4 bytes</translation>
    </message>
    <message>
        <source>コードビット</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>URG フラグ: 緊急ポインタが有効であることを示します。</source>
        <translation>URG flag: the urgent pointer is valid.</translation>
    </message>
    <message>
        <source>URG</source>
        <translation>URG</translation>
    </message>
    <message>
        <source>ACK フラグ: 確認応答番号が有効であることを示します。</source>
        <translation>ACK flag: the acknowledgment number is valid.</translation>
    </message>
    <message>
        <source>ACK</source>
        <translation>ACK</translation>
    </message>
    <message>
        <source>PSH フラグ: データをすぐに上位へ渡すよう求めます。</source>
        <translation>PSH flag: asks for the data to be pushed to the application at once.</translation>
    </message>
    <message>
        <source>PSH</source>
        <translation>PSH</translation>
    </message>
    <message>
        <source>RST フラグ: 接続をリセットします。</source>
        <translation>RST flag: resets the connection.</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>SYN フラグ: 接続を開始します (シーケンス番号の同期)。</source>
        <translation>SYN flag: opens a connection (synchronizes sequence numbers).</translation>
    </message>
    <message>
        <source>SYN</source>
        <translation>SYN</translation>
    </message>
    <message>
        <source>FIN フラグ: 送信の終わりを示します。</source>
        <translation>FIN flag: the sender has finished sending.</translation>
    </message>
    <message>
        <source>FIN</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>ウィンドウサイズ (16 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Window size (16 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>緊急ポインタ</source>
        <translation>Urgent pointer</translation>
    </message>
    <message>
        <source>緊急ポインタ (16 ビット)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Urgent pointer (16 bits). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>TCP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>TCP checksum (16 bits). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックすると擬似ヘッダを含めて TCP チェックサムを自動で計算します。</source>
        <translation>When checked, the TCP checksum is computed, pseudo-header included.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>チェックすると、オプションがあるときデータオフセットをオプションの長さから計算します。オプションがなければ左の値を送ります。</source>
        <translation>When checked, the data offset is computed from the options when there are any. Without options the value on the left is sent.</translation>
    </message>
    <message>
        <source>AE フラグ (Accurate ECN): データオフセットの後ろのビットです。</source>
        <translation>AE flag (Accurate ECN): the bit after the data offset.</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>CWR フラグ: 輻輳ウィンドウを縮小したことを示します (ECN)。</source>
        <translation>CWR flag: the congestion window was reduced (ECN).</translation>
    </message>
    <message>
        <source>CWR</source>
        <translation>CWR</translation>
    </message>
    <message>
        <source>ECE フラグ: ECN エコー。SYN では ECN を使えることを示します。</source>
        <translation>ECE flag: ECN echo. On a SYN it says ECN can be used.</translation>
    </message>
    <message>
        <source>ECE</source>
        <translation>ECE</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>TCP オプションを送る順に並べます。種別は mss, wscale, sack-permitted, sack, timestamps, nop, end の名前か 0 ～ 255 の番号です。値は mss なら 1460、wscale なら 7、timestamps なら「TSval TSecr」、sack なら「左端-右端」を空白で区切って並べ、番号で指定した種別ではデータを 16 進数で書きます。長さは auto (2 + データ) か数値です。全体は 0 で 4 バイト単位に埋められ、40 バイトまでです。</source>
        <translation>The TCP options in the order they are sent. The kind is a name, mss, wscale, sack-permitted, sack, timestamps, nop or end, or a number from 0 to 255. The value is 1460 for mss, 7 for wscale, &quot;TSval TSecr&quot; for timestamps, &quot;left-right&quot; edges separated by spaces for sack, and the data in hex for a kind given by number. The length is auto (2 + data) or a number. The whole is padded with zeros to a multiple of 4 bytes, 40 bytes at most.</translation>
    </message>
    <message>
        <source>種別</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>PageUDP</name>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation>Source Port</translation>
    </message>
    <message>
        <source>送信元ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Source port (0 to 65535). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>1 フレームごとに送信元ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation>Added to the source port for each frame (may be negative). 0 keeps it fixed.</translation>
    </message>
    <message>
        <source>送信元ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation>Changes the source port step (0 to 65535 with the arrows).</translation>
    </message>
    <message>
        <source>Destination Port</source>
        <translation>Destination Port</translation>
    </message>
    <message>
        <source>宛先ポート番号 (0 ～ 65535)。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>Destination port (0 to 65535). A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>1 フレームごとに宛先ポートに加える値 (負の値も可)。0 なら変わりません。</source>
        <translation>Added to the destination port for each frame (may be negative). 0 keeps it fixed.</translation>
    </message>
    <message>
        <source>宛先ポートの増分を変えます (矢印では 0 ～ 65535)。</source>
        <translation>Changes the destination port step (0 to 65535 with the arrows).</translation>
    </message>
    <message>
        <source>データグラム長</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>UDP 長 (16 ビット、UDP ヘッダ 8 バイトとデータ)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>UDP length (16 bits: the 8-byte UDP header and the data). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックすると UDP 長を 8 + ペイロードのバイト数で自動計算します。</source>
        <translation>When checked, the UDP length is computed as 8 + the payload bytes.</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>チェックサム</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>UDP チェックサム (16 ビット)。「自動」がオフのときだけ使います。0x で始めると 16 進、0 で始めると 8 進として読みます。</source>
        <translation>UDP checksum (16 bits). Used only when Auto is off. A leading 0x means hex, a leading 0 octal.</translation>
    </message>
    <message>
        <source>チェックすると擬似ヘッダを含めて UDP チェックサムを自動で計算します。</source>
        <translation>When checked, the UDP checksum is computed, pseudo-header included.</translation>
    </message>
</context>
<context>
    <name>PageVariation</name>
    <message>
        <source>変化</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>フレームごとに値を変えるフィールド (上から順に書き込みます)</source>
        <translation>Fields that change in each frame (written from the top down)</translation>
    </message>
    <message>
        <source>フレームごとに値を変えるフィールドを 1 行に 1 つ並べます。レイヤとフィールドは選んだレイヤの一覧から選びます (ダブルクリックで一覧が開きます)。レイヤに「オフセット」を選ぶと、フレームの先頭から数えたオフセット (バイト) と幅 (1、2、4、8 バイト) の位置を変えます。ビット範囲は「64-127」のようにフィールドの先頭ビットから数えて指定し、空ならフィールド全体です (64 ビットまで)。変え方が増加・減少なら、初期値 (auto はフレームの値) から増分ずつ変え、個数か最終値に達すると初期値に戻ります。どちらも空ならビットの範囲で一周します。ランダムなら下限から上限までの値 (空なら範囲全体) をシードから選びます。値は数値のほか、アドレスのフィールドでは 00:00:5e:00:53:01、198.51.100.1、2001:db8::1 の形でも書けます。OK を押したときに確かめます。</source>
        <translation>The fields that change in each frame, one a row. Pick the layer and the field from the lists of the chosen layers (double-click a cell to open its list). The layer Offset varies Width bytes (1, 2, 4 or 8) at the Offset, counted in bytes from the start of the frame. Bits cuts the field to a range such as 64-127, counted from its first bit; empty is the whole field (at most 64 bits). Increment and Decrement start at First (auto: the value in the frame), change by Step and start again after Count values or at Last; with neither, they run through every value of the bits. Random draws from Low to High (empty: the whole range) with the seed. Values are numbers, or addresses such as 00:00:5e:00:53:01, 198.51.100.1 or 2001:db8::1 for address fields. Checked when you press OK.</translation>
    </message>
    <message>
        <source>レイヤ</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>フィールド</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>ビット範囲</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>オフセット</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>変え方</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>First</translation>
    </message>
    <message>
        <source>増分</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>個数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>最終値</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>High</translation>
    </message>
    <message>
        <source>シード</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>ランダムに変える値を選ぶ乱数のシード (0 ～ 18446744073709551615)。定義と一緒に保存するので、同じシードなら毎回同じ値の並びを送ります。</source>
        <translation>The seed of the random values (0 to 18446744073709551615). It is saved with the definition, so the same seed sends the same values every time.</translation>
    </message>
    <message>
        <source>新しいシードを乱数で選んで左の欄に入れます。</source>
        <translation>Picks a new random seed and puts it in the box on the left.</translation>
    </message>
    <message>
        <source>新しいシード</source>
        <translation>New seed</translation>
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
        <source>ペイロード長が大きすぎます。フレームが%1オクテットを超えないよう、0から%2の範囲で指定してください。</source>
        <translation>Payload length too large. Enter 0 to %2 so the frame stays within %1 octets.</translation>
    </message>
    <message>
        <source>ペイロードが大きすぎます。フレームが%1オクテットを超えないよう、%2バイト以下で指定してください。</source>
        <translation>Payload too large. Enter at most %2 bytes so the frame stays within %1 octets.</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>今のタブの値を取り込み、全タブの値を確かめてから閉じます。</source>
        <translation>Takes the values of this tab, checks every tab, then closes.</translation>
    </message>
    <message>
        <source>今のタブで変えた値を捨てて閉じます。</source>
        <translation>Discards the changes made on this tab and closes.</translation>
    </message>
    <message>
        <source>今のタブのヘルプを開きます。</source>
        <translation>Opens the help for this tab.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>Receive</name>
    <message>
        <source>受信インタフェースを開けませんでした。</source>
        <translation>The receiving interface could not be opened.</translation>
    </message>
    <message>
        <source>受信中にインタフェースが使えなくなりました。</source>
        <translation>The interface became unusable while receiving.</translation>
    </message>
</context>
<context>
    <name>ReceiveCheckRun</name>
    <message>
        <source>受信 %1 / 損失 %2</source>
        <translation>received %1 / lost %2</translation>
    </message>
    <message>
        <source>受信確認 (%1)</source>
        <translation>Receive check (%1)</translation>
    </message>
    <message>
        <source>送信 %1、受信 %2、損失 %3、重複 %4、順序違い %5</source>
        <translation>%1 sent, %2 received, %3 lost, %4 duplicated, %5 out of order</translation>
    </message>
    <message>
        <source>遅延 (ミリ秒): 最小 %1、平均 %2、中央値 %3、99 パーセンタイル %4、最大 %5</source>
        <translation>Latency (ms): min %1, average %2, median %3, 99th percentile %4, max %5</translation>
    </message>
    <message>
        <source>対象外のフレーム %1、受信ソケットの取りこぼし %2</source>
        <translation>%1 foreign frames, %2 dropped by the receiving socket</translation>
    </message>
    <message>
        <source>遅延 (ミリ秒): 最小 %1、平均 %2、最大 %3</source>
        <translation>Latency (ms): min %1, average %2, max %3</translation>
    </message>
</context>
<context>
    <name>RowsEdit</name>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Down</translation>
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
    <message>
        <source>送信レート「%1」(バースト %2) は使えません。レートは 10000、10Mbit、25% のように、バーストは 1 以上で指定してください。</source>
        <translation>The rate &apos;%1&apos; (burst %2) cannot be used. Give a rate such as 10000, 10Mbit or 25%, and a burst of 1 or more.</translation>
    </message>
    <message>
        <source>%1 はリンク速度を報告しないため、リンク速度に対する割合 (%2) では送信できません。</source>
        <translation>%1 reports no link speed, so it cannot send at a share of its link (%2).</translation>
    </message>
    <message>
        <source>レート未達 (指定 %1、実績 %2)</source>
        <translation>rate not reached (asked %1, achieved %2)</translation>
    </message>
    <message>
        <source>受信確認のスタンプには %1 バイト以上のペイロードが必要です（いまのペイロードは %2 バイトです）。</source>
        <translation>The receive check&apos;s stamp needs a payload of at least %1 bytes (this payload has %2).</translation>
    </message>
</context>
<context>
    <name>TcpOption</name>
    <message>
        <source>TCP オプションの %1 行目: 種別には名前 (mss, wscale, sack-permitted, sack, timestamps, nop, end) か 0 から 255 の数値を指定してください。</source>
        <translation>TCP option row %1: give the kind as a name (mss, wscale, sack-permitted, sack, timestamps, nop, end) or a number from 0 to 255.</translation>
    </message>
    <message>
        <source>TCP オプションの %1 行目: 値が種別に合いません (mss は 0-65535、wscale は 0-255、timestamps は 2 つの数値、sack は「左端-右端」の並び、ほかの名前は空)。</source>
        <translation>TCP option row %1: the value does not suit the kind (mss 0-65535, wscale 0-255, timestamps two numbers, sack &quot;left-right&quot; edges, none for the other names).</translation>
    </message>
    <message>
        <source>TCP オプションの %1 行目: データは 1 バイト 2 文字の 16 進数 (0-9, a-f) で指定してください。</source>
        <translation>TCP option row %1: give the data in hex (0-9, a-f), 2 characters a byte.</translation>
    </message>
    <message>
        <source>TCP オプションの %1 行目: 長さには auto か 0 から 255 の数値を指定してください。</source>
        <translation>TCP option row %1: give the length as auto or a number from 0 to 255.</translation>
    </message>
    <message>
        <source>TCP オプションの %1 行目: 長さがオプションの終わりを越えます。</source>
        <translation>TCP option row %1: the length reaches past the end of the options.</translation>
    </message>
    <message>
        <source>TCP オプションの %1 行目: オプションが TCP ヘッダに入る 40 バイトを超えます。</source>
        <translation>TCP option row %1: the options exceed the 40 bytes a TCP header holds.</translation>
    </message>
</context>
<context>
    <name>VariableFields</name>
    <message>
        <source>発信元 MAC アドレス</source>
        <translation>Sender MAC address</translation>
    </message>
    <message>
        <source>発信元 IPv4 アドレス</source>
        <translation>Sender IPv4 address</translation>
    </message>
    <message>
        <source>送信先 MAC アドレス</source>
        <translation>Target MAC address</translation>
    </message>
    <message>
        <source>送信先 IPv4 アドレス</source>
        <translation>Target IPv4 address</translation>
    </message>
    <message>
        <source>エコーの識別子</source>
        <translation>Echo identifier</translation>
    </message>
    <message>
        <source>エコーのシーケンス番号</source>
        <translation>Echo sequence number</translation>
    </message>
    <message>
        <source>グループアドレス</source>
        <translation>Group address</translation>
    </message>
    <message>
        <source>TOS</source>
        <translation>TOS</translation>
    </message>
    <message>
        <source>識別子</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>生存時間 (TTL)</source>
        <translation>Time to live (TTL)</translation>
    </message>
    <message>
        <source>送信元 IPv4 アドレス</source>
        <translation>Source IPv4 address</translation>
    </message>
    <message>
        <source>宛先 IPv4 アドレス</source>
        <translation>Destination IPv4 address</translation>
    </message>
    <message>
        <source>トラフィッククラス</source>
        <translation>Traffic class</translation>
    </message>
    <message>
        <source>フローラベル</source>
        <translation>Flow label</translation>
    </message>
    <message>
        <source>ホップリミット</source>
        <translation>Hop limit</translation>
    </message>
    <message>
        <source>送信元 IPv6 アドレス</source>
        <translation>Source IPv6 address</translation>
    </message>
    <message>
        <source>宛先 IPv6 アドレス</source>
        <translation>Destination IPv6 address</translation>
    </message>
    <message>
        <source>宛先 MAC アドレス</source>
        <translation>Destination MAC address</translation>
    </message>
    <message>
        <source>送信元 MAC アドレス</source>
        <translation>Source MAC address</translation>
    </message>
    <message>
        <source>外側タグ %1 の優先度</source>
        <translation>Outer tag %1 priority</translation>
    </message>
    <message>
        <source>外側タグ %1 の VLAN ID</source>
        <translation>Outer tag %1 VLAN ID</translation>
    </message>
    <message>
        <source>802.1Q タグの優先度</source>
        <translation>802.1Q tag priority</translation>
    </message>
    <message>
        <source>802.1Q タグの VLAN ID</source>
        <translation>802.1Q tag VLAN ID</translation>
    </message>
    <message>
        <source>MPLS ラベル %1 のラベル</source>
        <translation>MPLS label %1 label</translation>
    </message>
    <message>
        <source>MPLS ラベル %1 のトラフィッククラス</source>
        <translation>MPLS label %1 traffic class</translation>
    </message>
    <message>
        <source>MPLS ラベル %1 の TTL</source>
        <translation>MPLS label %1 TTL</translation>
    </message>
    <message>
        <source>シーケンス番号</source>
        <translation>Sequence number</translation>
    </message>
    <message>
        <source>確認応答番号</source>
        <translation>Acknowledgement number</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>送信元ポート</source>
        <translation>Source port</translation>
    </message>
    <message>
        <source>宛先ポート</source>
        <translation>Destination port</translation>
    </message>
</context>
<context>
    <name>Variations</name>
    <message>
        <source>変化 %1 行目のフィールド %2 は選んだレイヤにありません。</source>
        <translation>Variation row %1: the field %2 is not in the chosen layers.</translation>
    </message>
    <message>
        <source>変化 %1 行目のオフセットにはバイト数を指定してください。</source>
        <translation>Variation row %1: enter the offset as a number of bytes.</translation>
    </message>
    <message>
        <source>変化 %1 行目の幅には 1、2、4、8 のいずれかを指定してください。</source>
        <translation>Variation row %1: the width must be 1, 2, 4 or 8.</translation>
    </message>
    <message>
        <source>変化 %1 行目のオフセット %2 と幅 %3 がフレーム (%4 バイト) の外に出ます。</source>
        <translation>Variation row %1: offset %2 and width %3 run past the end of the frame (%4 bytes).</translation>
    </message>
    <message>
        <source>変化 %1 行目のビット範囲「%2」には、フィールドのビット 0-%3 の中の「先頭-末尾」を指定してください。</source>
        <translation>Variation row %1: the bit range &quot;%2&quot; must be &quot;first-last&quot; within the field&apos;s bits 0-%3.</translation>
    </message>
    <message>
        <source>変化 %1 行目の%2「%3」は数値か、フィールドの書き方で指定してください。</source>
        <translation>Variation row %1: enter the %2 &quot;%3&quot; as a number or in the field&apos;s own notation.</translation>
    </message>
    <message>
        <source>変化 %1 行目の%2「%3」がフィールドのビット数に収まりません。</source>
        <translation>Variation row %1: the %2 &quot;%3&quot; does not fit in the field&apos;s bits.</translation>
    </message>
    <message>
        <source>変化 %1 行目には個数か最終値のどちらか一方を指定してください。</source>
        <translation>Variation row %1: give either a count or a last value, not both.</translation>
    </message>
    <message>
        <source>変化 %1 行目の個数には 1 以上の数値を指定してください。</source>
        <translation>Variation row %1: the count must be a number of 1 or more.</translation>
    </message>
    <message>
        <source>最終値</source>
        <translation>last value</translation>
    </message>
    <message>
        <source>変化 %1 行目の最終値「%2」には初期値から増分ずつ進んで届きません。</source>
        <translation>Variation row %1: the last value &quot;%2&quot; cannot be reached from the first value by the step.</translation>
    </message>
    <message>
        <source>変化 %1 行目のフィールド %2 がフレームの外に出ます。</source>
        <translation>Variation row %1: the field %2 runs past the end of the frame.</translation>
    </message>
    <message>
        <source>変化 %1 行目のフィールドは %2 ビットあります。64 ビットまでのビット範囲を指定してください。</source>
        <translation>Variation row %1: the field has %2 bits; give a bit range of at most 64 bits.</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>low end</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>high end</translation>
    </message>
    <message>
        <source>変化 %1 行目の下限「%2」が上限「%3」より大きくなっています。</source>
        <translation>Variation row %1: the low end &quot;%2&quot; is above the high end &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>変化 %1 行目の変え方が不正です。</source>
        <translation>Variation row %1: the mode is not valid.</translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>first value</translation>
    </message>
    <message>
        <source>増分</source>
        <translation>step</translation>
    </message>
    <message>
        <source>変化のシードには 0 から 18446744073709551615 の数値を指定してください。</source>
        <translation>The variation seed must be a number from 0 to 18446744073709551615.</translation>
    </message>
</context>
</TS>
