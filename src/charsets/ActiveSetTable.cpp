#include "charsets/ActiveSetTable.h"
