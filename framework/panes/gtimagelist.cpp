/*
 * Stores thumbnails as numbered 24-bit BMP files and finds them through an index that is only ever
 * appended to. An index record is 268 bytes: the path padded with nulls to 260, then the
 * modification time and the file number, 4 bytes each, lowest byte first. Loading and saving both
 * begin with GetImageInfo, whose status decides whether the bitmap is read, rewritten under its
 * existing number, or given a new record and number. The folder is settled once, in the
 * constructor, and every later path is built from it.
 */
#include "framework/panes/gtimagelist.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/userprofile.h"
#include "platform/win/registry.h"

namespace veltro {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t PATH_FIELD = 260;
// PATH_FIELD plus two 4-byte numbers: 260 + 4 + 4. SaveImage must write exactly this much, or the
// records after it are read out of step.
constexpr std::size_t RECORD_SIZE = 268;
constexpr const char* INDEX_NAME = "GtIndex.lst";
constexpr int OPEN_ATTEMPTS = 10000;
constexpr auto OPEN_RETRY = std::chrono::milliseconds(1200);
constexpr std::uint32_t FILE_HEADER = 14;
constexpr std::uint32_t INFO_HEADER = 40;
// 96 dots per inch in pixels per metre.
constexpr std::int32_t PIXELS_PER_METRE = 96 * 10000 / 254;

struct Record {
    std::string path;
    std::int32_t time = 0;
    std::uint32_t number = 0;
};

// Lowest byte first whatever the machine's own order: 01 02 00 00 gives 1 + 2 * 256 = 513. The top
// byte is cast before the shift so that it does not run into the sign bit of an int.
std::uint32_t readU32(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void putU32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putU16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// The records of the index up to the first incomplete one.
std::vector<Record> readRecords(std::istream& in)
{
    std::vector<Record> records;
    unsigned char raw[RECORD_SIZE];
    while (in.read(reinterpret_cast<char*>(raw), RECORD_SIZE)) {
        Record record;
        // The path ends at its first null; a field with none is taken as a full 260-character
        // path, so the search never runs into the time that follows.
        const auto* end = static_cast<const unsigned char*>(std::memchr(raw, 0, PATH_FIELD));
        record.path.assign(reinterpret_cast<const char*>(raw), end ? end - raw : PATH_FIELD);
        record.time = static_cast<std::int32_t>(readU32(raw + PATH_FIELD));
        record.number = readU32(raw + PATH_FIELD + 4);
        records.push_back(std::move(record));
    }
    return records;
}

// The file's modification time; -1 when it cannot be read, which no record holds for a real file.
long modificationTime(const char* path)
{
    struct stat status {};
    if (::stat(path, &status) != 0)
        return -1;
    // Cut to 32 bits as in the record, so that the comparison in GetImageInfo sets like against
    // like.
    return static_cast<std::int32_t>(status.st_mtime);
}

// A variable that is set but empty counts as unset. With neither available the result is empty,
// and the constructor then leaves m_folder empty.
std::string dataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share";
    return {};
}

long readMax()
{
    // The names are tested for null first, since a std::string must not be built from a null
    // pointer.
    CWinApp* app = AfxGetApp();
    const std::string key = app && app->m_pszRegistryKey ? app->m_pszRegistryKey : "";
    const std::string name = app && app->m_pszAppName ? app->m_pszAppName : "";
    std::string value;
    // The application's own key wins over the common one, and DEFAULT_MAX applies when neither has
    // the value. Text that does not start with a number gives 0 through atol.
    if (pelna::readRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\" + key + "\\" + name + "\\Parts Extent List\\Thumbnail",
                                "Max", value) ||
        pelna::readRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\" + key + "\\Common\\Parts Extent List\\Thumbnail", "Max",
                                value))
        return std::atol(value.c_str());
    return CGtImageList::DEFAULT_MAX;
}

}  // namespace

