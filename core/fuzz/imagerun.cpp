// A record of an image run as the user's data folder keeps it, read by the start after a kill, by
// the recovery of each output folder and when a project is opened again: each whole record reads
// back as it is written, and taking the identity of its files reads nothing outside it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/rules/imagerunrecord.h"
#include "fuzz/fuzzreached.h"

namespace {

// The user's data folder of this process, which goes with it; the records are written there.
class RecordSandbox {
public:
    RecordSandbox()
    {
        std::string pattern = "/tmp/fuzz-imagerun-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern;
        ::setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    }
    ~RecordSandbox()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    RecordSandbox(const RecordSandbox&) = delete;
    RecordSandbox& operator=(const RecordSandbox&) = delete;

private:
    std::filesystem::path m_folder;
};

void prepareSandbox()
{
    static const RecordSandbox sandbox;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    prepareSandbox();
    fuzzReaderRan();
    const std::filesystem::path records = brisco::ImageRunRecord::folder();
    std::error_code ignored;
    std::filesystem::remove_all(records, ignored);
    std::filesystem::create_directories(records, ignored);
    std::ofstream(records / "run-input", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (auto& [file, record] : brisco::ImageRunRecord::all()) {
        brisco::ImageRunRecord again;
        if (!again.parse(record.text()) || again.text() != record.text())
            std::abort();
        record.markPlaced();
    }
    brisco::ImageRunRecord::removeBroken();
    return 0;
}
