#include "main/ProgramIcons.h"

#include <QString>

// The images are compiled into the window library; a static library needs its
// resources registered before the first use.
static void RegisterImages()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(cindral);
        return true;
    }();
    (void)registered;
}

QIcon ProgramIcons::Load(const char* name)
{
    RegisterImages();
    return QIcon(QStringLiteral(":/icons/") + QLatin1String(name) + QStringLiteral(".svg"));
}

QIcon ProgramIcons::Program() { return Load("cindral"); }
QIcon ProgramIcons::Key() { return Load("key"); }
QIcon ProgramIcons::Lock() { return Load("lock"); }
QIcon ProgramIcons::Unlock() { return Load("unlock"); }
QIcon ProgramIcons::Cut() { return Load("cut"); }
QIcon ProgramIcons::Copy() { return Load("copy"); }
QIcon ProgramIcons::Paste() { return Load("paste"); }
QIcon ProgramIcons::Exit() { return Load("exit"); }
