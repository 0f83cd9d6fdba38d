#pragma once

#include "core/PlugBase.h"

namespace tonalith {

class StateReader;

/// Adds the saved state. The same bytes are the host's chunk, a bank file and the default bank.
class PlugBaseJSON : public PlugBase {
public:
    explicit PlugBaseJSON(audioMasterCallback audioMaster);

    /// The bytes are valid until any thread calls again. Where two might, use copyChunk().
    std::span<const std::byte> getChunk(bool isPreset) override;
    /// 0 when the chunk is refused, and then nothing at all has changed.
    std::int32_t setChunk(std::span<const std::byte> chunk, bool isPreset) override;

    /// The bytes of getChunk(), to keep.
    std::string copyChunk(bool isPreset) const;
    /// The same as setChunk(). False when the chunk is refused. A host that restores its own controls from
    /// the chunk passes `tellHost` false: it hears nothing of the loaded values, which it would otherwise
    /// record as automation.
    bool loadChunk(std::string_view chunk, bool isPreset, bool tellHost = true);

    /// The zlib level, 9 at first. 0 or less saves plain text.
    void setCompressionLevel(int level) { compressionLevel_ = level; }

private:
    JSONNode buildStateJSON(bool isPreset) const;
    bool applyStateJSON(const JSONNode& root, bool isPreset, bool tellHost);
    void applyProgram(const StateReader& state, bool tellHost);
    void applyBank(const StateReader& state, bool tellHost);

    std::string chunkText_; ///< What getChunk() last lent.
    Relaxed<int> compressionLevel_ = 9;
};

} // namespace tonalith
