#pragma once
// Chooses the sheet checkers from the names of a data sheet's DTDs and hands each element to them.

#include <memory>
#include <string>
#include <vector>

class XcsXmlNode;

namespace brisco {
class CheckResult;
class IDataChecker;
class IPelna;
}  // namespace brisco

namespace borecheck {

class DSCBase;

class DSCMain {
public:
    DSCMain(brisco::IPelna* object, brisco::IDataChecker* checker);
    DSCMain(const DSCMain&) = delete;
    DSCMain& operator=(const DSCMain&) = delete;
    virtual ~DSCMain();

    // Adds the checker of a DTD named "T_IND_vv..." or "T_GRP_vv..." (vv "01" or "02"); false for
    // any other name.
    bool addSheetChecker(std::string dtdName, std::string version);
    bool check(const XcsXmlNode& element, brisco::CheckResult& record);

private:
    std::vector<std::unique_ptr<DSCBase>> m_checkers;
    brisco::IPelna* m_object;
    brisco::IDataChecker* m_checker;
};

}  // namespace borecheck
