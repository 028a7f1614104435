// A running cindral-cli is not dumpable and may write no core file, so a crash
// or another process of the user cannot get the keys out of its memory.
#include "support/ProcessStateReport.h"

#include <gtest/gtest.h>

TEST(ProcessHardening, TheProgramEndsNotDumpableAndWithoutCoreFiles)
{
    EXPECT_EQ(ProcessStateAtExit(CINDRAL_CLI_PATH, {"--version"}), "dumpable 0\ncore 0 0\n");
    // What a program that does nothing about it reports.
    EXPECT_EQ(ProcessStateAtExit("/bin/true", {}).substr(0, 11), "dumpable 1\n");
}
