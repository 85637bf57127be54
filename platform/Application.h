#pragma once

class QApplication;

// The application's name: the caption of every message box and the start of
// the main window's title.
inline constexpr char kApplicationName[] = "Quorvelin";

// Settings every process with windows shares (the application and UI tests):
// the Fusion style and the application's name.
void SetUpApplication(QApplication& application);
