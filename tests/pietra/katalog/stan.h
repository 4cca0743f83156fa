// Floor 1, reaching up to floor 5; its own folder is allowed.
#pragma once

#include "app/program.h"
#include "odczyt.h"
