#pragma once
// The program's own images, shipped inside it: the program icon and the glyphs
// of the speed buttons. No icon theme of the desktop is assumed.
#include <QIcon>

class ProgramIcons
{
public:
    static QIcon Program();
    static QIcon Key();
    static QIcon Lock();
    static QIcon Unlock();
    static QIcon Cut();
    static QIcon Copy();
    static QIcon Paste();
    static QIcon Exit();

private:
    static QIcon Load(const char* name);
};
