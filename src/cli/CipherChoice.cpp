#include "cli/CipherChoice.h"

#include "cli/SetChoice.h"
#include "settings/SettingsLayout.h"

namespace L = SettingsLayout;

CipherChoice ChooseCipherOptions(const CommandLine& line, const TSettingsStore& settings)
{
    CipherChoice choice;
    CipherParameters& p = choice.parameters;
    const bool text = line.textMode;
    p.shift = settings.ReadInteger(TSettingsStore::Shift, text ? L::TextShift : L::FileShift,
                                   text ? L::TextShiftDefault : L::FileShiftDefault);
    p.textPercentage = settings.ReadInteger(TSettingsStore::Permutation, L::TextPercentage, L::TextPercentageDefault);
    p.filePercentage = settings.ReadInteger(TSettingsStore::Permutation, L::FilePercentage, L::FilePercentageDefault);
    p.textDynamic = settings.ReadBool(TSettingsStore::Permutation, L::TextDynamic, L::TextDynamicDefault);
    p.fileDynamic = settings.ReadBool(TSettingsStore::Permutation, L::FileDynamic, L::FileDynamicDefault);

    if (line.level) p.shift = *line.level;
    if (line.percent) (text ? p.textPercentage : p.filePercentage) = *line.percent;
    if (line.dynamic) (text ? p.textDynamic : p.fileDynamic) = *line.dynamic;

    choice.set = ChooseCharacterSet(line.setChoice, text ? sfText : sfFile, settings);
    return choice;
}
