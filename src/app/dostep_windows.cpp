#include "app/dostep.h"

#include <io.h>

namespace dreiecke {

// The read-only attribute is what the runtime reports; access lists of a
// folder show only when saving.
bool folder_zapisywalny(const std::filesystem::path& folder) {
    constexpr int ZAPIS = 2;
    return std::filesystem::is_directory(folder) && _waccess(folder.c_str(), ZAPIS) == 0;
}

}  // namespace dreiecke
