// The file questions of the image creater that rule modules build on: the size asked right after a
// file was found comes from that look-up, any other size from the file as it is then. And what a
// failed copy leaves of the target.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/rules/iimagecreater.h"
#include "core/rules/imagefiles.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

class PlainCreater : public IImageCreater {
public:
    PlainCreater() : IImageCreater(nullptr) {}
    bool action(std::string&) override { return false; }
    bool createXMLData(XcsXmlDOMDocument*) override { return false; }
    bool setImageData(ImageList&, std::int64_t, std::int64_t&, IMAGE_INFO*) override { return false; }
    unsigned getXMLID() override { return 0; }
    bool remakeXML() override { return false; }
    bool remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned) override { return false; }
    unsigned getSchemaType() override { return 0; }
    bool createImageList(std::list<IPelna*>&) override { return false; }
    bool checkMediaSize(ImageList&) override { return false; }
    using IImageCreater::getFileSize;
    using IImageCreater::isFile;
};

class ImageCreaterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "pelna-creater-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path write(const std::string& name, std::size_t size)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
        return path;
    }

    fs::path folder;
    PlainCreater creater;
    bool ignore = true;
};

TEST_F(ImageCreaterFiles, TheSizeAfterAFoundFileIsItsSize)
{
    const fs::path file = write("a.pdf", 300);
    ASSERT_TRUE(creater.isFile(file.string(), ignore));
    EXPECT_EQ(creater.getFileSize(file.string()), 300);
}

TEST_F(ImageCreaterFiles, ALaterSizeIsReadFromTheFileAsItIsThen)
{
    const fs::path file = write("a.pdf", 300);
    const fs::path other = write("b.pdf", 20);
    struct Case {
        const char* what;
        bool askOtherFirst;
    };
    for (const Case& c : {Case{"the size asked twice", false}, Case{"another file's size asked between", true}}) {
        write("a.pdf", 300);
        ASSERT_TRUE(creater.isFile(file.string(), ignore)) << c.what;
        if (c.askOtherFirst) {
            EXPECT_EQ(creater.getFileSize(other.string()), 20) << c.what;
        } else {
            EXPECT_EQ(creater.getFileSize(file.string()), 300) << c.what;
        }
        write("a.pdf", 4000);
        EXPECT_EQ(creater.getFileSize(file.string()), 4000) << c.what;
    }
}

TEST_F(ImageCreaterFiles, AFileFoundMissingIsMeasuredWhenItCameBack)
{
    const fs::path file = write("a.pdf", 70);
    ASSERT_TRUE(creater.isFile(file.string(), ignore));
    fs::remove(file);
    EXPECT_FALSE(creater.isFile(file.string(), ignore));
    write("a.pdf", 90);
    EXPECT_EQ(creater.getFileSize(file.string()), 90);
}

}  // namespace

// An earlier image's read-only file is made writable only for a copy that replaces it: a copy that
// fails for its source leaves the user's file as it was.
TEST_F(ImageCreaterFiles, ACopyThatFailsLeavesAReadOnlyTargetAsItWas)
{
    const fs::path target = write("REPORT01.PDF", 7);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(target, readOnly);
    EXPECT_FALSE(imagefiles::fileCopy((folder / "missing.pdf").string(), target.string()));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, readOnly);
    EXPECT_EQ(fs::file_size(target), 7u);

    const fs::path source = write("report.pdf", 30);
    EXPECT_TRUE(imagefiles::fileCopy(source.string(), target.string()));
    EXPECT_EQ(fs::file_size(target), 30u);
    EXPECT_NE(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::none);
}
