#include "app/wyjscie.h"

namespace dreiecke {

// The terminal takes the bytes as they are.
WyjscieUtf8::WyjscieUtf8() = default;
WyjscieUtf8::~WyjscieUtf8() = default;

void wyjscie_binarne() {}

}  // namespace dreiecke
