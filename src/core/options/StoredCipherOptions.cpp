/*
 * Fills the run's cipher options from the settings store, each read with its default from
 * SettingsLayout.
 */
#include "options/StoredCipherOptions.h"

#include "settings/SettingsLayout.h"

namespace L = SettingsLayout;

void ReadStoredCipherOptions(const TSettingsStore& settings, bool onFiles, CipherParameters& parameters)
{
    // Only the shift depends on onFiles; both percentages and both dynamic flags are read either
    // way, and the caller uses the pair that fits its mode.
    parameters.shift = onFiles ? settings.ReadInteger(TSettingsStore::Shift, L::FileShift, L::FileShiftDefault)
                               : settings.ReadInteger(TSettingsStore::Shift, L::TextShift, L::TextShiftDefault);
    parameters.textPercentage =
        settings.ReadInteger(TSettingsStore::Permutation, L::TextPercentage, L::TextPercentageDefault);
    parameters.filePercentage =
        settings.ReadInteger(TSettingsStore::Permutation, L::FilePercentage, L::FilePercentageDefault);
    parameters.textDynamic = settings.ReadBool(TSettingsStore::Permutation, L::TextDynamic, L::TextDynamicDefault);
    parameters.fileDynamic = settings.ReadBool(TSettingsStore::Permutation, L::FileDynamic, L::FileDynamicDefault);
}
