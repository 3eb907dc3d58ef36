#pragma once
// The check of a soil-test result list (STLIST.XML, versions 2.00 and 2.10): the list's copy is
// loaded against its DTD and its title and test entries are checked for required values, formats,
// agreement with the soil-test folders and test records of the project and (2.10) code ranges.

#include <memory>
#include <string>

#include "rules/borecheck/filecheckerbase.h"

namespace brisco {
class IDataChecker;
class IPelna;
}  // namespace brisco

namespace borecheck {

class STLMain;

class STListChecker : public FileCheckerBase {
public:
    STListChecker(brisco::IDataChecker* checker, std::string version, unsigned schemaId);

    // False when the list could not be checked (no file, no schema, not loadable).
    virtual bool check(brisco::IPelna* object);
    ~STListChecker() override;

private:
    brisco::IPelna* m_object = nullptr;
    std::unique_ptr<STLMain> m_main;
};

}  // namespace borecheck
