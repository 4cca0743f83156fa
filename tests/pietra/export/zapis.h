// Floor 3, beside terminal/.
#pragma once

#include "terminal/konsola.h"
