#pragma once
// The check of an electronic data-sheet exchange file: its copy is loaded against the sheet's
// DTDs, and every element is handed to the sheet checkers that the DTD names call for (header,
// graphs and sketches), which compare it with the soil-test records above the sheet.

#include <memory>
#include <string>

#include "platform/win/types.h"

class XcsXmlNode;

namespace brisco {
class IDataChecker;
class IPelna;
}  // namespace brisco

namespace borecheck {

class DSCMain;

class DataSheetChecker {
public:
    DataSheetChecker(brisco::IDataChecker* checker, std::string version, unsigned schemaId);
    DataSheetChecker(const DataSheetChecker&) = delete;
    DataSheetChecker& operator=(const DataSheetChecker&) = delete;

    // False when the sheet could not be checked (no file, wrong DTD version, not loadable).
    virtual bool check(brisco::IPelna* object);
    virtual ~DataSheetChecker();
    virtual bool checkDocument(const XcsXmlNode& root);
    virtual HINSTANCE getModuleHandle();

    bool copyFile(std::string from, std::string to);
    bool deleteFile(std::string path);
    std::string loadMessage(unsigned id);

private:
    void loadFailed();

    brisco::IDataChecker* m_checker;
    std::string m_version;
    unsigned m_schemaId;
    brisco::IPelna* m_object = nullptr;
    std::unique_ptr<DSCMain> m_main;
};

}  // namespace borecheck
