// The converter list under "Parts Extent List" of a machine hive of its own,
// with the fixture converter, a library without the converter and one that
// is missing; the files no converter draws get their type's icon. The
// thumbnails of a file list made on a loader thread.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/panes/thumbnailbitmap.h"
#include "framework/panes/thumbnailplugins.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"

namespace {

namespace fs = std::filesystem;
using veltro::ConverterList;

// The product's own list. Its middle part matches the registry key and the application name that
// the fixture gives to app.
const char* const LIST_KEY = "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Parts Extent List";
const char* const COMMON_KEY = "SOFTWARE\\QVX\\Q-Arc\\Common\\Parts Extent List";

// Gives each test a temporary installation folder with an empty machine hive, so the converters
// found are just those the test lists.
class ThumbnailPlugins : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp puts the final name into it.
        char pattern[] = "/tmp/thumbplug-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "registry");
        // The hive file with its header has to exist before the registry is reloaded from the new
        // folder.
        std::ofstream(root / "registry" / "machine.reg") << "REGEDIT4\n\n";
        previous = pelna::installationFolder();
        pelna::setInstallationFolder(root.string());
        pelna::reloadRegistry();
        app.SetRegistryKey("QVX\\Q-Arc");
    }
    // The folder is set back before the reload, so the registry is read from the old place again,
    // and the temporary folder goes last, when nothing refers to it.
    void TearDown() override
    {
        pelna::setInstallationFolder(previous);
        pelna::reloadRegistry();
        fs::remove_all(root);
    }

    // Writes one value per entry, with the extension as its name and the library as its data; the
    // key is created if it is missing. The size passed is one more than the text's length, as a
    // REG_SZ value includes its closing null.
    void list(const char* keyPath, std::vector<std::pair<std::string, std::string>> entries)
    {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        for (const auto& [extension, library] : entries)
            ::RegSetValueEx(key, extension.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(library.c_str()),
                            static_cast<DWORD>(library.size() + 1));
        ::RegCloseKey(key);
    }

    // Makes a small text file in the root and returns its path. Its content is no picture whatever
    // the name says. The same helper makes the "release" file that the held pictures wait for.
    std::string file(const std::string& name)
    {
        const fs::path path = root / name;
        std::ofstream(path) << "0\nSECTION\n";
        return path.string();
    }

    fs::path root;
    std::string previous;
    CWinApp app{"Pelnaアシスト"};
};

