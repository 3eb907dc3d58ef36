#pragma once
// The checks of an object of a boring's folders against the BED file it is related to, in the
// guidelines of 2008: those of 1.00, the coordinate's range findings naming the degree element,
// and the range checks of each part of a coordinate (degrees, minutes, seconds). The soil-test
// folder's checker and those of the later boring-log and core-photo modules derive from it.

#include <string>

#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_soiltest_120 {

class BoringDataChecker : public rules_soiltest_100::BoringDataChecker {
public:
    explicit BoringDataChecker(brisco::IRule* rule);
    ~BoringDataChecker() override;

protected:
    bool checkDomesticIdo(std::string latitude) override;
    bool checkDomesticKeido(std::string longitude) override;
    virtual bool checkDomesticIdo_do(const std::string& element, const std::string& degrees);
    virtual bool checkDomesticKeido_do(const std::string& element, const std::string& degrees);
    virtual bool checkDomesticFun(const std::string& element, const std::string& minutes);
    virtual bool checkDomesticByo(const std::string& element, const std::string& seconds);
    // The object's special item as it stands ("" when it has none).
    virtual std::string getXmlStrData(brisco::IPelna* object, unsigned code);
};

}  // namespace rules_soiltest_120
