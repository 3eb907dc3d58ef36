// The journal a killed image run left in its folder inside the output folder, read by the next
// run's recovery, which then takes back what the journal says was done.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/rules/imagestaging.h"
#include "fuzz/fuzzreached.h"

namespace {

// The output folder of each input, and the user's data folder, inside a folder of this process that
// goes with it; the input can reach nothing outside it.
class JournalSandbox {
public:
    JournalSandbox()
    {
        std::string pattern = "/tmp/fuzz-commitjournal-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern;
        // The recovery looks for the run's record in the user's data folder: this one's.
        ::setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
    }
    ~JournalSandbox()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    JournalSandbox(const JournalSandbox&) = delete;
    JournalSandbox& operator=(const JournalSandbox&) = delete;
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

const std::filesystem::path& journalSandbox()
{
    static const JournalSandbox sandbox;
    return sandbox.folder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    const std::filesystem::path output = journalSandbox() / "out";
    std::error_code ignored;
    std::filesystem::remove_all(output, ignored);
    const std::filesystem::path staging = output / ".pelna-image-killed";
    std::filesystem::create_directories(staging / ".earlier" / "DISK01", ignored);
    std::filesystem::create_directories(staging / "DISK01", ignored);
    std::ofstream(staging / ".earlier" / "DISK01" / "INDEX_D.XML") << "earlier";
    std::ofstream(staging / "commit.journal", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                       static_cast<std::streamsize>(size));
    brisco::ImageStaging::recoverKilledRuns(output.string());
    return 0;
}
