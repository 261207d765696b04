// Upper-casing of catalogue and overlay texts: the framework's invariant, code-point casing.
#pragma once

#include "framework/extensions/utf8_text.h"
