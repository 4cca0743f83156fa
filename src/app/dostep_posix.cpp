#include "app/dostep.h"

#include <unistd.h>

namespace dreiecke {

// Creating a file needs write and search permission on the folder.
bool folder_zapisywalny(const std::filesystem::path& folder) {
    return std::filesystem::is_directory(folder) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace dreiecke
