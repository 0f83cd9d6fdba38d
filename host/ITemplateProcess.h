#pragma once

#include "platform/workstation/Records.h"

namespace tonalith {

class AEffEditor;

/// [window thread] What the window bridge needs of the process that owns it.
class ITemplateProcess {
public:
    virtual ~ITemplateProcess() = default;

    /// Null when the core has none.
    virtual AEffEditor* getEditor() const = 0;

    /// Asks the host to fit its window to the editor again, and answers what the host does.
    virtual ErrorCode requestResize() = 0;
};

} // namespace tonalith
