// The converter list under "Parts Extent List" of a machine hive of its own,
// with the fixture converter, a library without the converter and one that
// is missing; the files no converter draws get their type's icon.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/panes/thumbnailplugins.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"

namespace {

namespace fs = std::filesystem;
using veltro::ConverterList;

const char* const LIST_KEY = "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Parts Extent List";
const char* const COMMON_KEY = "SOFTWARE\\QVX\\Q-Arc\\Common\\Parts Extent List";

class ThumbnailPlugins : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/thumbplug-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "registry");
        std::ofstream(root / "registry" / "machine.reg") << "REGEDIT4\n\n";
        previous = pelna::installationFolder();
        pelna::setInstallationFolder(root.string());
        pelna::reloadRegistry();
        app.SetRegistryKey("QVX\\Q-Arc");
    }
    void TearDown() override
    {
        pelna::setInstallationFolder(previous);
        pelna::reloadRegistry();
        fs::remove_all(root);
    }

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

QRgb centre(const CBitmap& bitmap)
{
    const QImage& image = static_cast<HBITMAP>(bitmap.GetSafeHandle())->image;
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST_F(ThumbnailPlugins, listedLibrariesLoadOnlyWhenTheyExportTheConverterAndEveryEntryIsKept)
{
    list(LIST_KEY, {{".dxf", "modules/fixture_thumbnails.so"},
                    {".sfc", "modules/fixture_noconverter.so"},
                    {".p21", "modules/missing.so"},
                    {".jww", ""},
                    {".bad", "../../etc/fixture_thumbnails.so"}});
    const ConverterList converters = veltro::readConverterList();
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
    ASSERT_EQ(converters.size(), 1u);
    EXPECT_EQ(converters[0]->extension, ".qmf");
    EXPECT_EQ(converters[0]->module, nullptr);
    // The common key serves when the product's own is missing.
    list(COMMON_KEY, {{".dxf", "modules/fixture_thumbnails.so"}});
    converters = veltro::readConverterList();
    ASSERT_EQ(converters.size(), 1u);
    EXPECT_NE(converters[0]->module, nullptr);
}

struct Conversion {
    const char* name;
    bool drawn;
};

TEST_F(ThumbnailPlugins, theConverterDrawsItsFilesAndEveryOtherFileGetsItsIcon)
{
    list(LIST_KEY, {{".dxf", "modules/fixture_thumbnails.so"}, {".sfc", "modules/fixture_noconverter.so"}});
    const ConverterList converters = veltro::readConverterList();
    const Conversion cases[] = {
        {"red.dxf", true},     {"red-capitals.DXF", true},  {"blank.dxf", false}, {"throw-red.dxf", false},
        {"red.sfc", false},    {"red.txt", false}, {"report.pdf", false},
    };
    for (const Conversion& conversion : cases) {
        CBitmap bitmap;
        EXPECT_EQ(veltro::convertFileToBitmap(converters, file(conversion.name), bitmap, 204, 143, nullptr),
                  conversion.drawn)
            << conversion.name;
        ASSERT_NE(bitmap.GetSafeHandle(), nullptr) << conversion.name;
        const QImage& image = static_cast<HBITMAP>(bitmap.GetSafeHandle())->image;
        EXPECT_EQ(image.size(), QSize(204, 143)) << conversion.name;
        if (conversion.drawn) {
            EXPECT_EQ(centre(bitmap), qRgb(255, 0, 0)) << conversion.name;
        } else {
            // The icon sits in the middle of the window colour.
            EXPECT_NE(image.pixel(1, 1), qRgb(255, 0, 0)) << conversion.name;
            EXPECT_NE(centre(bitmap), image.pixel(1, 1)) << conversion.name;
        }
    }
    // A bitmap already made is left alone.
    CBitmap made;
    ASSERT_TRUE(veltro::convertFileToBitmap(converters, file("red.dxf"), made, 20, 20, nullptr));
    const HGDIOBJ first = made.GetSafeHandle();
    EXPECT_FALSE(veltro::convertFileToBitmap(converters, file("red.dxf"), made, 20, 20, nullptr));
    EXPECT_EQ(made.GetSafeHandle(), first);
    // A disabled converter is passed over.
    converters[0]->enabled = 0;
    CBitmap off;
    EXPECT_FALSE(veltro::convertFileToBitmap(converters, file("red.dxf"), off, 20, 20, nullptr));
}

}  // namespace
