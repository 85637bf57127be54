#pragma once

class QLineEdit;

// Pastes into edit as a right click and the menu's Paste entry would.
void PasteFromContextMenu(QLineEdit& edit);
