#include "app/FileInformation.h"

#include <cstddef>
#include <cstdint>

namespace tonalith::app {
namespace {

constexpr int kTextKinds[] = {SF_STR_TITLE,       SF_STR_COPYRIGHT, SF_STR_SOFTWARE, SF_STR_ARTIST,
                              SF_STR_COMMENT,     SF_STR_DATE,      SF_STR_ALBUM,    SF_STR_LICENSE,
                              SF_STR_TRACKNUMBER, SF_STR_GENRE};

/// The fields and the part of the coding history that is used: libsndfile refuses a buffer as large as its
/// own.
std::size_t sizeOf(const BroadcastInfo& broadcast)
{
    return offsetof(BroadcastInfo, coding_history) + broadcast.coding_history_size;
}

/// libsndfile writes every broadcast chunk as version 2, in which these fields tell what a meter measured of
/// the audio, even where the input's chunk was older and had them reserved. The audio written is not the
/// input's, and nobody measured it.
void forgetLoudness(BroadcastInfo& broadcast)
{
    constexpr std::int16_t kNotKnown = 0x7FFF;
    for (std::int16_t* value :
         {&broadcast.loudness_value, &broadcast.loudness_range, &broadcast.max_true_peak_level,
          &broadcast.max_momentary_loudness, &broadcast.max_shortterm_loudness})
        *value = kNotKnown;
}

} // namespace

FileInformation readInformation(SNDFILE* file)
{
    FileInformation information;
    for (const int kind : kTextKinds) {
        if (const char* text = sf_get_string(file, kind))
            information.texts.emplace_back(kind, text);
    }
    if (BroadcastInfo broadcast{}; sf_command(file, SFC_GET_BROADCAST_INFO, &broadcast, sizeof broadcast))
        information.broadcast = broadcast;
    return information;
}

// Where the container has no place for a kind of information, libsndfile refuses it and the file goes on
// without it.
void writeInformation(SNDFILE* file, const FileInformation& information)
{
    for (const auto& [kind, text] : information.texts)
        sf_set_string(file, kind, text.c_str());
    if (information.broadcast) {
        // The library takes it through a pointer that is not const, though it only reads it.
        BroadcastInfo broadcast = *information.broadcast;
        forgetLoudness(broadcast);
        sf_command(file, SFC_SET_BROADCAST_INFO, &broadcast, static_cast<int>(sizeOf(broadcast)));
    }
}

} // namespace tonalith::app
