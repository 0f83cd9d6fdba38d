/*
 * Trims libsndfile's error text to a bare phrase that fits within a longer message.
 */
#include "app/SoundFile.h"

namespace tonalith::app {

std::string soundFileError(SNDFILE* file)
{
    std::string_view text = sf_strerror(file);
    for (std::string_view preamble : {"System error : ", "Error : "}) {
        if (text.starts_with(preamble))
            text.remove_prefix(preamble.size());
    }
    // If only dots and newlines are left, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(".\n") + 1));
}

} // namespace tonalith::app
