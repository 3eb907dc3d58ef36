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
        std::ofstream(path) << text;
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
