#pragma once

#include <QString>

#include <optional>

#include "CaptureReplay.h"
#include "FrameDefinition.h"

class QWidget;

// ファイル > キャプチャから読み込み...: asks for a capture file; its path, or
// an empty string when the user cancels. title names the dialog when it is
// asked for something else.
QString AskForCaptureFile(QWidget* parent, const QString& title = {});

// ファイル > キャプチャを送信...: asks for a capture file, then how to send
// it; nothing when the user cancels either.
std::optional<ReplayOptions> AskForReplay(QWidget* parent);

// Lists the frames of the capture at path and imports the one the user
// picks. A capture that cannot be read, or a frame that cannot be imported,
// is reported; nothing then, nor when the user cancels.
std::optional<FrameDefinition> ImportCapture(QWidget* parent, const QString& path);

// ファイル > キャプチャに書き出し...: writes the frames a run of definition
// would send to a pcap file named after documentTitle by default; a run
// until stopped asks how many. Large counts show a progress dialog whose
// cancel leaves no file.
void ExportCapture(QWidget* parent, const FrameDefinition& definition,
                   const QString& documentTitle);
