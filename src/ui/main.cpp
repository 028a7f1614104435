// Entry of the window program; the main window joins here.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Cindral");
    return 0;
}
