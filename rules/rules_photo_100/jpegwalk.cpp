#include "rules/rules_photo_100/jpegwalk.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace rules_photo_100 {

namespace {

// Segments before the scan: tables, application data and comments; cameras write a few dozen.
constexpr int MOST_SEGMENTS = 1000;
// The tail searched at a time for the end of the image.
constexpr std::streamoff TAIL_CHUNK = 64 * 1024;

bool isFrameMarker(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Whether the bytes FF D9 lie anywhere from `from` to the end of the file, searched from the end.
bool endOfImageAfter(std::ifstream& in, std::streamoff from, std::streamoff size)
{
    std::vector<char> chunk;
    std::streamoff end = size;
    while (end > from) {
        const std::streamoff start = std::max(from, end - TAIL_CHUNK);
        // One byte more, so that a marker across the chunk border is seen.
        const std::streamoff length = std::min(end + 1, size) - start;
        chunk.resize(static_cast<std::size_t>(length));
        in.clear();
        in.seekg(start);
        if (!in.read(chunk.data(), length))
            return false;
        for (std::streamoff i = length - 1; i > 0; --i) {
            if (static_cast<unsigned char>(chunk[static_cast<std::size_t>(i - 1)]) == 0xFF
                && static_cast<unsigned char>(chunk[static_cast<std::size_t>(i)]) == 0xD9)
                return true;
        }
        end = start;
    }
    return false;
}

}  // namespace

bool isWholeJpeg(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    unsigned char head[2];
    if (!in.read(reinterpret_cast<char*>(head), 2) || head[0] != 0xFF || head[1] != 0xD8)
        return false;
    bool frame = false;
    for (int segment = 0; segment < MOST_SEGMENTS; ++segment) {
        int c = in.get();
        if (c != 0xFF)
            return false;
        // Fill bytes may stand before a marker.
        while (c == 0xFF)
            c = in.get();
        if (c == std::char_traits<char>::eof())
            return false;
        const int marker = c;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // markers without a length
        if (marker == 0xD8 || marker == 0xD9)
            return false;
        unsigned char length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2))
            return false;
        const int bytes = (length[0] << 8) | length[1];
        if (bytes < 2)
            return false;
        const std::streamoff body = in.tellg();
        if (body + bytes - 2 > size)
            return false;
        if (isFrameMarker(marker)) {
            unsigned char header[5];
            if (bytes < 7 || !in.read(reinterpret_cast<char*>(header), 5))
                return false;
            const int height = (header[1] << 8) | header[2];
            const int width = (header[3] << 8) | header[4];
            if (width == 0 || height == 0)
                return false;
            frame = true;
        }
        if (marker == 0xDA)
            return frame && endOfImageAfter(in, body + bytes - 2, size);
        in.seekg(body + bytes - 2);
    }
    return false;
}

}  // namespace rules_photo_100
