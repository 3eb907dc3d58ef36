#include "rules/rules_soiltest_100/boringdatachecker.h"

#include <cstdlib>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"

namespace rules_soiltest_100 {

using namespace brisco;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned BORING_SERIAL = 1008;
constexpr unsigned BORING_NAME = 1009;
constexpr unsigned TOTAL_LENGTH = 1013;

bool sameText(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

}  // namespace

BoringDataChecker::BoringDataChecker(IRule* rule) : IDataChecker(rule) {}

BoringDataChecker::~BoringDataChecker() = default;

IPelna* BoringDataChecker::searchBoringDataFile(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_RELATE))
        return nullptr;
    auto* relate = dynamic_cast<PelnaRelate*>(&object->getRole(ROLE_RELATE));
    if (!relate || relate->getRelateList().empty())
        return nullptr;
    return relate->getRelateList().front();
}

bool BoringDataChecker::compareWithBoringFile(IPelna* object, unsigned code, const char* checkContent,
                                              const char* message)
{
    IPelna* bed = searchBoringDataFile(object);
    if (!bed)
        return false;
    if (sameText(DesignCommonFunction::getXMLSpecialData(bed, code), DesignCommonFunction::getXMLSpecialData(object, code)))
        return true;
    setCheckResults(checkContent, message, "×", DesignCommonFunction::getXMLSpecialElement(object, code));
    return false;
}

bool BoringDataChecker::checkBoringName(IPelna* object)
{
    return compareWithBoringFile(object, BORING_NAME, "ボーリング名",
                                 "ボーリング交換用データファイルの「ボーリング名」と一致していません。");
}

bool BoringDataChecker::checkBoringSequence(IPelna* object)
{
    return compareWithBoringFile(object, BORING_SERIAL, "ボーリング連番",
                                 "ボーリング交換用データファイルの「ボーリング連番」と一致していません。");
}

bool BoringDataChecker::checkTopdepthAndBottomdepth(std::string top, std::string bottom, std::string itemName)
{
    if (top.empty() && bottom.empty())
        return true;
    if (std::atof(bottom.c_str()) < std::atof(top.c_str())) {
        setCheckResults("下端深度", "下端深度は上端深度以上でなければいけません。", "×", itemName);
        return false;
    }
    return true;
}

bool BoringDataChecker::checkDomesticIdo(std::string latitude)
{
    if (latitude.empty())
        return true;
    const double value = std::atof(latitude.c_str());
    if (20.42055 < value && value < 45.55528)
        return true;
    setCheckResults("緯度", "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。", "×", "緯度");
    return false;
}

bool BoringDataChecker::checkDomesticKeido(std::string longitude)
{
    if (longitude.empty())
        return true;
    const double value = std::atof(longitude.c_str());
    if (122.933 < value && value < 153.9867)
        return true;
    setCheckResults("経度", "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。", "×", "経度");
    return false;
}

bool BoringDataChecker::checkBottomdepthAndAlldepth(IPelna* object, std::string bottom, std::string itemName)
{
    IPelna* bed = searchBoringDataFile(object);
    if (!bed)
        return false;
    const std::string total = DesignCommonFunction::getXMLSpecialData(bed, TOTAL_LENGTH);
    if (total.empty())
        return true;
    if (std::atof(bottom.c_str()) > std::atof(total.c_str())) {
        setCheckResults("下端深度", "下端深度はBORING.XMLの総掘進長以下でなければいけません。", "×", itemName);
        return false;
    }
    return true;
}

void BoringDataChecker::setCheckResults(std::string checkContent, std::string resultText, std::string evaluation,
                                        std::string itemName)
{
    CheckResult finding;
    finding.kind = std::move(checkContent);
    finding.message = std::move(resultText);
    finding.mark = std::move(evaluation);
    finding.item = std::move(itemName);
    getCheckResults().push_back(finding);
}

double BoringDataChecker::getXmlDataEx(IPelna* object, unsigned code)
{
    return std::atof(DesignCommonFunction::getXMLSpecialData(object, code).c_str());
}

}  // namespace rules_soiltest_100
