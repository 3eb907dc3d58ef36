/*
 * Carries the consequences of an edited element over to other elements and objects. The longer
 * action finds out which special item was edited, then fills the test name and codes from the
 * class master, renames the store folder and the exchange file's name item, or gives images their
 * delivery names. Writes go through setData to updateElement, so one change can lead to the
 * handling of another element. The edit is refused only when IsUpdateValidate turns down a graph
 * kind.
 */
#include "rules/rules_soiltest_120/dataeditvalidatation.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/mement.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_soiltest_120/boringtestclassmasteroperator.h"
#include "rules/rules_soiltest_120/followupcommand.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned EDIT_RENAME = 32835;
constexpr unsigned EDIT_TEST_CLASS_MASTER = 102;
constexpr unsigned SAMPLE_ITEM = 1081;
constexpr unsigned SHEET_NAME_ITEM = 1110;
constexpr unsigned EXCHANGE_NAME_ITEM = 1111;
constexpr unsigned TEST_CODE = 1112;
constexpr unsigned JIS_CODE = 1113;
constexpr unsigned JGS_CODE = 1114;
constexpr unsigned TEST_NAME = 1115;
constexpr unsigned GRAPH_NAME_ITEM = 1124;
constexpr unsigned SKETCH_NAME_ITEM = 1126;
constexpr unsigned PHOTO_NAME_ITEM = 1127;

std::string elementOf(IPelna* object, unsigned item)
{
    return DesignCommonFunction::getXMLSpecialElement(object, item);
}

// The object's value of the element, by name.
std::string valueOf(IPelna* object, const std::string& element)
{
    if (!object || element.empty() || !object->hasRole(brisco::ROLE_XMLDATA))
        return std::string();
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
}

// An absent key and an empty value both come back as an empty string.
std::string firstText(veltro::CommandParameter* bag, const char* key)
{
    const std::string* value = veltro::getFirstParameter<std::string>(bag, key);
    return value ? *value : std::string();
}

