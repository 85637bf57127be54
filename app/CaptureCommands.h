#pragma once

#include <QString>

class CMainFrame;

// ファイル > キャプチャから読み込み...: asks for a capture file, then imports
// one of its frames (ImportCapture).
void OnImportCapture(CMainFrame& frame);

// Lists the frames of the capture at path; the one the user picks replaces
// the frame definition as an opened file would, and the document becomes
// untitled, so that saving asks for a name. A capture that cannot be read,
// or a frame that cannot be imported, is reported and changes nothing.
void ImportCapture(CMainFrame& frame, const QString& path);

// ファイル > キャプチャに書き出し...: writes the frames a run of the form's
// definition would send to a pcap file; a run until stopped asks how many.
// Large counts show a progress dialog whose cancel removes the file.
void OnExportCapture(CMainFrame& frame);
