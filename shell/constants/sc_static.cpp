// The global constants are defined in their header; this unit makes the shell library own them.
#include "shell/constants/sc_static.h"
