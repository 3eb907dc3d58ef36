// The thumbnail cache in a data folder of its own: records appended to the
// index, bitmap numbers reused, changed and missing files told apart, and
// bitmaps written as BMP files and read back.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/panes/gtimagelist.h"
#include "platform/mfc/cgdiobject.h"

namespace {

namespace fs = std::filesystem;
using veltro::CGtImageList;

// Gives every test its own temporary root and points XDG_DATA_HOME into it, so the cache folder
// lies under that root. The variable belongs to the whole process, so TearDown puts it back before
// the tree is deleted. Tests construct their CGtImageList in the body, after SetUp has changed the
// variable.
class ThumbnailCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array rather than a pointer to a literal, because mkdtemp writes the chosen name over
        // the X characters.
        char pattern[] = "/tmp/gtimage-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        // The value is copied because the pointer from getenv may not stay valid once setenv
        // replaces the variable.
        const char* data = std::getenv("XDG_DATA_HOME");
        if (data)
            saved = data;
        // Kept apart from the saved text so that a variable set to an empty string is restored as
        // empty, while one that was not set is unset again.
        hadData = data != nullptr;
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    }
    void TearDown() override
    {
        if (hadData)
            ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(root);
    }

    std::string source(const std::string& name, const std::string& text = "drawing")
    {
        const fs::path path = root / name;
        // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
        // the file closed before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // One corner pixel differs from the fill, so an image read back mirrored or upside down would
    // show the wrong colour at (0, 0). The caller gives the bitmap back through drop().
    static HBITMAP picture(int width, int height, QRgb colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        image.setPixel(0, 0, qRgb(1, 2, 3));
        return pelna::mfc::makeBitmap(image);
    }

    static void drop(HBITMAP bitmap)
    {
        // The handle is attached to a local CBitmap, whose destructor deletes it on return; the
        // handle must not be used afterwards.
        CBitmap owner;
        owner.Attach(bitmap);
    }

    fs::path root;
    std::string saved;
    bool hadData = false;
};

