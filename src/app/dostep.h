// Whether the program may create files in a folder, asked of the system.
#pragma once

#include <filesystem>

namespace dreiecke {

bool folder_zapisywalny(const std::filesystem::path& folder);

}  // namespace dreiecke
