#include "app/polecenie_blatt.h"

namespace dreiecke {

// Placeholder until the worksheet lands: the command line can bind its options.
int polecenie_blatt(const Stan&, const OpcjeBlatt&, std::ostream&, std::ostream& bledy) {
    bledy << "dreiecke blatt: noch nicht verfügbar\n";
    return 2;
}

}  // namespace dreiecke