TEST_F(ThumbnailCache, aFileIsCachedOnceUnderTheFirstFreeNumberAndReadBack)
{
    CGtImageList cache;
    EXPECT_EQ(cache.folder(), (root / "data" / "QVX" / "GtImage").string());
    EXPECT_TRUE(fs::is_directory(cache.folder()));
    const std::string first = source("a.dxf");
    long time = 0;
    unsigned long number = 0;
    // Looking up an unknown file adds no record: the index is there but still 0 bytes long, and
    // the next number is 1.
    EXPECT_EQ(cache.GetImageInfo(first.c_str(), time, number), CGtImageList::NOT_CACHED);
    EXPECT_TRUE(fs::exists(cache.folder() + "/GtIndex.lst"));
    EXPECT_EQ(fs::file_size(cache.folder() + "/GtIndex.lst"), 0u);
    EXPECT_EQ(cache.GetValidateNumber(), 1u);

    // 135 pixels of 3 bytes make 405, which is not a multiple of four, so the saved rows need 3
    // bytes of padding; a width such as 136 would not exercise that.
    HBITMAP drawn = picture(135, 93, qRgb(200, 10, 40));
    ASSERT_EQ(cache.SaveImage(first.c_str(), nullptr, drawn), 1);
    EXPECT_EQ(fs::file_size(cache.folder() + "/GtIndex.lst"), 268u);
    const std::string bitmap = cache.folder() + "/00000001.bmp";
    ASSERT_TRUE(fs::exists(bitmap));
    // Rows of 135 pixels at 24 bits padded to 408 bytes, bottom-up.
    EXPECT_EQ(fs::file_size(bitmap), 54u + 408u * 93u);
    EXPECT_EQ(cache.GetImageInfo(first.c_str(), time, number), CGtImageList::CURRENT);
    EXPECT_EQ(number, 1u);
    HBITMAP read = cache.LoadImageA(first.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->image.size(), QSize(135, 93));
    EXPECT_EQ(read->image.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(read->image.pixel(134, 92), qRgb(200, 10, 40));
    // Saving a current entry writes nothing more.
    EXPECT_EQ(cache.SaveImage(first.c_str(), nullptr, drawn), 1);
    EXPECT_EQ(fs::file_size(cache.folder() + "/GtIndex.lst"), 268u);
    // Another letter case is another file here.
    const std::string upper = (root / "A.dxf").string();
    EXPECT_EQ(cache.GetImageInfo(upper.c_str(), time, number), CGtImageList::NOT_CACHED);
    drop(drawn);
    drop(read);
}

TEST_F(ThumbnailCache, numbersFreedInTheIndexAreTakenFirst)
{
    CGtImageList cache;
    const std::string files[] = {source("1.dxf"), source("2.dxf"), source("3.dxf"), source("4.dxf")};
    HBITMAP drawn = picture(8, 8, qRgb(0, 0, 255));
    for (const std::string& file : files)
        ASSERT_EQ(cache.SaveImage(file.c_str(), nullptr, drawn), 1);
    EXPECT_EQ(cache.GetValidateNumber(), 5u);
    // Keep the records numbered 1, 2 and 4.
    std::string index;
    {
        std::ifstream in(cache.folder() + "/GtIndex.lst", std::ios::binary);
        index.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(index.size(), 4u * 268u);
    // Records are 268 bytes, so this cuts bytes 536 to 803, the third record. Numbers 1, 2 and 4
    // remain, and the next number is 3, the lowest gap, not 4 from the record count or 5 from the
    // highest number.
    index.erase(2 * 268, 268);
    std::ofstream(cache.folder() + "/GtIndex.lst", std::ios::binary | std::ios::trunc) << index;
    EXPECT_EQ(cache.GetValidateNumber(), 3u);
    const std::string fresh = source("5.dxf");
    ASSERT_EQ(cache.SaveImage(fresh.c_str(), nullptr, drawn), 1);
    long time = 0;
    unsigned long number = 0;
    EXPECT_EQ(cache.GetImageInfo(fresh.c_str(), time, number), CGtImageList::CURRENT);
    EXPECT_EQ(number, 3u);
    // A record cut short ends the index.
    std::ofstream(cache.folder() + "/GtIndex.lst", std::ios::binary | std::ios::app) << std::string(100, 'x');
    // Numbers 1, 2, 4 and 3 are now taken by whole records; the 100 trailing bytes are less than a
    // record and take no number.
    EXPECT_EQ(cache.GetValidateNumber(), 5u);
    drop(drawn);
}

TEST_F(ThumbnailCache, aChangedFileAndAMissingBitmapAreToldApartAndWrittenAgainUnderTheirNumber)
{
    CGtImageList cache;
    const std::string file = source("plan.dxf");
    HBITMAP drawn = picture(10, 10, qRgb(10, 200, 10));
    ASSERT_EQ(cache.SaveImage(file.c_str(), nullptr, drawn), 1);
    long time = 0;
    unsigned long number = 0;

    // Only the time moves and the contents stay the same, so the time alone makes the entry
    // CHANGED.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
    EXPECT_EQ(cache.GetImageInfo(file.c_str(), time, number), CGtImageList::CHANGED);
    EXPECT_EQ(cache.LoadImageA(file.c_str()), nullptr);
    HBITMAP redrawn = picture(10, 10, qRgb(250, 250, 0));
    EXPECT_EQ(cache.SaveImage(file.c_str(), nullptr, redrawn), 1);
    EXPECT_EQ(fs::file_size(cache.folder() + "/GtIndex.lst"), 268u);
    EXPECT_EQ(cache.GetImageInfo(file.c_str(), time, number), CGtImageList::CHANGED);
    EXPECT_EQ(number, 1u);

    const std::string other = source("other.dxf");
    ASSERT_EQ(cache.SaveImage(other.c_str(), nullptr, drawn), 1);
    // Only the bitmap goes; the record numbered 2 stays in the index. That is why the answer is
    // BITMAP_MISSING and not NOT_CACHED, and why the next save writes under number 2 again.
    fs::remove(cache.bitmapPath(2));
    EXPECT_EQ(cache.GetImageInfo(other.c_str(), time, number), CGtImageList::BITMAP_MISSING);
    EXPECT_EQ(cache.LoadImageA(other.c_str()), nullptr);
    ASSERT_EQ(cache.SaveImage(other.c_str(), nullptr, redrawn), 1);
    EXPECT_EQ(cache.GetImageInfo(other.c_str(), time, number), CGtImageList::CURRENT);
    EXPECT_EQ(number, 2u);

    // Without a bitmap the record is made but no file; a truncated file reads as nothing.
    const std::string third = source("third.dxf");
    EXPECT_EQ(cache.SaveImage(third.c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(cache.GetImageInfo(third.c_str(), time, number), CGtImageList::BITMAP_MISSING);
    // A 10 by 10 image takes 54 + 32 * 10 = 374 bytes, so cutting it to 100 leaves the headers
    // whole but only 46 of the 320 pixel bytes.
    fs::resize_file(cache.bitmapPath(2), 100);
    EXPECT_EQ(cache.LoadImageA(other.c_str()), nullptr);
    drop(drawn);
    drop(redrawn);
}

// A cached bitmap whose headers claim more than the file holds is not read (the fuzz corpus keeps
// the file whose claimed pixel size of 3 GB the reader once allocated).
TEST_F(ThumbnailCache, aBitmapWhoseHeadersClaimMoreThanTheFileHoldsReadsAsNothing)
{
    CGtImageList cache;
    const std::string file = source("plan.dxf");
    HBITMAP drawn = picture(10, 10, qRgb(10, 200, 10));
    ASSERT_EQ(cache.SaveImage(file.c_str(), nullptr, drawn), 1);
    long time = 0;
    unsigned long number = 0;
    ASSERT_EQ(cache.GetImageInfo(file.c_str(), time, number), CGtImageList::CURRENT);
    std::string bytes;
    {
        std::ifstream in(cache.bitmapPath(number), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // More than 54 bytes means both header fields patched below, at 10 and at 34, lie inside the
    // string.
    ASSERT_GT(bytes.size(), 54u);
    // Writes the value in little-endian order, as BMP headers store it, into a fresh copy of the
    // good file, so one claim never carries over into the next. 0x12345678 would be stored as 78
    // 56 34 12.
    const auto claim = [&](std::size_t at, std::uint32_t value) {
        std::string changed = bytes;
        for (int i = 0; i < 4; ++i)
            changed[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        std::ofstream(cache.bitmapPath(number), std::ios::binary | std::ios::trunc) << changed;
        return cache.LoadImageA(file.c_str());
    };
    EXPECT_EQ(claim(10, 0xFFFFFFF0u), nullptr) << "pixel offset past the end";
    EXPECT_EQ(claim(34, 0xC30C0C19u), nullptr) << "pixel size past the end";
    // The claim of 374 bytes equals the whole file, but only 320 follow the 54 header bytes. A
    // check against the file size alone would let it through; it has to count from the pixel
    // offset.
    EXPECT_EQ(claim(34, static_cast<std::uint32_t>(bytes.size())), nullptr) << "one image more than is left";
    // Putting the original bytes back shows that the refusals came from the patched fields and not
    // from the entry or its path.
    std::ofstream(cache.bitmapPath(number), std::ios::binary | std::ios::trunc) << bytes;
    HBITMAP read = cache.LoadImageA(file.c_str());
    EXPECT_NE(read, nullptr) << "the untouched file still reads";
    drop(read);
    drop(drawn);
}

}  // namespace
