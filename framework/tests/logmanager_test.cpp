/*
 * Checks the log files on disk after a log manager has started or has been given an entry.
 * Constructing a manager is what counts as a start: it moves the older logs along and writes a
 * start line, and appendData() then adds a line per failed command. The files are read back as
 * plain lines after each step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kernelfixture.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;

class LogManagerTest : public fwtest::KernelFixture {
protected:
    // Takes the file name so that the rotated logs can be read too, which logLines() of the base
    // does not offer.
    std::vector<std::string> linesOf(const char* name) const
    {
        std::vector<std::string> lines;
        std::ifstream file(masterPath() / name);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
};

// A start line has the shape of a command line, with id 0 and kind 0.
const pelnatest::Pattern startLine(R"(0x00000000,\d{4}/\d{2}/\d{2} \d{2}:\d{2},0)");

TEST_F(LogManagerTest, theFirstStartWritesOneStartLine)
{
    install<veltro::LogManager>();
    const std::vector<std::string> lines = linesOf("Pelna.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(startLine.matches(lines[0])) << lines[0];
    EXPECT_FALSE(fs::exists(masterPath() / "Pelna1.log"));
}

TEST_F(LogManagerTest, eachStartRotatesTheLogsAndKeepsTwoOlderOnes)
{
    for (unsigned start = 1; start <= 3; ++start) {
        // Made directly and not through install(), so that it ends with each pass and the next
        // pass is a new start.
        veltro::LogManager manager({fwtest::PRODUCT, 109});
        manager.appendData(start, veltro::LogManager::FAILED_COMMAND);
    }
    veltro::LogManager fourth({fwtest::PRODUCT, 109});
    // After the fourth start Pelna.log has its start line alone, Pelna1.log holds start 3 and
    // Pelna2.log start 2; the entries of start 1 are gone. The moved files have two lines each, a
    // start line and one command.
    EXPECT_EQ(linesOf("Pelna.log").size(), 1u);
    const std::vector<std::string> previous = linesOf("Pelna1.log");
    const std::vector<std::string> older = linesOf("Pelna2.log");
    ASSERT_EQ(previous.size(), 2u);
    ASSERT_EQ(older.size(), 2u);
    EXPECT_EQ(previous[1].substr(0, 10), "0x00000003");
    EXPECT_EQ(older[1].substr(0, 10), "0x00000002");
}

TEST_F(LogManagerTest, writesTheCommandIdInHexAndTheKind)
{
    auto* log = install<veltro::LogManager>();
    EXPECT_TRUE(log->appendData(32793, veltro::LogManager::FAILED_COMMAND));
    EXPECT_TRUE(log->appendData(32793, veltro::LogManager::FAILED_NESTED_COMMAND));
    // A kind outside the known ones is refused and writes nothing, hence three lines below: the
    // start and the two accepted entries.
    EXPECT_FALSE(log->appendData(32793, static_cast<veltro::LogManager::TYPE_EXECUTE>(3)));
    const std::vector<std::string> lines = linesOf("Pelna.log");
    ASSERT_EQ(lines.size(), 3u);
    // 32793 is 0x8019, padded to eight digits.
    EXPECT_TRUE(pelnatest::Pattern(R"(0x00008019,\d{4}/\d{2}/\d{2} \d{2}:\d{2},1)").matches(lines[1])) << lines[1];
    EXPECT_EQ(lines[2].back(), '2');
}

TEST_F(LogManagerTest, anUnwritableMasterFolderFailsTheManager)
{
    fs::remove_all(masterPath());
    // The constructor itself throws, so no manager is left and none is registered with the core.
    EXPECT_THROW(veltro::LogManager({fwtest::PRODUCT, 109}), std::exception);
}

}  // namespace
