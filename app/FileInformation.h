#pragma once

#include <sndfile.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tonalith::app {

/// A broadcast chunk, with room for the longest coding history that libsndfile keeps. The struct is unnamed,
/// and only a typedef lends it a name that other files can share.
// NOLINTNEXTLINE(modernize-use-using)
typedef SF_BROADCAST_INFO_VAR(16 * 1024) BroadcastInfo;

/// What a sound file tells of itself besides its audio, as libsndfile reads and writes it: its text tags,
/// and the broadcast chunk of a WAV or RF64 file, which gives its place in a session.
struct FileInformation {
    /// Each tag's kind (`SF_STR_TITLE` and the rest) with its text.
    std::vector<std::pair<int, std::string>> texts;
    std::optional<BroadcastInfo> broadcast;
};

/// The information of a file that is open for reading.
FileInformation readInformation(SNDFILE* file);

/// Gives a file that is open for writing, before its first audio, as much of the information as its
/// container holds, except the loudness in the broadcast chunk, which it says is not known.
void writeInformation(SNDFILE* file, const FileInformation& information);

} // namespace tonalith::app
