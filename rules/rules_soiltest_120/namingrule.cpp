#include "rules/rules_soiltest_120/namingrule.h"

#include <cstdio>
#include <cstdlib>
#include <list>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_soiltest_120/sheetimagenames.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned SKETCH_PREFIX_MASTER = 7;

std::string twoDigits(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

std::string special(IPelna* object, unsigned item)
{
    return vanto::DesignCommonFunction::getXMLSpecialData(object, item);
}

std::string stemOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

brisco::HierarchyManager* hierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

}  // namespace

bool NamingRule::action(IPelna*)
{
    return true;
}

std::string NamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (object->getType().pelnaID) {
        case BORING_FOLDER:
        case SOILTEST_FOLDER:
        case SOILTEST_RECORD:
        case SOILTEST_DTD:
        case STLIST_STYLE:
        case DATASHEET_FOLDER:
        case PHOTO_FOLDER:
            return getRegulationName(object);
        case SOILTEST_FILE:
        case STLIST_FILE:
            return getFixedString(object) + "." + getExtString(object);
        case DATASHEET_FILE:
            return "TS" + getSampleString(object) + getSerialString(object) + "." + getExtString(object);
        case EXCHANGE_FILE: {
            // The data sheet holds the place-holder that holds the exchange file.
            TreeNode* main = object->getTreeMainRef();
            TreeNode* holder = main ? main->getParentNode() : nullptr;
            TreeNode* sheetNode = holder ? holder->getParentNode() : nullptr;
            IPelna* sheet = sheetNode ? sheetNode->getReference() : nullptr;
            if (!sheet)
                return "";
            return "TS" + getSampleString(sheet) + getSerialString(sheet) + "." + getExtString(object);
        }
        case PHOTO_FILE:
            return photoName(object);
        case GRAPH_FILE:
        case SKETCH_FILE:
            // The name the sheet's exchange file refers to the image by, else one of its kind.
            if (std::string given = sheetGivenName(object); !given.empty())
                return given;
            return object->getType().pelnaID == GRAPH_FILE ? graphName(object) : sketchName(object);
        default:
            return "";
        }
    } catch (...) {
        return "";
    }
}

std::string NamingRule::changeNumber(unsigned number)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return number < 36 ? std::string(1, digits[number]) : std::string();
}

unsigned NamingRule::getRelateIndexEx(IPelna* related, IPelna* object, unsigned typeId)
{
    if (!related || !related->hasRole(brisco::ROLE_RELATE))
        return 0;
    brisco::PelnaRelate::RelateList list;
    dynamic_cast<brisco::PelnaRelate&>(related->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(typeId, list);
    unsigned position = 1;
    for (IPelna* each : list) {
        if (each == object)
            return position;
        ++position;
    }
    return 0;
}

std::string NamingRule::photoName(IPelna* photo)
{
    if (!photo->hasRole(brisco::ROLE_RELATE))
        return "";
    auto& relate = dynamic_cast<brisco::PelnaRelate&>(photo->getRole(brisco::ROLE_RELATE));
    if (relate.getRelateCount() == 0 || relate.getRelateList().empty())
        return "";
    IPelna* sheet = relate.getRelateList().front();
    const std::string sheetName = sheet ? sheet->getImageName() : std::string();
    const std::size_t dot = sheetName.rfind('.');
    if (sheetName.size() < 2 || dot == std::string::npos || dot < 2)
        return "";
    const unsigned index = getRelateIndexEx(sheet, photo, PHOTO_FILE);
    if (index == 0)
        return "";
    return "S" + sheetName.substr(2, dot - 2) + changeNumber(index) + "." + getExtString(photo);
}

int NamingRule::getGraphNo(IPelna* graph)
{
    const std::string kind = special(graph, GRAPH_KIND);
    if (kind.empty() || kind.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::atoi(kind.c_str());
}

bool NamingRule::IsSequence(IPelna* graph)
{
    return special(graph, GRAPH_REPEAT) == "有り";
}

int NamingRule::getGraphSerialNo(IPelna* graph)
{
    const std::string kind = special(graph, GRAPH_KIND);
    int count = 1;
    brisco::PelnaIDFilter filter(GRAPH_FILE, true);
    brisco::NodeIterator walk(searchFirstFile(graph), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        if (!other || special(other, GRAPH_KIND) != kind || special(other, GRAPH_REPEAT) == "無し")
            continue;
        if (other->getID() == graph->getID())
            break;
        ++count;
    }
    return count;
}

std::string NamingRule::graphName(IPelna* graph)
{
    const int kind = getGraphNo(graph);
    if (kind < 0)
        return "";
    int serial = 0;
    if (IsSequence(graph)) {
        serial = getGraphSerialNo(graph);
        if (serial > 99)
            return "";
    }
    return "GR" + twoDigits(kind) + twoDigits(serial) + "." + getExtString(graph);
}

std::string NamingRule::getSketchTopName(IPelna* sketch)
{
    const std::string kind = special(sketch, SKETCH_KIND);
    if (kind.empty())
        return "";
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator master(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), SKETCH_PREFIX_MASTER}), false);
    if (!master.initData())
        return "";
    std::vector<brisco::MasterData> rows;
    master.getData(rows, std::to_string(SKETCH_KIND), "");
    for (const brisco::MasterData& row : rows) {
        if (row.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == kind)
            return row.getParam(brisco::CommonMasterOperator::PRT_CONDITION).toString();
    }
    return "";
}

