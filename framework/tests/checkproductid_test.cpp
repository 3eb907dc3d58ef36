#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/kernel/checkproductid.h"

namespace {

namespace fs = std::filesystem;

class CheckProductIDTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/fwcheck-XXXXXX";
        m_folder = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string write(const std::string& name, const std::string& text)
    {
        const fs::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path m_folder;
};

TEST_F(CheckProductIDTest, readsTheProductIdOfTheRootElement)
{
    struct Case {
        const char* name;
        const char* text;
        unsigned id;
    };
    const Case cases[] = {
        {"a.qds", "<?xml version=\"1.0\"?>\n<pelnadata version=\"4.0\" productID=\"1009\">\n</pelnadata>\n", 1009},
        {"b.qds", "<pelnadata version=\"4.0\"\n productID=\n\"1009\">", 1009},
        {"c.qdk", "<pelnadata version=\"4.0\">\n</pelnadata>\n", 2001},
        {"d.qds", "<pelnadata/>", 1001},
        {"e.QDK", "<pelnadata/>", 0},
        {"f.qds", "<pelnadata productID=\"abc\"/>", 0},
    };
    for (const Case& c : cases) {
        veltro::CheckProductID check;
        check.setPath(write(c.name, c.text));
        EXPECT_EQ(check.getProductID(), c.id) << c.name;
    }
}

std::string utf16(const std::string& ascii, bool little)
{
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) {
        bytes.push_back(little ? c : '\0');
        bytes.push_back(little ? '\0' : c);
    }
    return bytes;
}

// A file that records no product is not taken for one of the product its extension implies: the
// check answers "unknown", so that the open can say what is wrong with the file. A UTF-16 file
// records its product as any other.
TEST_F(CheckProductIDTest, onlyAProductTheFileRecordsCanBeAnotherOne)
{
    struct Case {
        const char* name;
        std::string text;
        unsigned id;
        unsigned check;
    };
    const std::string root = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<pelnadata version=\"4.0\" productID=\"";
    const Case cases[] = {
        {"empty.qds", "", 1001, 2},
        {"text.qds", "no XML at all\n", 1001, 2},
        {"noid.qds", "<pelnadata version=\"4.0\"><pelnaitem productID=\"1001\"/></pelnadata>", 1001, 2},
        {"doctype.qds", "<!DOCTYPE pelnadata>\n<pelnadata version=\"4.0\" productID=\"1009\"/>", 1009, 1},
        {"little.qds", utf16(root + "1009\"/>\n", true), 1009, 1},
        {"big.qds", utf16(root + "1009\"/>\n", false), 1009, 1},
        {"other.qds", utf16(root + "1001\"/>\n", true), 1001, 0},
        {"nouid.qds", utf16("<pelnadata version=\"4.0\"/>\n", true), 1001, 2},
    };
    for (const Case& c : cases) {
        veltro::CheckProductID check;
        check.setPath(write(c.name, c.text));
        EXPECT_EQ(check.getProductID(), c.id) << c.name;
        EXPECT_EQ(check.check(1009), c.check) << c.name;
    }
}

TEST_F(CheckProductIDTest, aMissingFileGivesNoProduct)
{
    veltro::CheckProductID check;
    check.setPath((m_folder / "missing.qds").string());
    EXPECT_EQ(check.getProductID(), 0u);
    EXPECT_EQ(check.check(1009), 0u);
}

TEST_F(CheckProductIDTest, checkComparesWithTheIdRead)
{
    veltro::CheckProductID check;
    check.setPath(write("a.qds", "<pelnadata productID=\"1009\"/>"));
    check.getProductID();
    EXPECT_EQ(check.check(1009), 1u);
    EXPECT_EQ(check.check(1001), 0u);
    // An id once read stays in force for another path.
    check.setPath(write("b.qds", "<pelnadata productID=\"1001\"/>"));
    EXPECT_EQ(check.getProductID(), 1009u);
}

}  // namespace
