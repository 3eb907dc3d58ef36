// The fixture files are valid against the published DTDs as an outside validator reads them, so
// a finding of the checks comes from the rule broken, never from a fixture the DTD rejects.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boremasters.h"

extern char** environ;

namespace {

// xmllint's exit status for a validating read of the file (its messages go to the test's output).
int validate(const std::filesystem::path& file)
{
    std::vector<std::string> args = {"xmllint", "--noout", "--valid", file.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xmllint", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fixture beside a copy of the shipped version folder that holds its DTD, read through its own
// document type declaration.
int validateBeside(const std::filesystem::path& fixture, const std::filesystem::path& versionFolder)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "borefixture-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return -1;
    const std::filesystem::path folder = pattern;
    std::filesystem::copy(versionFolder, folder, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(fixture, folder / fixture.filename());
    const int status = validate(folder / fixture.filename());
    std::filesystem::remove_all(folder);
    return status;
}

TEST(Fixtures, everyCleanFileIsValidAgainstItsPublishedDtd)
{
    const std::filesystem::path data = boretest::dataFolder();
    const std::filesystem::path schemas = boretest::shippedSchemas();
    for (const char* file : {"BED/V200/BED200.XML", "BED/V201/BED201.XML", "BED/V210/BED210.XML", "ST/V210/STLIST210.XML",
                             "DS/V200/TS001A01.XML"}) {
        const std::filesystem::path fixture = data / file;
        EXPECT_EQ(validateBeside(fixture, schemas / std::filesystem::path(file).parent_path()), 0) << file;
    }
}

}  // namespace
