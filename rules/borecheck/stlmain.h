#pragma once
// Holds the checker of the soil-test list's version and hands it the list.

#include <memory>
#include <string>

class XcsXmlNode;

namespace brisco {
class IDataChecker;
class IPelna;
}  // namespace brisco

namespace borecheck {

class STLBase;

class STLMain {
public:
    STLMain(brisco::IPelna* object, brisco::IDataChecker* checker);
    STLMain(const STLMain&) = delete;
    STLMain& operator=(const STLMain&) = delete;
    virtual ~STLMain();

    // Makes the checker of "2.00" or "2.10"; false for any other version.
    bool setVersion(std::string version);
    // False without a version checker.
    bool check(const XcsXmlNode& root);

private:
    std::unique_ptr<STLBase> m_checker;
    brisco::IPelna* m_object;
    brisco::IDataChecker* m_caller;
};

}  // namespace borecheck
