// A code file of the data checks ("conf/*.CSV" and the keyword lists): the
// first line of the input is the value sought, the rest is the file, searched
// line by line as it stands and with the value's characters widened.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/idatachecker.h"
#include "fuzz/fuzzreached.h"

using namespace brisco;

namespace {

// The code-file search of every checker, without a record to check.
class CodeFileSearch : public IDataChecker
{
public:
    CodeFileSearch() : IDataChecker(nullptr) {}
    bool checkData() override { return false; }
    bool checkNextData() override { return false; }
    KeyMap& getSerialMap(unsigned) override { return m_none; }
    KeyMap& getFileMap(unsigned) override { return m_none; }
    KeyMap& getFileNameMap(unsigned) override { return m_none; }

private:
    KeyMap m_none;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    FuzzHome& home = FuzzHome::instance();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\n');
    const std::string value(input.substr(0, end));
    const std::string_view file = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const std::string path = (home.files() / "CODES.CSV").string();
    FuzzFolder::writeFile(path, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    CodeFileSearch search;
    search.FindDataInCodeFile(value, path);
    search.checkFindDataInFileIgnoreWidthChar(value, path);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
