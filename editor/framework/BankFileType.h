#pragma once

#include "platform/gui/CFileSelector.h"

namespace tonalith {

/// The one kind of file that the bank dialogs offer.
inline const VstFileType kBankFileType{
    .macType = "tlx", .dosType = "tlx", .unixType = "tlx", .mimeType1 = "tlx"};

} // namespace tonalith
