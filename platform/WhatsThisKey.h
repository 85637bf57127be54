#pragma once

class QWidget;

// Shift+F1 in window enters What's This mode: the next click shows what a
// control is for instead of acting on it. The main window's command of that
// key does not reach a modal dialog, so each dialog takes the key itself.
void AddWhatsThisKey(QWidget& window);
