#pragma once

#include "platform/workstation/Records.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tonalith::app {

/// Anything that ends a command. Its text is the one line that the user sees.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// "cannot <action> <path>: <reason>"
    Failure(std::string_view action, const std::filesystem::path& path, std::string_view reason);
};

/// The module answered a call with an error.
class PlugInFailure : public Failure {
public:
    explicit PlugInFailure(ErrorCode code);

    ErrorCode code() const noexcept { return code_; }

private:
    ErrorCode code_;
};

/// Throws `PlugInFailure` unless the answer is success.
void check(ErrorCode answer);

} // namespace tonalith::app
