// The window program too is not dumpable and may write no core file from its
// start on.
#include "support/ProcessStateReport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(ProgramHardening, TheWindowProgramEndsNotDumpableAndWithoutCoreFiles)
{
    const std::string program = QFileInfo(CINDRAL_CLI_PATH).dir().filePath("cindral").toStdString();
    EXPECT_EQ(ProcessStateAtExit(program, {"--version"}), "dumpable 0\ncore 0 0\n");
}
