#pragma once

#include <windows.h>

namespace tonalith::os {

/// The procedure of all our window classes. A window's user data is its `MessageHandler`, or null.
LRESULT CALLBACK windowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

} // namespace tonalith::os
