/*
 * Offers the choices for one element of a soil-test object. getSelectList compares the element
 * with the names the special items have for this object, then takes the list from the boring file,
 * a master or the base class. Graph kinds and test codes share settingFromMaster, which needs a
 * key from the data sheet found through the tree and the tag from getSpecTag before it reads its
 * master. If either is absent the list stays empty, while an absent master manager throws.
 */
#include "rules/rules_soiltest_120/comboselectdatacreater.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_soiltest_120/boringfilereaderex.h"
#include "rules/rules_soiltest_120/boringtestclassmasteroperator.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned TEST_CODE_ITEM = 1112;
constexpr unsigned SPEC_MASTER = 81;
constexpr unsigned TEST_CLASS_MASTER_ID = 102;
constexpr unsigned GRAPH_MASTER = 103;
constexpr unsigned TEST_METHOD_MASTER = 104;

// Throws instead of returning null, so callers can use the result at once.
brisco::CommonMasterManager* commonMasters()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    if (!masters)
        throw brisco::PelnaCoreException();
    return masters;
}

brisco::IMaster* commonMaster(brisco::IRule* rule, unsigned id)
{
    return commonMasters()->getMaster({rule->getProductID(), id});
}

// Reads by element name, so a name resolved once on the edited object can be used on its
// neighbours too. The role test has to come before the cast, because a dynamic_cast to a reference
// throws when the type does not fit.
std::string recordValue(IPelna* object, const std::string& element)
{
    if (!object || element.empty() || !object->hasRole(brisco::ROLE_XMLDATA))
        return std::string();
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : rules_soiltest_100::ComboSelectDataCreater(rule) {}

unsigned ComboSelectDataCreater::getSelectList(IPelna* object, const std::string& element,
                                               std::list<brisco::SelectListItem>& choices)
{
    // The helpers below append, and some branches return without adding anything, so entries left
    // by the caller must go first.
    choices.clear();
    if (element == DesignCommonFunction::getXMLSpecialElement(object, DATASHEET_SAMPLE))
        return getSampleNumberList_File(object, element, choices);
    if (element == DesignCommonFunction::getXMLSpecialElement(object, TEST_CODE_ITEM))
        return getCodeList_File(object, element, choices);
    if (element == DesignCommonFunction::getXMLSpecialElement(object, GRAPH_REPEAT)) {
        if (IsGraphComboOK(object))
            return IComboSelectDataCreater::getSelectList(object, element, choices);
        return 0;
    }
    // The list was empty before the helper filled it, so its size is the number of choices.
    if (element == DesignCommonFunction::getXMLSpecialElement(object, GRAPH_KIND))
        return settingGraphType(object, element, choices) ? static_cast<unsigned>(choices.size()) : 0;
    if (element == DesignCommonFunction::getXMLSpecialElement(object, SKETCH_TEST_CODE)) {
        // Only a sketch of the kind 試験方法 takes its test codes from the master.
        if (!cp932::equalsNoCase(DesignCommonFunction::getXMLSpecialData(object, SKETCH_KIND), "試験方法"))
            return IComboSelectDataCreater::getSelectList(object, element, choices);
        return settingTestCode(object, element, choices) ? static_cast<unsigned>(choices.size()) : 0;
    }
    return IComboSelectDataCreater::getSelectList(object, element, choices);
}

std::unique_ptr<rules_soiltest_100::BoringFileReaderEx> ComboSelectDataCreater::sampleReader(IPelna* bed)
{
    return std::make_unique<BoringFileReaderEx>(bed);
}

// The object and the element play no part: the whole master is listed in its own order, and a
// master that does not load gives 0.
unsigned ComboSelectDataCreater::getCodeList_File(IPelna*, const std::string&, std::list<brisco::SelectListItem>& choices)
{
    BoringTestClassMasterOperator master(commonMaster(getIRule(), TEST_CLASS_MASTER_ID), false);
    if (!master.initData())
        return 0;
    std::vector<brisco::MasterData> entries;
    master.getMasterData(entries);
    for (const brisco::MasterData& entry : entries) {
        const std::string code = entry.getParam(BoringTestClassMasterOperator::BRG_TESTCODE).toString();
        choices.push_back({code, code});
    }
    return static_cast<unsigned>(choices.size());
}

bool ComboSelectDataCreater::settingGraphType(IPelna* object, const std::string&, std::list<brisco::SelectListItem>& choices)
{
    return settingFromMaster(GRAPH_MASTER, object, choices);
}

bool ComboSelectDataCreater::settingTestCode(IPelna* object, const std::string&, std::list<brisco::SelectListItem>& choices)
{
    return settingFromMaster(TEST_METHOD_MASTER, object, choices);
}

bool ComboSelectDataCreater::settingFromMaster(unsigned masterId, IPelna* object, std::list<brisco::SelectListItem>& choices)
{
    // Goes from the data sheet to its first child and on to that node's first child, whose record
    // holds the key. Each step passes a null on, so a sheet with nothing registered there ends in
    // false.
    IPelna* sheet = getPDFFile(object);
    brisco::TreeNode* node = sheet ? sheet->getTreeMainRef() : nullptr;
    brisco::TreeNode* holder = node ? node->getFirstChild() : nullptr;
    brisco::TreeNode* exchange = holder ? holder->getFirstChild() : nullptr;
    if (!exchange)
        return false;
    const std::string key = DesignCommonFunction::getXMLSpecialData(exchange->getReference(), SHEET_DTD_ITEM);
    std::string tag;
    if (!getSpecTag(tag))
        return false;
    brisco::CommonMasterOperator master(commonMaster(getIRule(), masterId), false);
    if (!master.initData())
        return false;
    std::vector<brisco::MasterData> entries;
    // No entry for this key and tag counts as failure, and getSelectList then returns 0.
    if (master.getData(entries, key, tag) == 0)
        return false;
    // The stored value comes first and the shown text second, as in getCodeList_File, but here the
    // two come from different parameters.
    for (const brisco::MasterData& entry : entries)
        choices.push_back({entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                           entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString()});
    return true;
}

// The tag is written only on success; a master that does not load, or one without an entry for
// BORING_FOLDER, leaves it as it was.
bool ComboSelectDataCreater::getSpecTag(std::string& tag)
{
    brisco::SpecDefMasterOperator specs(commonMaster(getIRule(), SPEC_MASTER), false);
    if (!specs.initData())
        return false;
    brisco::MasterData entry = specs.getSpecDataByPelnaID(BORING_FOLDER);
    if (entry.isNull())
        return false;
    tag = entry.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString();
    return true;
}

IPelna* ComboSelectDataCreater::getPDFFile(IPelna* object)
{
    // The data sheet is no ancestor of the image. It is reached through the relations of the
    // object two levels up, so both the tree position and the relate role are needed.
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    brisco::TreeNode* grand = parent ? parent->getParentNode() : nullptr;
    IPelna* store = grand ? grand->getReference() : nullptr;
    if (!store || !store->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList sheets;
    dynamic_cast<brisco::PelnaRelate&>(store->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(DATASHEET_FILE, sheets);
    // With several related sheets the first one is used.
    return sheets.empty() ? nullptr : sheets.front();
}

bool ComboSelectDataCreater::IsGraphComboOK(IPelna* object)
{
    const std::string kindElement = DesignCommonFunction::getXMLSpecialElement(object, GRAPH_KIND);
    const std::string kind = recordValue(object, kindElement);
    // Without a kind there is nothing to clash with, so the repeat choices stay open.
    if (kind.empty())
        return true;
    const std::string repeatElement = DesignCommonFunction::getXMLSpecialElement(object, GRAPH_REPEAT);
    for (IPelna* other : imagesBeside(object, GRAPH_FILE)) {
        // The neighbours include the object itself. Without this test, a graph marked 無し would
        // block its own repeat list.
        if (other->getID() == object->getID())
            continue;
        // Both conditions must hold on the same neighbour: one of the same kind marked 有り does not
        // block, nor does one of another kind marked 無し.
        if (recordValue(other, kindElement) == kind && recordValue(other, repeatElement) == "無し")
            return false;
    }
    return true;
}

}  // namespace rules_soiltest_120
