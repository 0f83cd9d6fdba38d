#pragma once

#include "tests/module/support/Hosting.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace tonalith::test {

inline app::EffectType typeWithCode(const app::PlugInModule& module, std::string_view code)
{
    for (const app::EffectType& type : module.types()) {
        if (type.info.code == hostCode(code))
            return type;
    }
    throw std::invalid_argument("no such type");
}

/// An instance of the type whose code is the test's parameter.
class TypeTest : public testing::TestWithParam<std::string> {
protected:
    app::PlugInModule module;
    app::EffectType type = typeWithCode(module, GetParam());
    AutomationLog log;
    app::Instance instance{type, kHostRate, log.listener()};
};

inline const auto kAllTypes = testing::Values("RTMN", "RTST", "ASMN", "ASST", "RTM4", "RTS4");
inline const auto kRealTimeTypes = testing::Values("RTMN", "RTST", "RTM4", "RTS4");
inline const auto kOfflineTypes = testing::Values("ASMN", "ASST");

inline std::string nameOfType(const testing::TestParamInfo<std::string>& type)
{
    return type.param;
}

} // namespace tonalith::test