// Colour of the middle pixel, (102, 71) in a 204 x 143 bitmap. The bitmap must already be made,
// since its handle is followed without a test.
QRgb centre(const CBitmap& bitmap)
{
    const QImage& image = static_cast<HBITMAP>(bitmap.GetSafeHandle())->image;
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST_F(ThumbnailPlugins, listedLibrariesLoadOnlyWhenTheyExportTheConverterAndEveryEntryIsKept)
{
    // Only the first entry can give a module. The others name a library without the converter, a
    // missing one, none at all, and a path that leads out of the folder.
    list(LIST_KEY, {{".dxf", "modules/fixture_thumbnails.so"},
                    {".sfc", "modules/fixture_noconverter.so"},
                    {".p21", "modules/missing.so"},
                    {".jww", ""},
                    {".bad", "../../etc/fixture_thumbnails.so"}});
    const ConverterList converters = veltro::readConverterList();
    // The entries without a module stay in the list, so the count is that of the values written.
    ASSERT_EQ(converters.size(), 5u);
    for (const auto& converter : converters) {
        if (converter->extension == ".dxf")
            EXPECT_NE(converter->module, nullptr);
        else
            EXPECT_EQ(converter->module, nullptr) << converter->extension;
    }
}

TEST_F(ThumbnailPlugins, withNoListedConverterOneEntryWithoutPluginRemains)
{
    ConverterList converters = veltro::readConverterList();
    // With neither key present the list is not empty: it holds a single entry for .qmf with no
    // module.
    ASSERT_EQ(converters.size(), 1u);
    EXPECT_EQ(converters[0]->extension, ".qmf");
    EXPECT_EQ(converters[0]->module, nullptr);
    // The common key serves when the product's own is missing.
    list(COMMON_KEY, {{".dxf", "modules/fixture_thumbnails.so"}});
    // The list must be read again to see the new key. The count is still 1, so the .qmf entry has
    // given way to the listed one.
    converters = veltro::readConverterList();
    ASSERT_EQ(converters.size(), 1u);
    EXPECT_NE(converters[0]->module, nullptr);
}

// The flag is both the expected return value and whether the middle of the bitmap must be red.
struct Conversion {
    const char* name;
    bool drawn;
};

TEST_F(ThumbnailPlugins, theConverterDrawsItsFilesAndEveryOtherFileGetsItsIcon)
{
    list(LIST_KEY, {{".dxf", "modules/fixture_thumbnails.so"}, {".sfc", "modules/fixture_noconverter.so"}});
    const ConverterList converters = veltro::readConverterList();
    // The capitals show that an extension matches in either case. blank.dxf has a converter but
    // gets no drawing, red.sfc has an entry without a module, and red.txt has no entry.
    const Conversion cases[] = {
        {"red.dxf", true},     {"red-capitals.DXF", true},  {"blank.dxf", false}, {"throw-red.dxf", false},
        {"red.sfc", false},    {"red.txt", false}, {"report.pdf", false},
    };
    for (const Conversion& conversion : cases) {
        CBitmap bitmap;
        EXPECT_EQ(veltro::convertFileToBitmap(converters, file(conversion.name), bitmap, 204, 143, nullptr),
                  conversion.drawn)
            << conversion.name;
        // Checked for both outcomes: a false return means that no picture was drawn, yet the
        // bitmap holds the icon at the full size asked for.
        ASSERT_NE(bitmap.GetSafeHandle(), nullptr) << conversion.name;
        const QImage& image = static_cast<HBITMAP>(bitmap.GetSafeHandle())->image;
        EXPECT_EQ(image.size(), QSize(204, 143)) << conversion.name;
        if (conversion.drawn) {
            EXPECT_EQ(centre(bitmap), qRgb(255, 0, 0)) << conversion.name;
        } else {
            // The icon sits in the middle of the window colour.
            EXPECT_NE(image.pixel(1, 1), qRgb(255, 0, 0)) << conversion.name;
            // A middle that differs from the corner shows that something was painted on the
            // background.
            EXPECT_NE(centre(bitmap), image.pixel(1, 1)) << conversion.name;
        }
    }
    // A bitmap already made is left alone.
    CBitmap made;
    ASSERT_TRUE(veltro::convertFileToBitmap(converters, file("red.dxf"), made, 20, 20, nullptr));
    const HGDIOBJ first = made.GetSafeHandle();
    EXPECT_FALSE(veltro::convertFileToBitmap(converters, file("red.dxf"), made, 20, 20, nullptr));
    // The same handle shows that the second call returned false without making a new bitmap in its
    // place.
    EXPECT_EQ(made.GetSafeHandle(), first);
    // A disabled converter is passed over.
    converters[0]->enabled = 0;
    CBitmap off;
    // The file falls back to its icon just as if no converter were listed.
    EXPECT_FALSE(veltro::convertFileToBitmap(converters, file("red.dxf"), off, 20, 20, nullptr));
}

// A photo or another picture no plug-in is listed for is its own thumbnail, fitted on black in
// its proportions; a file named as a photo that does not decode gets its icon.
TEST_F(ThumbnailPlugins, aPictureNoPluginDrawsIsItsOwnThumbnailFitted)
{
    list(LIST_KEY, {{".dxf", "modules/fixture_thumbnails.so"}});
    const ConverterList converters = veltro::readConverterList();
    // Twice the usual proof of fitting: one plain colour makes the picture's edges countable, and
    // 4:3 is narrower than the 135 x 93 target, so black must show at the sides.
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(0, 0, 255));
    for (const char* name : {"現場写真.jpg", "PHOTO.JPG", "plan.png", "scan.bmp"}) {
        SCOPED_TRACE(name);
        const QString path = QString::fromStdString((root / name).string());
        ASSERT_TRUE(photo.save(path));
        CBitmap bitmap;
        EXPECT_TRUE(veltro::convertFileToBitmap(converters, path.toStdString(), bitmap, 135, 93, nullptr));
        const QImage& image = static_cast<HBITMAP>(bitmap.GetSafeHandle())->image;
        ASSERT_EQ(image.size(), QSize(135, 93));
        // 640 x 480 into 135 x 93: 124 x 93, centred.
        int blue = 0;
        // Counts the blue pixels along the middle row. The height limits the fit: 93 * 640 / 480
        // is 124, which leaves about 5 columns on either side, so column 2 is black. The threshold
        // and the tolerance allow for JPEG loss and softened edges.
        for (int x = 0; x < image.width(); ++x)
            blue += qBlue(image.pixel(x, 46)) > 200;
        EXPECT_NEAR(blue, 124, 2);
        EXPECT_EQ(image.pixel(2, 46) & 0xFFFFFF, 0u) << "black beside the photo";
        EXPECT_GT(qBlue(centre(bitmap)), 200);
    }
    CBitmap broken;
    // The helper wrote plain text under this name, so there is nothing to decode.
    EXPECT_FALSE(veltro::convertFileToBitmap(converters, file("broken.jpg"), broken, 135, 93, nullptr));
    EXPECT_NE(broken.GetSafeHandle(), nullptr) << "its icon";
}

