#include "engine/Viginere.h"
