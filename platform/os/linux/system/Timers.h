#pragma once

namespace tonalith::os {

/// Calls each timer that is due, once.
void runDueTimers();

/// How long the message loop may sleep.
int idleMilliseconds();

} // namespace tonalith::os
