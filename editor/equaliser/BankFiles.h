#pragma once

// Banks as files. A file is replaced whole or not at all, and each failure is shown over `frame` in one
// line. [window thread]

namespace tonalith {

class CFrame;
class Plug;

/// These two ask the user for the file. The core and its editor may be gone when they return.
void saveBankFile(const Plug& core, CFrame& frame);
void loadBankFile(Plug& core, CFrame& frame);

/// Writes the bank that new instances start with, and makes its folder if need be. True on success.
bool saveDefaultBank(const Plug& core, CFrame& frame);

} // namespace tonalith
