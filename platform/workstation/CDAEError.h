#pragma once

#include "platform/workstation/Records.h"

#include <exception>

namespace tonalith {

/// A failure that reaches the host as the code that it carries.
class CDAEError : public std::exception {
public:
    explicit CDAEError(ErrorCode code) noexcept : code_(code) {}

    ErrorCode code() const noexcept { return code_; }
    const char* what() const noexcept override { return "the host's call failed"; }

private:
    ErrorCode code_;
};

} // namespace tonalith
