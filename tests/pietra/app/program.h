// Floor 5.
#pragma once