// 200 drawings and photos, one of them broken: the pictures come in list order on the loader,
// the first long before the last, while the user-interface thread goes on serving its events.
TEST_F(ThumbnailPlugins, theLoaderMakesThePicturesInListOrderWhileTheWindowStaysResponsive)
{
    list(LIST_KEY, {{".dxf", "modules/fixture_thumbnails.so"}});
    veltro::ThumbnailBitmap thumbnails;
    thumbnails.Init();
    EXPECT_EQ(thumbnails.GetBitmapSize(), CSize(135, 93));
    EXPECT_EQ(thumbnails.GetPalette(), nullptr) << "a true-colour screen needs no palette";
    constexpr int COUNT = 200;
    // The order of the choices matters: 1 and 199 are odd and must be picked out before the rule
    // for odd numbers. So 1 is the broken drawing, 199 the held one, the other odd numbers are
    // photos and the even ones drawings.
    for (int i = 0; i < COUNT; ++i) {
        veltro::FILELIST_INFO info;
        // The last waits until the first pictures were seen.
        info.path = file(i == 1           ? "blank.dxf"
                         : i == COUNT - 1 ? "red-held" + std::to_string(i) + ".dxf"
                         : i % 2          ? "photo" + std::to_string(i) + ".jpg"
                                          : "red-slow" + std::to_string(i) + ".dxf");
        thumbnails.AppendFileItem(new veltro::COrvikFileItem(&info, nullptr));
    }
    // An index just past the end gives null.
    ASSERT_EQ(thumbnails.GetMatchItem(COUNT), nullptr);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    // The timer fires only while this thread handles events, so its count measures how responsive
    // the thread stayed.
    ticking.start(5);
    thumbnails.CreateBitmap();
    bool lastPendingWhenFirstShown = false;
    bool firstSeen = false;
    bool inOrder = true;
    // Ends the loop after two minutes, so a loader that hangs fails the check below and does not
    // block the whole test program.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (thumbnails.isLoading() && std::chrono::steady_clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Read from the end while the loader goes on: once a picture was seen made, every earlier
        // one read after it must be made too, unless the loader left the list's order.
        bool laterLoaded = false;
        for (int i = COUNT - 1; i >= 0; --i) {
            // Example: if picture 7 is seen made and picture 6, read later, is not, then
            // laterLoaded is true with made false, and inOrder stays false from then on.
            const bool made = thumbnails.IsLoaded(i);
            inOrder = inOrder && (made || !laterLoaded);
            laterLoaded = laterLoaded || made;
        }
        if (laterLoaded && !firstSeen) {
            firstSeen = true;
            // Noted before the release file is written. The other way round, the last picture
            // could be finished by the time it is looked at.
            lastPendingWhenFirstShown = !thumbnails.IsLoaded(COUNT - 1);
            file("release");
        }
    }
    // Fatal, because the bitmaps below may be read only when the loader has stopped writing them.
    ASSERT_FALSE(thumbnails.isLoading());
    EXPECT_TRUE(firstSeen);
    EXPECT_TRUE(lastPendingWhenFirstShown) << "the first pictures show before the last is made";
    EXPECT_TRUE(inOrder) << "the pictures come in the list's order";
    EXPECT_GT(ticks, 20) << "the user-interface thread kept serving its events";
    for (int i = 0; i < COUNT; ++i) {
        ASSERT_TRUE(thumbnails.IsLoaded(i)) << i;
        const CBitmap& bitmap = thumbnails.GetMatchItem(i)->GetBitmap();
        const QImage& image = static_cast<HBITMAP>(bitmap.GetSafeHandle())->image;
        EXPECT_EQ(image.size(), QSize(135, 93)) << i;
        if (i % 2 == 0 && i != 0) {
            EXPECT_EQ(centre(bitmap), qRgb(255, 0, 0)) << "a drawing is drawn by its converter";
        }
        if (i == 1) {
            // Neither red nor the plain background, so the loader gave the file its icon and went
            // on to the next one.
            EXPECT_NE(centre(bitmap), qRgb(255, 0, 0));
            EXPECT_NE(centre(bitmap), image.pixel(1, 1)) << "a broken drawing shows its icon";
        }
    }
}

