/*
 * Describes the plug-in to the host framework from constants: one group and, under it, a type for
 * each row of kTypes. createEffectTypes turns each row into a TypeInfo and registers it with a
 * factory function, which makes a process with its own core through createPlug. The view kind that
 * the processes build their views from is registered in initialize.
 */
#include "host/CTemplateNoUIGroup.h"

#include "host/CTemplateNoUIProcessAS.h"
#include "host/CTemplateNoUIProcessRTAS.h"
#include "host/CTemplateNoUIView.h"
#include "host/CreatePlug.h"

namespace tonalith {
namespace {

// Each string holds a long and a short name, parted by a line break.
constexpr const char* kProductNames = "Quorvane Tonalith\nTonalith";
constexpr const char* kMonoNames = "Quorvane Tonalith Mono\nTonalith Mono";
constexpr const char* kStereoNames = "Quorvane Tonalith Stereo\nTonalith Stereo";
constexpr const char* kLatencyNames = "Quorvane Tonalith (latency)\nTonalith(l)";

constexpr GroupInfo kGroup{
    .manufacturerNames = "Quorvane\nQVN",
    .manufacturerId = hostCode("QRVN"),
    .productNames = kProductNames,
    .version = 1,
    .capabilities = capabilitySet(14),
};

constexpr std::int32_t kPlugInId = hostCode("TNLH");
constexpr std::int32_t kTypeAttributes = 6;
constexpr CapabilitySet kBasicCapabilities = capabilitySet(7, 8, 29);
constexpr CapabilitySet kAllCapabilities = kBasicCapabilities | capabilitySet(39, 48);

// The 0 is the answer to the first latency query; later answers come from the process itself.
std::unique_ptr<CEffectProcess> createRTASProcess()
{
    return std::make_unique<CTemplateNoUIProcessRTAS>(createPlug, 0);
}

std::unique_ptr<CEffectProcess> createRTASLatencyProcess()
{
    return std::make_unique<CTemplateNoUIProcessRTAS>(createPlug, kMaxReportedLatency);
}

std::unique_ptr<CEffectProcess> createASProcess()
{
    return std::make_unique<CTemplateNoUIProcessAS>(createPlug);
}

struct TypeRow {
    std::string_view code;
    TypeKind kind;
    ChannelFormat format;
    const char* names;
    CapabilitySet capabilities;
    ProcessFactory createProcess;
};

// A mono and stereo pair of real-time rows shares its names, while the offline rows have their
// own. The mono offline row alone has only the basic capabilities.
constexpr TypeRow kTypes[] = {
    {"RTMN", TypeKind::realTime, ChannelFormat::mono, kProductNames, kAllCapabilities, createRTASProcess},
    {"RTST", TypeKind::realTime, ChannelFormat::stereo, kProductNames, kAllCapabilities, createRTASProcess},
    {"ASMN", TypeKind::offline, ChannelFormat::mono, kMonoNames, kBasicCapabilities, createASProcess},
    {"ASST", TypeKind::offline, ChannelFormat::stereo, kStereoNames, kAllCapabilities, createASProcess},
    {"RTM4", TypeKind::realTime, ChannelFormat::mono, kLatencyNames, kAllCapabilities,
     createRTASLatencyProcess},
    {"RTS4", TypeKind::realTime, ChannelFormat::stereo, kLatencyNames, kAllCapabilities,
     createRTASLatencyProcess},
};

} // namespace

CTemplateNoUIGroup::CTemplateNoUIGroup() : CEffectGroup(kGroup) {}

void CTemplateNoUIGroup::initialize()
{
    CEffectGroup::initialize();
    // The name must match the one in the description string that CTemplateNoUIProcess::createView
    // builds from.
    registerCustomViewKind("NoUIView", createNoUIView);
}

void CTemplateNoUIGroup::createEffectTypes()
{
    for (const TypeRow& row : kTypes) {
        // Input and output take the same format, which lets the render methods use the output
        // count for the inputs too.
        const TypeInfo info{
            .code = hostCode(row.code),
            .kind = row.kind,
            .names = row.names,
            .plugInId = kPlugInId,
            .inputFormat = row.format,
            .outputFormat = row.format,
            .sideFormat = ChannelFormat::mono,
            .attributes = kTypeAttributes,
            .capabilities = row.capabilities,
        };
        addEffectType({info, row.createProcess});
    }
}

std::unique_ptr<CEffectGroup> createPlugInGroup()
{
    return std::make_unique<CTemplateNoUIGroup>();
}

} // namespace tonalith
