/*
 * Lets the time pass by putting the calling thread to sleep.
 */
#include "app/devices/Devices.h"

#include <windows.h>

namespace tonalith::app {

void letTimePass(int milliseconds)
{
    Sleep(milliseconds);
}

} // namespace tonalith::app
