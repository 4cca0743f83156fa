// Work done in a forked child that first takes on another user or limit, so
// that the test process keeps its own (POSIX only).
#pragma once

#ifndef _WIN32
#include <functional>
#include <optional>
#include <string>

namespace testy {

// Runs przygotuj, then praca, in a child; the text praca returns comes back
// through a pipe. Nothing when the child could not start, przygotuj failed or
// the child did not end normally.
std::optional<std::string> w_procesie_potomnym(const std::function<bool()>& przygotuj,
                                               const std::function<std::string()>& praca);

// Becomes nobody and nogroup (or nobody's own group), without any other
// group; false when that is not possible.
bool jako_nobody();

}  // namespace testy
#endif
