#pragma once
// What the key store needs of the main window: its key box, its chosen key and
// its status line and progress bar.
#include "secrets/SecretString.h"

#include <string>

class KeyListView
{
public:
    virtual ~KeyListView() = default;
    virtual void ClearKeyBox() = 0;                           // text and items
    virtual void AppendKeyItem(const std::string& nickname) = 0;
    virtual void SelectKeyItem(int index) = 0;
    virtual void KeyBoxSelectionChanged() = 0;                // runs the key box's selection handler
    virtual void SetKeyIndex(int index) = 0;
    virtual void SetCurrentKey(const SecretString& key) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetProgressPosition(int position) = 0;
};