int NamingRule::getSketchSerialNo(IPelna* sketch)
{
    const std::string kind = special(sketch, SKETCH_KIND);
    if (kind.empty())
        return 0;
    int count = 1;
    brisco::PelnaIDFilter filter(SKETCH_FILE, true);
    brisco::NodeIterator walk(searchFirstFile(sketch), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        if (!other || special(other, SKETCH_KIND) != kind)
            continue;
        if (other->getID() == sketch->getID())
            break;
        ++count;
    }
    return count;
}

std::string NamingRule::getFileName(IPelna* object, std::string name)
{
    if (name.empty() || !object)
        return "";
    const std::string stem = stemOf(name);
    brisco::PelnaIDFilter filter(object->getType().pelnaID, true);
    brisco::NodeIterator walk(searchFirstFile(object), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        if (other && other->getID() != object->getID() && stemOf(special(other, SKETCH_RECORDED_NAME)) == stem)
            return "";
    }
    return name;
}

std::string NamingRule::sketchName(IPelna* sketch)
{
    const std::string top = getSketchTopName(sketch);
    if (top == "SH") {
        const std::string code = special(sketch, SKETCH_TEST_CODE);
        return code.empty() ? "" : getFileName(sketch, "SH" + code + "." + getExtString(sketch));
    }
    if (top.empty())
        return "";
    const int serial = getSketchSerialNo(sketch);
    if (serial >= 100)
        return "";
    return top + twoDigits(serial) + "." + getExtString(sketch);
}

std::string NamingRule::getParentIndexString(BORINGFOLDERTYPE kind, bool last)
{
    const char* digit = kind == RuleSchemaDefsType::BORING          ? "1"
                        : kind == RuleSchemaDefsType::EXISTING_HOLE ? "2"
                        : kind == RuleSchemaDefsType::SITE          ? "3"
                                                                    : nullptr;
    if (!digit)
        return "";
    unsigned count = 1;
    std::string lastName;
    std::string element;
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(hierarchy()->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* folder = node->getReference();
        if (!folder)
            continue;
        if (element.empty())
            element = vanto::DesignCommonFunction::getXMLSpecialElement(folder, FOLDER_KIND);
        if (element.empty() || !folder->hasRole(brisco::ROLE_XMLDATA))
            continue;
        if (dynamic_cast<brisco::PelnaXmlData&>(folder->getRole(brisco::ROLE_XMLDATA)).getData(element) != digit)
            continue;
        lastName = folder->getName();
        ++count;
    }
    // A new folder follows the number of the last one of its kind.
    if (lastName.size() > 6)
        count = static_cast<unsigned>(std::atoi(lastName.substr(3, 4).c_str())) + 1;
    if (last)
        --count;
    char text[16];
    std::snprintf(text, sizeof text, "%04u", count);
    return text;
}

std::string NamingRule::getFolderName(BORINGFOLDERTYPE kind, IPelna* boring)
{
    if (kind == RuleSchemaDefsType::BORING && !boring) {
        const std::string number = getParentIndexString(kind, false);
        return number.empty() ? "" : "BRG" + number;
    }
    return rules_soiltest_100::NamingRule::getFolderName(kind, boring);
}

}  // namespace rules_soiltest_120
