#pragma once

#include "platform/workstation/CDAEError.h"

#include <new>

namespace tonalith {

/// Runs one call of the host's, and turns whatever it throws into an error code.
template <typename Call>
ErrorCode guarded(Call call, ErrorCode outOfMemory = kErrOutOfMemory) noexcept
{
    try {
        call();
        return kNoError;
    } catch (const CDAEError& error) {
        return error.code();
    } catch (const std::bad_alloc&) {
        return outOfMemory;
    } catch (...) {
        return kErrUnexpected;
    }
}

} // namespace tonalith
