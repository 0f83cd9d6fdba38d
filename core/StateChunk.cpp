/*
 * Turns a state's text into the bytes to be saved, and back. Packing adds a zero and, at a
 * positive level, deflates the whole behind the tag. Unpacking tells the two forms apart by the
 * tag alone. Both directions run zlib through pump().
 */
#include "core/StateChunk.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cstdio>
#include <memory>

namespace tonalith {
namespace {

constexpr std::string_view kCompressedTag = "ZIP ";
constexpr std::size_t kWindowBytes = 8192;

/// Runs all of `input` through `code`, which is inflate() or deflate(), and appends the result to `output`.
/// Answers the last status: Z_OK when the output grew too long, Z_BUF_ERROR when the input ran out.
int pump(z_stream& stream, int (*code)(z_stream*, int), int flush, std::string_view input,
         std::string& output)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::array<char, kWindowBytes> window;
    int status = Z_OK;
    // The length is tested between passes, so the output can pass the limit by part of a window
    // before the loop ends.
    while (status == Z_OK && output.size() <= kMaxStateBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(window.data());
        stream.avail_out = window.size();
        status = code(&stream, flush);
        output.append(window.data(), window.size() - stream.avail_out);
    }
    return status;
}

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::optional<std::string> compressed(std::string_view plain, int level)
{
    z_stream stream{};
    if (deflateInit(&stream, level) != Z_OK)
        return std::nullopt;
    // Frees zlib's buffers on each way out. Declared after the stream, so it runs while the stream
    // still exists.
    const StreamCloser closer(&stream, deflateEnd);

    std::string chunk(kCompressedTag);
    if (pump(stream, deflate, Z_FINISH, plain, chunk) == Z_STREAM_END)
        return chunk;
    std::fputs("bailing!\n", stderr);
    return std::nullopt;
}

std::optional<std::string> inflated(std::string_view bytes)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    const StreamCloser closer(&stream, inflateEnd);

    std::string text;
    const int status = pump(stream, inflate, Z_NO_FLUSH, bytes, text);
    // The length is tested again, since the last window may pass the limit in the same pass that
    // ends the stream.
    if ((status == Z_STREAM_END || status == Z_BUF_ERROR) && text.size() <= kMaxStateBytes)
        return text;
    return std::nullopt;
}

} // namespace

std::string packStateChunk(const std::string& text, int compressionLevel)
{
    // The zero is part of what is compressed, and unpacking leaves it in the text: "abc" comes
    // back as four bytes.
    const std::string plain = text + '\0';
    return compressionLevel > 0 ? compressed(plain, compressionLevel).value_or(plain) : plain;
}

std::optional<std::string> unpackStateChunk(std::string_view chunk)
{
    if (chunk.size() > kMaxStateBytes)
        return std::nullopt;
    return chunk.starts_with(kCompressedTag) ? inflated(chunk.substr(kCompressedTag.size()))
                                             : std::string(chunk);
}

} // namespace tonalith
