#pragma once

#include <QFont>

// The system's fixed-pitch font, so that hexadecimal columns line up.
QFont FixedPitchFont();
