/*
 * Starts from the stored options of the text or file mode, lets each value the command line gives
 * override only that mode's field, then picks the set of that mode's family.
 */
#include "cli/CipherChoice.h"

#include "cli/SetChoice.h"
#include "options/StoredCipherOptions.h"

CipherChoice ChooseCipherOptions(const CommandLine& line, const TSettingsStore& settings)
{
    CipherChoice choice;
    CipherParameters& p = choice.parameters;
    const bool text = line.textMode;
    ReadStoredCipherOptions(settings, !text, p);

    if (line.level) p.shift = *line.level;
    if (line.percent) (text ? p.textPercentage : p.filePercentage) = *line.percent;
    if (line.dynamic) (text ? p.textDynamic : p.fileDynamic) = *line.dynamic;

    choice.set = ChooseCharacterSet(line.setChoice, text ? sfText : sfFile, settings);
    return choice;
}