TEST_F(ThumbnailPlugins, aStoppedLoaderEndsBeforeTheLastPictureAndTheItemsCanGo)
{
    list(LIST_KEY, {{".dxf", "modules/fixture_thumbnails.so"}});
    veltro::ThumbnailBitmap thumbnails;
    thumbnails.Init();
    for (int i = 0; i < 100; ++i) {
        veltro::FILELIST_INFO info;
        // Past the first, each waits until the stop has been asked for.
        info.path = file((i == 0 ? "red-slow" : "red-held") + std::to_string(i) + ".dxf");
        thumbnails.AppendFileItem(new veltro::COrvikFileItem(&info, nullptr));
    }
    // Stopping before anything was started must do no harm: the CreateBitmap after it still has to
    // load.
    thumbnails.killThread();
    thumbnails.CreateBitmap();
    // Waits for the first picture, so the stop meets a loader in the middle of its list.
    while (!thumbnails.IsLoaded(0))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Runs inside the stop's wait, once the stop is asked for.
    QTimer::singleShot(0, [this] { file("release"); });
    thumbnails.killThread();
    EXPECT_FALSE(thumbnails.isLoading());
    EXPECT_FALSE(thumbnails.IsLoaded(99));
    // The items may be deleted only now that the loader is gone. Flag 0x1 removes the file items
    // and leaves the one extended item, which 0x2 then removes.
    thumbnails.DeleteAllItems(0x1);
    EXPECT_EQ(thumbnails.GetMatchItem(0), nullptr);
    EXPECT_EQ(thumbnails.GetExtdItem()->size(), 1u);
    thumbnails.DeleteAllItems(0x2);
    EXPECT_TRUE(thumbnails.GetExtdItem()->empty());
}

TEST(CNewThumbElement, theNameIsThePathAfterItsLastSeparator)
{
    veltro::CNewThumbElement element;
    // Null data is refused with 0, and the element keeps its empty path.
    EXPECT_EQ(element.SetElementData(nullptr), 0);
    EXPECT_EQ(element.GetImageFilePath(), "");
    int picture = 0;
    // The second path has no separator, so the whole of it is the name, and its null image must be
    // handed back as null.
    const veltro::THUMB_ELEMENT cases[] = {{"/home/工事/図面/平面図.dxf", &picture}, {"平面図.dxf", nullptr}};
    const char* names[] = {"平面図.dxf", "平面図.dxf"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(element.SetElementData(&cases[i]), 1);
        EXPECT_EQ(element.GetImageFilePath(), cases[i].path);
        EXPECT_EQ(element.GetImageFileName(), names[i]);
        EXPECT_EQ(element.GetImageHandle(), cases[i].image);
    }
}

}  // namespace
