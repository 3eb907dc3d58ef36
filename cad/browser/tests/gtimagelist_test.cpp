// The browser's upkeep of the thumbnail cache: entries of a folder removed with its sub-folders
// and no sibling, every entry removed, and the cache trimmed to its limit.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "browserenvironment.h"
#include "cad/browser/gtimagelist.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/error.h"
#include "platform/win/registry.h"

namespace fs = std::filesystem;
using browsertest::BrowserTest;

namespace {

// The tests read the answer of GetImageInfo as a state: 0 while the cache holds an entry for the
// path, 4 once it has none.
class BrowserCache : public BrowserTest {
 protected:
  // Caches a picture for `relative` (written first); answers its path.
  std::string cached(CGtImageList& cache, const std::string& relative) {
    const std::string path = write(relative, "0\nEOF\n");
    // The picture only has to exist; no test looks at its pixels. The expected answer 1 means the
    // entry was stored, so a failed save shows here and not in a later count.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    CBitmap bitmap;
    bitmap.Attach(pelna::mfc::makeBitmap(image));
    EXPECT_EQ(cache.SaveImage(path.c_str(), nullptr, static_cast<HBITMAP>(bitmap.GetSafeHandle())), 1);
    return path;
  }
  static int status(CGtImageList& cache, const std::string& path) {
    long time = 0;
    unsigned long number = 0;
    return static_cast<int>(cache.GetImageInfo(path.c_str(), time, number));
  }
  // Counts the bitmap files on disk, not the records, so a picture left behind by a dropped record
  // would show. It looks at the folder itself, not below it.
  static long bitmaps(const CGtImageList& cache) {
    long count = 0;
    for (const auto& entry : fs::directory_iterator(cache.folder()))
      if (entry.path().extension() == ".bmp") ++count;
    return count;
  }
};

}  // namespace

// "site2" begins with the letters of "site", so a removal that compared bare prefixes would take
// the sibling too.
TEST_F(BrowserCache, AFolderTakesItsSubFoldersButNoSiblingThatBeginsLikeIt) {
  CGtImageList cache;
  ASSERT_FALSE(cache.folder().empty());
  // rfind with position 0 can match only at the start, so the answer 0 means the folder's path
  // begins with the data folder.
  EXPECT_EQ(cache.folder().rfind(data.string(), 0), 0u) << "the cache lies in the user's data folder";
  const std::string inside = cached(cache, "site/a.dxf");
  const std::string below = cached(cache, "site/old/b.dxf");
  const std::string sibling = cached(cache, "site2/c.dxf");
  // A bitmap no record names is not the cache's to delete.
  std::ofstream(cache.folder() + "/0000ABCD.bmp") << "BM";

  // The two are site/a.dxf and site/old/b.dxf.
  EXPECT_EQ(cache.RemoveImage((root / "site").c_str()), 2);
  EXPECT_EQ(status(cache, inside), 4);
  EXPECT_EQ(status(cache, below), 4);
  EXPECT_EQ(status(cache, sibling), 0);
  EXPECT_TRUE(fs::exists(cache.folder() + "/0000ABCD.bmp"));

  // Cached again so that two records are left, this one and the sibling; a null folder then
  // removes both and answers 2.
  cached(cache, "site/a.dxf");
  EXPECT_EQ(cache.RemoveImage(nullptr), 2);
  EXPECT_EQ(status(cache, sibling), 4);
  EXPECT_TRUE(fs::exists(cache.folder() + "/0000ABCD.bmp"));
}

TEST_F(BrowserCache, OneDrawingOrAFolderTreeLeavesTheCacheWithItsEntries) {
  CGtImageList cache;
  const std::string drawing = cached(cache, "site/a.dxf");
  // The folder's name begins with the drawing's whole file name. Removing the drawing must answer
  // 1 and leave this entry for the second call, which names the folder.
  const std::string longer = cached(cache, "site/a.dxf.bak/x.dxf");
  const std::string other = cached(cache, "site/ab.dxf");
  EXPECT_EQ(cache.RemoveEntriesOf(drawing), 1);
  EXPECT_EQ(status(cache, drawing), 4);
  EXPECT_EQ(status(cache, other), 0);
  // The same call takes a folder and removes what lies below it.
  EXPECT_EQ(cache.RemoveEntriesOf((root / "site/a.dxf.bak").string()), 1);
  EXPECT_EQ(status(cache, longer), 4);
  EXPECT_EQ(status(cache, other), 0);
}

// Four pictures are cached with a limit of 2. Dropping b.dxf, whose drawing is gone, leaves three;
// the oldest of these, a.dxf, goes next, and c.dxf and d.dxf stay.
TEST_F(BrowserCache, CompressDropsGoneDrawingsFirstThenTheOldestAboveTheLimit) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Parts Extent List\\Thumbnail", 0,
                             nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The size 2 passed with this value counts the digit and its terminating null, as REG_SZ data
  // does.
  const std::string limit = "2";
  ::RegSetValueEx(key, "Max", 0, REG_SZ, reinterpret_cast<const BYTE*>(limit.c_str()), 2);
  ::RegCloseKey(key);
  CGtImageList cache;
  ASSERT_EQ(cache.getMax(), 2);
  const std::string first = cached(cache, "a.dxf");
  const std::string gone = cached(cache, "b.dxf");
  const std::string second = cached(cache, "c.dxf");
  const std::string third = cached(cache, "d.dxf");
  fs::remove(gone);
  cache.Compress();
  EXPECT_EQ(bitmaps(cache), 2);
  EXPECT_EQ(status(cache, first), 4) << "the oldest kept record goes";
  EXPECT_EQ(status(cache, second), 0);
  EXPECT_EQ(status(cache, third), 0);

  // At the limit nothing changes.
  cache.Compress();
  EXPECT_EQ(bitmaps(cache), 2);
}
