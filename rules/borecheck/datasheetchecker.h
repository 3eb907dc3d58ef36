#pragma once
// The check of an electronic data-sheet exchange file: its copy is loaded against the sheet's
// DTDs, and every element is handed to the sheet checkers that the DTD names call for (header,
// graphs and sketches), which compare it with the soil-test records above the sheet.

#include <memory>
#include <string>

#include "rules/borecheck/filecheckerbase.h"

class XcsXmlNode;

namespace brisco {
class IDataChecker;
class IPelna;
}  // namespace brisco

namespace borecheck {

class DSCMain;

class DataSheetChecker : public FileCheckerBase {
public:
    DataSheetChecker(brisco::IDataChecker* checker, std::string version, unsigned schemaId);

    // False when the sheet could not be checked (no file, wrong DTD version, not loadable).
    virtual bool check(brisco::IPelna* object);
    ~DataSheetChecker() override;
    virtual bool checkDocument(const XcsXmlNode& root);

private:
    brisco::IPelna* m_object = nullptr;
    std::unique_ptr<DSCMain> m_main;
};

}  // namespace borecheck
