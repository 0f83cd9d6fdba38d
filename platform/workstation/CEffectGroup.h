#pragma once

#include "platform/workstation/CEffectProcess.h"

#include <memory>
#include <vector>

namespace tonalith {

using ProcessFactory = std::unique_ptr<CEffectProcess> (*)();

/// One way in which the host can use the plug-in.
struct CEffectType {
    TypeInfo info;
    ProcessFactory createProcess;
};

/// [window thread] The plug-in as the host first meets it: its maker, its name and its effect types.
/// It owns the processes made from them, so that none outlives the module.
class CEffectGroup {
public:
    virtual ~CEffectGroup() = default;

    virtual void initialize() { createEffectTypes(); }

    const GroupInfo& describe() const noexcept { return info_; }

    /// These throw `CDAEError` when there is no such type.
    const TypeInfo& describeType(int index) const;
    CEffectProcess& createProcess(const ProcessSetup& setup);

    void destroyProcess(const CEffectProcess* process);

    bool hasProcesses() const noexcept { return !processes_.empty(); }

protected:
    explicit CEffectGroup(const GroupInfo& info) : info_(info) {}

    void addEffectType(const CEffectType& type) { types_.push_back(type); }

private:
    virtual void createEffectTypes() = 0;

    GroupInfo info_;
    std::vector<CEffectType> types_;
    std::vector<std::unique_ptr<CEffectProcess>> processes_;
};

} // namespace tonalith
