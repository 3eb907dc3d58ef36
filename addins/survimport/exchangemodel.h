#pragma once
// What the exchange file reader hands its values to: the operations of the
// import model that the reader calls, in file order. The reader ignores the
// answers of the setting operations.

#include <string>
#include <vector>

namespace survimport {

class ExchangeModel
{
public:
    virtual ~ExchangeModel() = default;

    // Appends one error row (a null text gives an empty field); answers the
    // number of rows after it.
    virtual int SetErrorLog(const char* fileName, const char* kind, const char* item,
                            const char* application, const char* remarks) = 0;
    virtual void SetErrorTitle(const std::string& fileName, const std::string& applicationName) = 0;
    virtual void SetSaikubunErrorIndex(int index) = 0;

    // The exchange files to read, in reading order.
    virtual void SetFileList(const std::string& path) = 0;
    virtual int GetFileList(std::vector<std::string>& out) = 0;

    virtual void BeginIndexD() = 0;
    virtual bool SetIndexD(const std::string& tag, const std::string& value) = 0;
    virtual void EndIndexD() = 0;

    virtual bool SetSurveyKiso(const std::string& tag, const std::string& value) = 0;
    virtual void BeginBasyo() = 0;
    virtual bool SetSurveyBasyo(const std::string& tag, const std::string& value) = 0;
    virtual void EndBasyo() = 0;
    virtual void BeginSeika() = 0;
    virtual bool SetSurveySeika(const std::string& tag, const std::string& value) = 0;
    virtual void EndSeika() = 0;
};

}  // namespace survimport
