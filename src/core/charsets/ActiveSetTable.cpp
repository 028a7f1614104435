/*
 * Holds the process-wide active text and file sets in one function-local static table, filled on
 * first use with the built-in defaults: the text default holds 180 members from eight inclusive
 * byte ranges (6+24+62+7+2+7+4+68), the file default all 256. Get and Set pick the family's array
 * and copy it. ReplaceTextFlags swaps the text array and returns the old one, which
 * ScopedTextFlags restores later.
 */
#include "charsets/ActiveSetTable.h"

namespace {

TCharacterSet MakeDefaultTextSet()
{
    TCharacterSet set{};
    // Ranges are inclusive at both ends, so add(169, 170) marks two bytes.
    auto add = [&set](int first, int last) {
        for (int b = first; b <= last; ++b) set[static_cast<std::size_t>(b)] = true;
    };
    add(33, 38);
    add(40, 63);
    add(65, 126);
    add(161, 167);
    add(169, 170);
    add(175, 181);
    add(183, 186);
    add(188, 255);
    return set;
}

TCharacterSet MakeDefaultFileSet()
{
    TCharacterSet set;
    set.fill(true);
    return set;
}

// Until the start-up load installs the chosen sets, the table holds the
// built-in ones, which is what that load installs on a fresh store.
struct Table
{
    TCharacterSet file = MakeDefaultFileSet();
    TCharacterSet text = MakeDefaultTextSet();
};

Table& TheTable()
{
    // Built on the first call, so the table is filled before any use, whatever the order of static
    // initialisation.
    static Table table;
    return table;
}

} // namespace

TCharacterSet BuiltInDefault(TSetFamily family)
{
    // These copies are separate from the table, so SetActiveFlags never changes what
    // BuiltInDefault returns.
    static const TCharacterSet text = MakeDefaultTextSet();
    static const TCharacterSet file = MakeDefaultFileSet();
    return family == sfText ? text : file;
}

TCharacterSet GetActiveFlags(TSetFamily family)
{
    return family == sfText ? TheTable().text : TheTable().file;
}

void SetActiveFlags(TSetFamily family, const TCharacterSet& flags)
{
    (family == sfText ? TheTable().text : TheTable().file) = flags;
}

TCharacterSet ReplaceTextFlags(const TCharacterSet& flags)
{
    TCharacterSet previous = TheTable().text;
    TheTable().text = flags;
    return previous;
}
