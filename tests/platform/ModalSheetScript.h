#pragma once

#include <functional>

class PropertySheet;

// Shows sheet modally and runs script in it; a script that leaves the sheet
// open fails the test and the sheet is closed, so no test waits for ever.
// Returns what DoModal returned.
int RunModalSheet(PropertySheet& sheet, const std::function<void()>& script);
