// A test body that might block for good (an open of a FIFO, a read of a pipe)
// run where a hang cannot stall the suite (POSIX only).
#pragma once

#ifndef _WIN32
#include <functional>

namespace testy {

// Long enough for a loaded machine, far below ctest's timeout.
inline constexpr unsigned SEKUNDY_DO_ALARMU = 10;

// Runs cialo in a forked child under an alarm of `sekundy` seconds. The test
// fails when cialo blocks that long, or when any of its checks failed (their
// messages come with the failure); it passes when cialo ends with none.
void pod_alarmem(unsigned sekundy, const std::function<void()>& cialo);

}  // namespace testy
#endif
