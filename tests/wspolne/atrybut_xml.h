// One attribute of a tag the tests read back from a written file.
#pragma once

#include <string>

namespace testy {

// Value of attribute `nazwa` in the tag text (`<name a="..." ...>`), as
// written, entities kept; "" when absent.
std::string atrybut(const std::string& tag, const std::string& nazwa);

}  // namespace testy