CGtImageList::CGtImageList() : m_max(readMax())
{
    std::string folder = dataFolder();
    if (folder.empty())
        return;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::string relative = pelna::mfc::profileString("GtImage", "Path");
    // The setting may be written with backslashes: "\A\B" becomes "/A/B" and, without its leading
    // slash, "A/B". A lone backslash ends up empty and takes the default below.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (!relative.empty() && relative.front() == '/')
        relative.erase(0, 1);
    if (relative.empty())
        relative = "QVX/GtImage";
    // Each component stays below the data folder: none climbs out of it.
    for (const fs::path& part : fs::path(relative)) {
        if (part.empty() || part == "." || part == "..")
            continue;
        folder += "/" + part.string();
        // Created level by level, each parent before its child. Errors are ignored here; a folder
        // that could not be made shows up when GetImageInfo fails to open the index.
        fs::create_directory(folder, ignored);
    }
    m_folder = folder;
}

std::string CGtImageList::bitmapPath(unsigned long number) const
{
    // Eight upper-case hex digits, ".bmp" and the null take 13 bytes: number 26 gives
    // "0000001A.bmp". Numbers read from the index have 32 bits, so they need no more digits.
    char name[16];
    std::snprintf(name, sizeof name, "%8.8lX.bmp", number);
    return m_folder + "/" + name;
}

// Blocks the calling thread while the index cannot be opened: 10000 attempts, 1.2 seconds apart,
// come to 12000 seconds before it throws. The first record with the path decides; later ones for
// the same path are not looked at.
unsigned long CGtImageList::GetImageInfo(const char* path, long& time, unsigned long& number)
{
    const std::string index = m_folder + "/" + INDEX_NAME;
    std::ifstream in;
    for (int attempt = 0; attempt < OPEN_ATTEMPTS; ++attempt) {
        // Made empty when missing, never truncated.
        std::ofstream(index, std::ios::binary | std::ios::app).close();
        in.open(index, std::ios::binary);
        if (in)
            break;
        std::this_thread::sleep_for(OPEN_RETRY);
    }
    if (!in)
        throw std::runtime_error("the thumbnail index cannot be opened: " + index);
    // Names differ by case on this file system: a path is found only as it is written.
    for (const Record& record : readRecords(in)) {
        if (record.path != path)
            continue;
        time = record.time;
        number = record.number;
        // Any difference counts, so a file put back with an older time is CHANGED too. This is
        // tested before the bitmap, so CHANGED says nothing about whether the bitmap exists.
        if (modificationTime(path) != record.time)
            return CHANGED;
        return fs::exists(bitmapPath(number)) ? CURRENT : BITMAP_MISSING;
    }
    return NOT_CACHED;
}

unsigned long CGtImageList::GetValidateNumber()
{
    std::ifstream in(m_folder + "/" + INDEX_NAME, std::ios::binary);
    if (!in)
        return 1;
    // The set sorts the numbers and drops duplicates, so the first mismatch in the walk below is
    // the lowest gap: 1, 2, 4 gives 3, and 2, 3 gives 1. Without a gap the result is one past the
    // highest.
    std::set<std::uint32_t> numbers;
    for (const Record& record : readRecords(in))
        numbers.insert(record.number);
    unsigned long next = 1;
    for (std::uint32_t number : numbers) {
        if (number == 0)
            continue;
        if (number != next)
            break;
        ++next;
    }
    return next;
}

