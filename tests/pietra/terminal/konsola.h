// Floor 3, beside export/.
#pragma once
