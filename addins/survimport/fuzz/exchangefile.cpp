// A survey exchange data file read as the import reads it, into a model that
// checks the order of its calls.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "addins/survimport/dataexchangethread.h"
#include "addins/survimport/exchangemodel.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

namespace {

class OrderCheckingModel : public survimport::ExchangeModel
{
public:
    int SetErrorLog(const char*, const char*, const char*, const char*, const char*) override { return ++rows; }
    void SetErrorTitle(const std::string&, const std::string&) override {}
    void SetSaikubunErrorIndex(int) override {}
    void SetFileList(const std::string&) override {}
    int GetFileList(std::vector<std::string>& out) override
    {
        out.clear();
        return 0;
    }
    void BeginIndexD() override { open(); }
    bool SetIndexD(const std::string&, const std::string&) override { return true; }
    void EndIndexD() override { close(); }
    bool SetSurveyKiso(const std::string&, const std::string&) override { return true; }
    void BeginBasyo() override { open(); }
    bool SetSurveyBasyo(const std::string&, const std::string&) override { return true; }
    void EndBasyo() override { close(); }
    void BeginSeika() override { open(); }
    bool SetSurveySeika(const std::string&, const std::string&) override { return true; }
    void EndSeika() override { close(); }

    int rows = 0;

private:
    // An end without its begin is a reader fault; a begin without an end is
    // allowed (a group cut short by a structure error).
    void open() { begun = true; }
    void close()
    {
        if (!begun)
            std::abort();
        begun = false;
    }
    bool begun = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static FuzzFolder folder;
    const std::string path = folder.write("EXCHANGE.XML", data, size);
    OrderCheckingModel model;
    survimport::DataExchangeThread reader(model);
    const bool read = reader.importFile(path);
    // A file that is not read leaves at least one row that says why.
    if (!read && model.rows == 0)
        std::abort();
    return 0;
}
