/*
 * Checks the borings of the BORING folder: the first boring's coordinates, the current boring's
 * log division, and the logs related to the target borings. Latitude and longitude go through one
 * helper, which gets the ids and the degree check from its caller. The division and log checks
 * report what they find through setCheckResults and answer false then.
 */
#include "rules/rules_boring_150/datachecker.h"

#include <cstdlib>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/datachecker.h"

namespace rules_boring_150 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

const char* const LOG_DIVISIONS[] = {"土質", "岩盤", "地すべり", "その他"};

std::string elementOf(IPelna* object, unsigned id)
{
    return DesignCommonFunction::getXMLSpecialElement(object, id);
}

std::string valueOf(IPelna* object, unsigned id)
{
    return DesignCommonFunction::getXMLSpecialData(object, id);
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : DataCheckerOn(rule) {}

DataChecker::~DataChecker() = default;

std::string DataChecker::bedVersion()
{
    return "2.10";
}

std::vector<std::string> DataChecker::dependentVersions()
{
    return {"1.10", "1.20", "1.10"};
}

// The degree range is what differs between latitude and longitude, so that check comes in as a
// member pointer. Another boring than the first is not looked at and answers true at once. The
// answers of the three checks are not passed on: the result is true in either case.
bool DataChecker::checkCoordinateParts(IPelna* object, unsigned degrees, unsigned minutes, unsigned seconds,
                                       bool (rules_soiltest_120::BoringDataChecker::*checkDegrees)(const std::string&,
                                                                                                 const std::string&))
{
    if (!rules_boring_100::boringcheck::isFirstBoring(object))
        return true;
    (this->*checkDegrees)(elementOf(object, degrees), valueOf(object, degrees));
    checkDomesticFun(elementOf(object, minutes), valueOf(object, minutes));
    checkDomesticByo(elementOf(object, seconds), valueOf(object, seconds));
    return true;
}

bool DataChecker::checkDomesticIdoRange(IPelna* object)
{
    return checkCoordinateParts(object, 1010, 1050, 1051, &DataChecker::checkDomesticIdo_do);
}

bool DataChecker::checkDomesticKeidoRange(IPelna* object)
{
    return checkCoordinateParts(object, 1011, 1052, 1053, &DataChecker::checkDomesticKeido_do);
}

bool DataChecker::checkLogType()
{
    IPelna* object = m_currentObject;
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    const std::string division =
        dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData("柱状図区分");
    if (division.empty())
        return true;
    // The comparison is exact: "岩盤" passes, while the same word followed by a space ends in the
    // finding below.
    for (const char* known : LOG_DIVISIONS)
        if (division == known)
            return true;
    setCheckResults("データ内容", "規定されていない値が記入されています。", "×", "柱状図区分");
    return false;
}

bool DataChecker::checkBoringLogs()
{
    // A missing log clears this but does not end the loops, so one run reports them all: a boring
    // with neither file gives two findings, and the borings after it are still checked.
    bool whole = true;
    for (IPelna* boring : m_targets) {
        if (!boring || boring->getType().pelnaID != rules_boring_100::BED_FILE || !boring->hasRole(brisco::ROLE_RELATE))
            continue;
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(boring->getRole(brisco::ROLE_RELATE));
        for (unsigned log : {rules_boring_100::LOG_FILE, rules_boring_100::DRA_FILE}) {
            brisco::PelnaRelate::RelateList related;
            // An answer of 0 is taken as no related file of this type.
            if (relate.getRelateByPelnaID(log, related) != 0)
                continue;
            const std::string kind = getTypeName(log);
            setCheckResults("関連付け",
                            "「" + rules_boring_100::boringcheck::boringName(boring) + "」の" + kind +
                                "がないため、BORING.XMLを作成できません。",
                            "×", kind);
            whole = false;
        }
    }
    return whole;
}

}  // namespace rules_boring_150
