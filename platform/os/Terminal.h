#pragma once

namespace tonalith::os {

/// True while the standard error stream is shown to someone, and not written to a file or a pipe.
bool errorsGoToTerminal();

} // namespace tonalith::os
