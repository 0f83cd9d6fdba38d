#include "app/OggEnd.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace tonalith::app {
namespace {

// What is read here of an Ogg page's header, which its lacing values follow.
constexpr std::size_t kOggFlags = 5;
constexpr std::size_t kOggChecksum = 22;
constexpr std::size_t kOggLacingCount = 26;
constexpr std::size_t kOggHeader = 27;
constexpr std::size_t kLargestOggPage = kOggHeader + 255 + 255 * 255;
constexpr char kEndOfStream = 4;

/// A CRC of the whole page, with the field that holds it taken as zero.
std::uint32_t oggChecksum(std::string_view page)
{
    constexpr std::uint32_t kPolynomial = 0x04C1'1DB7;
    std::uint32_t crc = 0;
    for (std::size_t at = 0; at < page.size(); ++at) {
        const bool isField = at >= kOggChecksum && at < kOggChecksum + 4;
        crc ^= std::uint32_t{isField ? 0U : static_cast<unsigned char>(page[at])} << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000'0000) != 0 ? crc << 1 ^ kPolynomial : crc << 1;
    }
    return crc;
}

/// Whether `bytes` begin with a whole Ogg page whose checksum is right.
bool startsWithOggPage(std::string_view bytes)
{
    if (bytes.size() < kOggHeader || !bytes.starts_with("OggS"))
        return false;
    const auto segments = static_cast<unsigned char>(bytes[kOggLacingCount]);
    if (bytes.size() < kOggHeader + segments)
        return false;
    std::size_t length = kOggHeader + segments;
    for (const char lacing : bytes.substr(kOggHeader, segments))
        length += static_cast<unsigned char>(lacing);
    std::uint32_t stored = 0;
    for (std::size_t byte = 4; byte-- > 0;)
        stored = stored << 8 | static_cast<unsigned char>(bytes[kOggChecksum + byte]);
    return length <= bytes.size() && oggChecksum(bytes.substr(0, length)) == stored;
}

/// At most the last `count` bytes of a regular file. A pipe would give them to nobody else.
std::string lastBytes(const std::filesystem::path& path, std::size_t count)
{
    if (std::error_code unknown; !std::filesystem::is_regular_file(path, unknown))
        return {};
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    file.seekg(std::max<std::streamoff>(0, size - static_cast<std::streamoff>(count)));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

bool endsItsStream(const std::filesystem::path& path)
{
    const std::string end = lastBytes(path, kLargestOggPage);
    for (auto page = std::ssize(end) - 1; page >= 0; --page) {
        if (const std::string_view rest = std::string_view(end).substr(page); startsWithOggPage(rest))
            return (rest[kOggFlags] & kEndOfStream) != 0;
    }
    return false;
}

} // namespace tonalith::app