HBITMAP CGtImageList::LoadImageA(const char* path)
{
    long time = 0;
    unsigned long number = 0;
    if (GetImageInfo(path, time, number) != CURRENT)
        return nullptr;
    // Opened at the end so that tellg gives the file's size; seekg then goes back for the reading.
    std::ifstream in(bitmapPath(number), std::ios::binary | std::ios::ate);
    // The sizes in the headers are checked against the file before anything is allocated for them.
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    unsigned char header[FILE_HEADER];
    if (!in.read(reinterpret_cast<char*>(header), FILE_HEADER) || header[0] != 'B' || header[1] != 'M')
        return nullptr;
    const std::uint32_t offset = readU32(header + 10);
    // The pixels must start after both headers, at byte 54 or later. That makes info at least 40
    // bytes long, so the size field read from it below lies inside it.
    if (offset < FILE_HEADER + INFO_HEADER || offset > fileSize)
        return nullptr;
    std::string info(offset - FILE_HEADER, '\0');
    if (!in.read(info.data(), static_cast<std::streamsize>(info.size())))
        return nullptr;
    // Byte 20 of the info header, byte 34 of the file, holds the size of the pixel data.
    const std::uint32_t imageSize = readU32(reinterpret_cast<const unsigned char*>(info.data()) + 20);
    if (imageSize > fileSize - offset)
        return nullptr;
    std::string pixels(imageSize, '\0');
    if (!in.read(pixels.data(), static_cast<std::streamsize>(pixels.size())))
        return nullptr;
    const QByteArray whole = QByteArray(reinterpret_cast<const char*>(header), FILE_HEADER) +
                             QByteArray(info.data(), static_cast<qsizetype>(info.size())) +
                             QByteArray(pixels.data(), static_cast<qsizetype>(pixels.size()));
    QImage image;
    if (!image.loadFromData(whole, "BMP") || image.isNull())
        return nullptr;
    return pelna::mfc::makeBitmap(image.convertToFormat(QImage::Format_RGB32));
}

int CGtImageList::SaveImage(const char* path, HDC, HBITMAP bitmap)
{
    long time = 0;
    unsigned long number = 0;
    const unsigned long status = GetImageInfo(path, time, number);
    if (status == CURRENT)
        return 1;
    // Only an unknown path gets a new number and record; for any other status, number already
    // holds the one from the index.
    if (status == NOT_CACHED) {
        // A path longer than the record's field is not cached.
        if (std::strlen(path) >= PATH_FIELD)
            return 0;
        // The record is appended before the bitmap is written. If the bitmap then fails,
        // GetImageInfo answers BITMAP_MISSING for the unchanged source, and a later save fills in
        // the file under the same number.
        number = GetValidateNumber();
        std::ofstream index(m_folder + "/" + INDEX_NAME, std::ios::binary | std::ios::app);
        if (!index)
            return 0;
        // Starting from 260 nulls pads the path, and the length check above leaves at least one
        // null to end it.
        std::string record(PATH_FIELD, '\0');
        std::memcpy(record.data(), path, std::strlen(path));
        putU32(record, static_cast<std::uint32_t>(modificationTime(path)));
        putU32(record, static_cast<std::uint32_t>(number));
        if (!index.write(record.data(), static_cast<std::streamsize>(record.size())))
            return 0;
    }
    if (!bitmap || bitmap->image.isNull())
        return 0;
    const QImage image = bitmap->image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16, a width of
    // 4 needs exactly 12. An image of 5 x 2 thus has 32 bytes of pixels and a file of 14 + 40 + 32
    // = 86.
    const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = rowSize * height;
    std::string out;
    out += "BM";
    putU32(out, FILE_HEADER + INFO_HEADER + imageSize);
    putU32(out, 0);
    putU32(out, FILE_HEADER + INFO_HEADER);
    putU32(out, INFO_HEADER);
    putU32(out, width);
    putU32(out, height);
    putU16(out, 1);
    putU16(out, 24);
    putU32(out, 0);
    putU32(out, imageSize);
    putU32(out, PIXELS_PER_METRE);
    putU32(out, PIXELS_PER_METRE);
    putU32(out, 0);
    putU32(out, 0);
    // A positive height in the header means that the bottom row comes first. The test compares
    // before it decrements, so the unsigned counter runs from height - 1 to 0 and stops there.
    for (std::uint32_t y = height; y-- > 0;) {
        const uchar* line = image.constScanLine(static_cast<int>(y));
        std::string row(rowSize, '\0');
        for (std::uint32_t x = 0; x < width; ++x) {
            // Blue, green, red.
            row[3 * x] = static_cast<char>(line[3 * x + 2]);
            row[3 * x + 1] = static_cast<char>(line[3 * x + 1]);
            row[3 * x + 2] = static_cast<char>(line[3 * x]);
        }
        out += row;
    }
    std::ofstream file(bitmapPath(number), std::ios::binary | std::ios::trunc);
    return file.write(out.data(), static_cast<std::streamsize>(out.size())) ? 1 : 0;
}

}  // namespace veltro
