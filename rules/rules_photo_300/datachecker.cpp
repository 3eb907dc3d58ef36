/*
 * Walks the check targets, runs the checks of each object's type in a fixed order and collects
 * findings through addResult(). check() empties the results, then ends with true at the first
 * object that isResultFalse() reports, or with false once no target is left. The checks that take
 * no object read values through getData(), and for photos they come after checkXmlData(). The
 * photo category is judged in two steps: checkShashinPart() compares it with the master, then uses
 * ELEMENT_RULES to find empty work-type elements, for which setErrorMeg() picks message and mark.
 */
#include "rules/rules_photo_300/datachecker.h"

#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/helpers.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

using brisco::IPelna;

namespace {

constexpr const char* KIND = "データ内容";
constexpr const char* ERROR_MARK = "×";
constexpr const char* ENTER_WHEN_KNOWN = "△";

bool sameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

// The categories that examine an element, and those of them that require it.
struct ElementRule {
    const char* element;
    std::vector<const char*> examined;
    std::vector<const char*> required;
};

// Required categories also stand among the examined ones, because setErrorMeg() is reached only
// for an examined category. An empty 工種 gets × under 品質管理写真 but only △ under 安全管理写真.
const ElementRule ELEMENT_RULES[] = {
    {"工種", {"施工状況写真", "安全管理写真", "使用材料写真", "品質管理写真", "出来形管理写真"}, {"品質管理写真", "出来形管理写真"}},
    {"種別", {"施工状況写真", "使用材料写真", "出来形管理写真"}, {"出来形管理写真"}},
    {"細別", {"施工状況写真", "使用材料写真", "出来形管理写真"}, {"出来形管理写真"}},
};

bool listed(const std::vector<const char*>& names, const std::string& category)
{
    for (const char* name : names)
        if (sameText(category, name))
            return true;
    return false;
}

}  // namespace

bool DataChecker::check()
{
    m_results.clear();
    IPelna* object = nullptr;
    while (nextTarget(object)) {
        // A target without an object counts as type 0, and the result test below passes over it
        // too, so the walk goes on.
        switch (object ? object->getType().pelnaID : 0) {
        case PHOTO_XML:
            checkDTDVersion(object);
            checkXmlData(object);
            checkSpecFolderName();
            break;
        case PHOTO_FILE:
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkOverLapSerial(object);
            checkFileExist(object);
            checkXmlData(object);
            checkKeyPic();
            checkSerialHeadZero(object);
            checkShashinDaibunruiData();
            checkShashinPart();
            break;
        case DRAWING_FILE:
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkFileExist(object);
            checkXmlData(object);
            checkRelateSub(object);
            break;
        case USER_FILE:
            checkFileExist(object);
            break;
        default:
            break;
        }
        // One object is finished completely before the walk stops, so all its findings are
        // reported together.
        if (object && isResultFalse())
            return true;
    }
    return false;
}

void DataChecker::checkSpecFolderName()
{
    checkFolderName("写真フォルダ名", "PHOTO/PIC");
    // A PHOTO.XML without reference drawings may leave the folder name empty, as the
    // guidelines' example does.
    if (!getData("参考図フォルダ名").empty() || holdsDrawings())
        checkFolderName("参考図フォルダ名", "PHOTO/DRA");
}

bool DataChecker::holdsDrawings() const
{
    for (IPelna* target : m_targets)
        if (target && target->getType().pelnaID == DRAWING_FILE)
            return true;
    return false;
}

void DataChecker::checkKeyPic()
{
    // "0" marks a photo that is not a key photo; the guidelines' example writes it on every photo.
    const std::string mark = getData("代表写真");
    // An empty value and "0" pass without a finding; "01" is reported, since sameText() needs
    // equal lengths.
    if (!mark.empty() && mark != "0" && !sameText(mark, "1"))
        addResult(KIND, veltro::formatString("%sを入力する場合は「1」を入力してください。", "代表写真"), "代表写真",
                  ERROR_MARK);
}

bool DataChecker::checkShashinPart()
{
    const std::string major = getData("写真-大分類");
    // Without a major class there is nothing to look the categories up by, so the category is left
    // unjudged.
    if (major.empty())
        return true;
    const unsigned product = brisco::CoreMain::getActiveProductID();
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator codes(masters->getMaster({product, brisco::MT_CODE}), false);
    if (!codes.initData())
        return false;
    std::vector<brisco::MasterData> entries;
    codes.getData(entries, "1207", major);
    std::vector<std::string> allowed;
    for (const brisco::MasterData& entry : entries)
        allowed.push_back(entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString());
    // A major class with no entries in the master sets no limit, and the work-type elements are
    // not examined either.
    if (allowed.empty())
        return true;
    const std::string category = getData("写真区分");
    std::string passed;
    bool found = false;
    // The names tried so far are gathered for the message. The loop leaves early only on a match,
    // so when nothing matches the text holds the whole list, such as 「A」「B」.
    for (const std::string& value : allowed) {
        if (sameText(value, category)) {
            found = true;
            break;
        }
        passed += "「" + value + "」";
    }
    // An empty category also ends here unless the master lists an empty one. The return skips the
    // element rules, which only make sense for a valid category.
    if (!found) {
        addResult(KIND, veltro::formatString("%s以外のデータが入力されています。", passed.c_str()), "写真区分",
                  ERROR_MARK);
        return false;
    }
    // Each empty examined element adds its own finding, yet the result stays true: false is kept
    // for a category that is not allowed or a master that did not load.
    for (const ElementRule& rule : ELEMENT_RULES) {
        if (listed(rule.examined, category) && getData(rule.element).empty())
            setErrorMeg(rule.element, category);
    }
    return true;
}

void DataChecker::setErrorMeg(const std::string& element, const std::string& category)
{
    // The rule is found again by its element name. With 種別 empty, 出来形管理写真 gives the "must be
    // entered" text and ×, while 施工状況写真 gives the "enter if known" text and △.
    bool required = false;
    for (const ElementRule& rule : ELEMENT_RULES)
        if (element == rule.element)
            required = listed(rule.required, category);
    if (required)
        addResult(KIND,
                  veltro::formatString("写真区分「%s」は、「%s」を記入しなければなりません。", category.c_str(),
                                       element.c_str()),
                  element, ERROR_MARK);
    else
        addResult(KIND,
                  veltro::formatString("写真区分「%s」は、「%s」をデータが分かる場合は入力してください。",
                                       category.c_str(), element.c_str()),
                  element, ENTER_WHEN_KNOWN);
}

}  // namespace rules_photo_300
