#include "rules/rules_soiltest_120/boringdatachecker.h"

#include "rules/designbase/designcommonfunction.h"

namespace rules_soiltest_120 {

BoringDataChecker::BoringDataChecker(brisco::IRule* rule) : rules_soiltest_100::BoringDataChecker(rule) {}

BoringDataChecker::~BoringDataChecker() = default;

bool BoringDataChecker::checkDomesticIdo(std::string latitude)
{
    return checkInsideJapan(latitude, 20.42055, 45.55528, "緯度", "緯度_度");
}

bool BoringDataChecker::checkDomesticKeido(std::string longitude)
{
    return checkInsideJapan(longitude, 122.933, 153.9867, "経度", "経度_度");
}

bool BoringDataChecker::checkDomesticIdo_do(const std::string& element, const std::string& degrees)
{
    return checkIntegerRange(element, degrees, 20, 45);
}

bool BoringDataChecker::checkDomesticKeido_do(const std::string& element, const std::string& degrees)
{
    return checkIntegerRange(element, degrees, 122, 153);
}

bool BoringDataChecker::checkDomesticFun(const std::string& element, const std::string& minutes)
{
    return checkIntegerRange(element, minutes, 0, 59);
}

bool BoringDataChecker::checkDomesticByo(const std::string& element, const std::string& seconds)
{
    return checkSecondsRange(element, seconds);
}

std::string BoringDataChecker::getXmlStrData(brisco::IPelna* object, unsigned code)
{
    return vanto::DesignCommonFunction::getXMLSpecialData(object, code);
}

}  // namespace rules_soiltest_120
