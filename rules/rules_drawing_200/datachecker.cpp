/*
 * Runs the checks of one drawing in a fixed sequence. The type looked up in a common master from
 * the drawing's work type and drawing type goes to both the location check and the standard check.
 * A finding reaches the caller through addResult, so checkDrawing can ignore what
 * checkKitenJyohouNo returns.
 */
#include "rules/rules_drawing_200/datachecker.h"

#include <cstdlib>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/formatstring.h"

namespace rules_drawing_200 {

namespace {

constexpr unsigned SPECIAL_WORK_TYPE = 1001;
constexpr unsigned SPECIAL_DRAWING_TYPE = 1004;
constexpr unsigned LOCATION_TYPES = 10;
constexpr const char* SYSTEM_NUMBER = "基準点情報平面直角座標系番号";

}  // namespace

void DataChecker::checkDrawing(brisco::IPelna* drawing)
{
    checkImageName(drawing);
    checkOverLapFile(drawing);
    checkOverLapFileName(drawing);
    checkFileExist(drawing);
    const unsigned type =
        getLocationCheckType(getTargetSpecialValue(SPECIAL_WORK_TYPE), getTargetSpecialValue(SPECIAL_DRAWING_TYPE));
    checkDrawingLocation(drawing, type);
    checkDrawingStandard(drawing, type);
    checkXmlData(drawing);
    checkKitenJyohouNo();
}

// A master that is absent or does not load, and a pair without an entry, give 0, the same as an
// entry whose data is "0". Callers cannot tell these cases apart.
unsigned DataChecker::getLocationCheckType(const std::string& workType, const std::string& drawingType)
{
    brisco::IMaster* master = brisco::checker::activeCommonMaster(LOCATION_TYPES);
    if (!master)
        return 0;
    brisco::CommonMasterOperator types(master, false);
    if (!types.initData())
        return 0;
    std::vector<brisco::MasterData> entries;
    types.getData(entries, workType, drawingType);
    if (entries.empty())
        return 0;
    return static_cast<unsigned>(
        std::strtoul(entries.front().getParam(brisco::CommonMasterOperator::PRT_DATA).toString().c_str(), nullptr, 10));
}

bool DataChecker::checkKitenJyohouNo()
{
    const std::string value = getXmlData(SYSTEM_NUMBER);
    if (value.empty())
        return true;
    // Base 10 is given outright, so the leading zero of "09" does not make it octal: it reads as 9
    // and passes. "X1" has no leading digits, reads as 0 and is refused like "0" or "20".
    const long number = std::strtol(value.c_str(), nullptr, 10);
    if (number >= 1 && number <= 19)
        return true;
    std::string message;
    brisco::formatString(message, "「%s」は、01～19でなければいけません。", SYSTEM_NUMBER);
    addResult("図面ファイル", message, SYSTEM_NUMBER, "×");
    return false;
}

}  // namespace rules_drawing_200
