#pragma once
// Reads the integer at the start of a text the way the percentage fields do:
// leading white space is skipped, one optional sign is taken, then decimal digits
// up to the first non-digit. A text without digits gives 0; no error is raised.
// A number beyond the int range saturates at its limit, so it stays out of range
// for every caller that checks bounds.
#include <string_view>

int LeadingInteger(std::string_view text);