// Gives an empty list for a null object or one without relations, so callers can loop over it
// without a test.
std::vector<IPelna*> relatedOfType(IPelna* object, unsigned typeId)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return {};
    brisco::PelnaRelate::RelateList related;
    dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(typeId, related);
    return std::vector<IPelna*>(related.begin(), related.end());
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : IDataEditValidatation(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

bool DataEditValidatation::action(IPelna*, const std::string&, veltro::CommandParameter*)
{
    return true;
}

bool DataEditValidatation::action(IPelna* object, const std::string& elementName, const std::string& elementData,
                                  veltro::CommandParameter* parameter)
{
    // A value that did not change has no consequences, so none of the steps below run, not even
    // the test of the graph kind.
    const std::string before = firstText(parameter, "BeforeElementData");
    if (!object || before == elementData)
        return true;
    // An item that has no element for this object never matches, even if the edited name is empty
    // too.
    const auto is = [&](unsigned item) {
        const std::string element = elementOf(object, item);
        return !element.empty() && element == elementName;
    };
    if (is(TEST_CODE)) {
        // The data-sheet reader writes the name and codes itself.
        if (firstText(parameter, "GeneralStr") == "DATASHEETINPUT")
            return true;
        // The name and the two codes derive from the test code, so they are emptied with it.
        if (elementData.empty()) {
            setData(elementOf(object, TEST_NAME), "", object);
            setData(elementOf(object, JIS_CODE), "", object);
            setData(elementOf(object, JGS_CODE), "", object);
            return true;
        }
        // Without the manager or a loaded master the edit still stands, and the name and codes are
        // left alone.
        auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        if (!masters)
            return true;
        BoringTestClassMasterOperator classes(masters->getMaster({getIRule()->getProductID(), EDIT_TEST_CLASS_MASTER}),
                                              false);
        if (!classes.initData())
            return true;
        std::vector<brisco::MasterData> entries;
        classes.getTestName(elementData, entries);
        // If the master gives several entries for the code, the values of the last one remain.
        for (const brisco::MasterData& entry : entries) {
            setData(elementOf(object, TEST_NAME), entry.getParam(BoringTestClassMasterOperator::BRG_TESTNAME).toString(),
                    object);
            setData(elementOf(object, JIS_CODE), entry.getParam(BoringTestClassMasterOperator::BRG_JISCODE).toString(),
                    object);
            setData(elementOf(object, JGS_CODE), entry.getParam(BoringTestClassMasterOperator::BRG_JGSCODE).toString(),
                    object);
        }
        return true;
    }
    if (is(SHEET_NAME_ITEM)) {
        // The results of both renames are ignored, so the new sheet name is accepted even when
        // there is no folder or exchange file to rename.
        modiFolderName(object, elementName, elementData, parameter);
        modiDataSheetExFileName(object, elementName, elementData, parameter);
        return true;
    }
    if (is(SAMPLE_ITEM)) {
        // A new sample number gives the sheet a new delivery name; its own file-name item follows,
        // and that item's update renames the store folder and the exchange file's name item.
        const std::string recorded = DesignCommonFunction::getXMLSpecialData(object, SHEET_NAME_ITEM);
        const std::string delivery = object->getImageName();
        if (!delivery.empty() && delivery != recorded) {
            setData(elementOf(object, SHEET_NAME_ITEM), delivery, object);
        } else {
            // The name item is not written here, so no update of it follows. The two renames are
            // called directly with the recorded name instead.
            modiFolderName(object, elementName, recorded, parameter);
            modiDataSheetExFileName(object, elementName, recorded, parameter);
        }
        // Brings the sheets after this one into line with their own delivery names.
        renameImageFilename(object, DATASHEET_FILE, elementOf(object, SHEET_NAME_ITEM));
        return true;
    }
    // What an image's name is made of gives the image that name at once, as the medium will hold it.
    const auto nameTheImage = [&](unsigned nameItem) { setData(elementOf(object, nameItem), object->getImageName(), object); };
    if (is(GRAPH_KIND)) {
        // Has to come before any renaming, or a refused kind would already have changed names.
        if (!IsUpdateValidate(object, elementName, elementData))
            return false;
        nameTheImage(GRAPH_NAME_ITEM);
        renameImageFilename(object, GRAPH_FILE, elementOf(object, GRAPH_NAME_ITEM));
        return true;
    }
    if (is(GRAPH_REPEAT)) {
        nameTheImage(GRAPH_NAME_ITEM);
        renameImageFilename(object, GRAPH_FILE, elementOf(object, GRAPH_NAME_ITEM));
        return true;
    }
    if (is(SKETCH_KIND)) {
        renameImageFilename(object, SKETCH_FILE, elementOf(object, SKETCH_NAME_ITEM));
        // Here before is the kind being replaced. Clearing the test code can empty the name item
        // through the SKETCH_TEST_CODE branch, so nameTheImage has to come afterwards.
        if (before == "試験方法")
            setData(elementOf(object, SKETCH_TEST_CODE), "", object);
        nameTheImage(SKETCH_NAME_ITEM);
        return true;
    }
    if (is(SKETCH_TEST_CODE)) {
        // Without a test code the name item is emptied and not worked out anew.
        if (elementData.empty())
            setData(elementOf(object, SKETCH_NAME_ITEM), "", object);
        else
            nameTheImage(SKETCH_NAME_ITEM);
        return true;
    }
    return true;
}

// Refuses a kind when a neighbour already has it marked 無し, unless the object's own repeat is 有り.
// An object whose repeat is still empty is tested too.
bool DataEditValidatation::IsUpdateValidate(IPelna* object, const std::string& elementName, const std::string& elementData)
{
    if (elementData.empty())
        return true;
    const std::string repeat = elementOf(object, GRAPH_REPEAT);
    if (valueOf(object, repeat) == "有り")
        return true;
    for (IPelna* other : imagesBeside(object, GRAPH_FILE)) {
        if (other->getID() == object->getID())
            continue;
        if (valueOf(other, elementName) == elementData && valueOf(other, repeat) == "無し") {
            // The message is sent from here because the returned false carries no reason.
            veltro::sendLogOutputItem(LogOutputItem{
                1, "グラフ種類",
                "繰返し項目が『無し』で既に同じグラフ種類が登録されています。別のグラフ種類を設定してください。"
                "あるいは、繰返し項目を『有り』に設定してください。",
                "", "", ""});
            return false;
        }
    }
    return true;
}

// Updates only the objects that follow the edited one: with A, B, C and D side by side and B
// edited, C and D are visited. The edited object's own name is left to the caller, and an object
// not found among its peers changes nothing.
bool DataEditValidatation::renameImageFilename(IPelna* object, unsigned typeId, const std::string& elementName)
{
    const std::vector<IPelna*> peers = imagesBeside(object, typeId);
    auto at = std::find(peers.begin(), peers.end(), object);
    if (at == peers.end())
        return true;
    std::string photoElement;
    for (IPelna* other : std::vector<IPelna*>(at + 1, peers.end())) {
        const std::string value = valueOf(other, elementName);
        const std::string name = other->getImageName();
        // Only a name item that is filled and differs from the delivery name is rewritten. An
        // empty one stays empty.
        if (value.empty() || value == name)
            continue;
        setData(elementName, name, other);
        // Photos related to a renamed object follow it. Their name element is looked up on the
        // first photo and used again for the others.
        for (IPelna* photo : relatedOfType(other, PHOTO_FILE)) {
            if (photoElement.empty())
                photoElement = elementOf(photo, PHOTO_NAME_ITEM);
            setData(photoElement, photo->getImageName(), photo);
        }
    }
    return true;
}

// The folder takes the file name up to its last dot: S001.PDF gives S001, and A.B.PDF gives A.B. A
// name without a dot is not used.
bool DataEditValidatation::modiFolderName(IPelna* dataSheetFile, const std::string&, const std::string& fileName,
                                          veltro::CommandParameter*)
{
    const std::size_t dot = fileName.rfind('.');
    if (fileName.empty() || dot == std::string::npos)
        return false;
    for (IPelna* store : relatedOfType(dataSheetFile, STORE_FOLDER)) {
        if (!store)
            continue;
        // Returns within the loop, so only the first related store folder is renamed.
        return runFollowUp(EDIT_RENAME, store, "Rename", fileName.substr(0, dot));
    }
    return false;
}

bool DataEditValidatation::modiDataSheetExFileName(IPelna* dataSheetFile, const std::string&,
                                                   const std::string& fileName, veltro::CommandParameter*)
{
    try {
        brisco::TreeNode* node = dataSheetFile ? dataSheetFile->getTreeMainRef() : nullptr;
        brisco::TreeNode* holder = node ? node->getFirstChild() : nullptr;
        brisco::TreeNode* file = holder ? holder->getFirstChild() : nullptr;
        // A sheet without an exchange file is an ordinary case and counts as done.
        if (!file)
            return true;
        IPelna* exchange = file->getReference();
        if (!exchange)
            return false;
        const std::string old = DesignCommonFunction::getXMLSpecialData(exchange, EXCHANGE_NAME_ITEM);
        const std::string element = elementOf(exchange, EXCHANGE_NAME_ITEM);
        const std::size_t newDot = fileName.rfind('.');
        const std::size_t oldDot = old.rfind('.');
        if (fileName.empty() || newDot == std::string::npos || oldDot == std::string::npos)
            return false;
        // Joins the sheet's new base name to the exchange file's old extension: S002.PDF and an
        // old S001.XML give S002.XML. Both names therefore need a dot.
        return setData(element, fileName.substr(0, newDot) + old.substr(oldDot), exchange);
    } catch (...) {
        // An exception in the lookup or the update ends only this step, and the edit of the sheet
        // goes on.
        return true;
    }
}

// An item the object does not have arrives as an empty element name and counts as done, so callers
// can pass the result of elementOf without testing it.
bool DataEditValidatation::setData(std::string elementName, std::string elementData, IPelna* object)
{
    if (!object || elementName.empty())
        return true;
    return updateElement(object, elementName, elementData);
}

}  // namespace rules_soiltest_120
