/*
 * Picks the checks for an object by its type: the management record gets version and value checks,
 * an other file also the duplicate, existence and delivery name checks. Objects of other types
 * pass unchecked. The name rule looks at getImageName, the same name that getNameData returns.
 */
#include "rules/rules_boreother_100/datachecker.h"

#include "core/runtime/ipelna.h"
#include "rules/rules_boreother_100/othrtypes.h"

namespace rules_boreother_100 {

using brisco::IPelna;

namespace {

// The length is counted in bytes, and lower case letters fail. An empty part passes, so the caller
// has to rule it out.
bool othrsDeliverablePart(const std::string& part, std::size_t longest)
{
    if (part.size() > longest)
        return false;
    for (const char c : part)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

bool othrsDeliverableName(const std::string& name)
{
    // Splitting at the first dot makes a second one fail as an extension character: "A.B.C" gives
    // "A" and "B.C". "DATA_01.TXT" passes with 7 and 3 characters, while ".TXT" and "DATA." fail
    // for an empty part.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return !name.empty() && othrsDeliverablePart(name, 8);
    return dot > 0 && dot + 1 < name.size() && othrsDeliverablePart(name.substr(0, dot), 8) &&
           othrsDeliverablePart(name.substr(dot + 1), 3);
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : rules_soiltest_100::SequenceDataChecker(rule) {}

DataChecker::~DataChecker() = default;

std::string DataChecker::getNameData(IPelna* object)
{
    return object->getImageName();
}

void DataChecker::checkObject(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case OTHRS_RECORD:
        checkDTDVersion(object);
        checkXmlData(object);
        break;
    case OTHRS_FILE:
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkXmlData(object);
        checkDeliveryName(object);
        break;
    default:
        break;
    }
}

bool DataChecker::checkDeliveryName(IPelna* object)
{
    // A name that cannot be a file of the folder at all is named by the value check.
    const std::string name = object->getImageName();
    if (name.empty() || othrsDeliverableName(name))
        return true;
    setCheckResults("ファイル命名規則",
                    "「" + name +
                        "」は納品できるファイル名（半角英大文字・数字・「_」で名前8文字以内、拡張子3文字以内）ではありません。"
                        "電子データファイル名に納品するファイル名を入力してください。",
                    "×", "電子データファイル名");
    return false;
}

}  // namespace rules_boreother_100
