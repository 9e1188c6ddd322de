// CMenu: a non-owning wrapper around a menu handle.
#pragma once

#include "platform/types.h"

class CMenu {
public:
    BOOL AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);

    void* m_hMenu = nullptr;
};
