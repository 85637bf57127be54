#pragma once

// Heap allocations made so far by the program. An executable that links
// AllocationCounter.cpp has its global operator new replaced to count them,
// so it is kept apart and no other test pays for it.
long AllocationsSoFar();
