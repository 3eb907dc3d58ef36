/*
 * Gathers the items of a project's media label as name and value pairs and passes them to the
 * label holder. A run starts in action(); CreateMediaLabel finds the index object, reads its
 * section's items into a map, adds those of the survey object for two products, and puts a
 * computed media count in place of one marked item. Objects come from a walk of the hierarchy
 * tree, item names from the schema master. The count comes from an image list built with the media
 * size and the folder IDs collected here.
 */
#include "addins/medialabel/medialabelreciver.h"

#include <cstdlib>
#include <vector>

#include "addins/medialabel/pelnalabel.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/waitcursor.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/cp932.h"

namespace Label {

namespace {

constexpr unsigned INDEX_DATA = 1001;
constexpr unsigned SURVEY_DATA = 6001;
constexpr unsigned USER_FOLDER = 999000;
constexpr unsigned TYPE_MASTER = 5;
constexpr unsigned ENVIRONMENT_MASTER = 7;
constexpr unsigned SPEC_DEFINITION_MASTER = 81;
constexpr unsigned MEDIA_COUNT_SPECIAL = 9;
constexpr std::int64_t DEFAULT_MEDIA_MB = 640;
constexpr const char* NO_INDEX_DATA =
    "このプロジェクトには業務管理ファイル（INDEX_D.XML）がありません。\n"
    "ラベルに載せる業務名称、発注者、受注者は業務管理ファイルの項目のため、ラベルを作成できません。";

brisco::IMaster* commonMaster(unsigned productId, unsigned type)
{
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    return masters->getMaster({productId, type});
}

brisco::HierarchyManager& hierarchy(unsigned productId)
{
    brisco::HierarchyManager* tree = brisco::CoreMain::getHierarchyManager(productId);
    // Callers use the reference at once, so a missing tree ends here. The two setTarget methods
    // catch this exception; firstObjectOfType lets it pass to its caller.
    if (!tree)
        throw brisco::PelnaCoreException();
    return *tree;
}

std::string param(const brisco::MasterData& row, const char* name)
{
    return row.getParam(name).toString();
}

// The element definitions of the object's section, from its schema master; false when a
// master can't be read or the section has none.
bool sectionDefinitions(unsigned productId, brisco::IPelna& object, brisco::PelnaXmlData*& data,
                        std::vector<brisco::MasterData>& definitions)
{
    if (!object.hasRole(brisco::ROLE_XMLDATA))
        return false;
    // data is set before the masters are read, so it can be non-null although the function returns
    // false. Callers may use it only after a true result.
    data = dynamic_cast<brisco::PelnaXmlData*>(&object.getRole(brisco::ROLE_XMLDATA));
    if (!data)
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    brisco::PelnaTypeMasterOperator types(commonMaster(productId, TYPE_MASTER), false);
    if (!types.initData())
        return false;
    // The type master links the object's type to a section of its schema, which is why both
    // masters must load.
    const unsigned section = types.getSchemaSectionID(object.getType().pelnaID);
    return schema.getSection(section, definitions) > 0;
}

}  // namespace

bool medialabelReciver::action()
{
    const veltro::WaitCursor wait;
    CreateMediaLabel();
    // The result of the label run is dropped here: the base class decides what the command
    // returns, whether or not a label was shown.
    return Reciver::action();
}

bool medialabelReciver::CreateMediaLabel()
{
    CPelnaLabel label(getProductID());
    brisco::IPelna* index = getIndexDObj();
    if (!index) {
        // The label's work name, orderer and contractor are items of the index data alone: a
        // survey management file holds none of them.
        AfxMessageBox(NO_INDEX_DATA, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    StatementMap map;
    if (!initStatementInfoMap(index, map))
        return false;
    // For these products the survey object fills the same map after the index object, so its value
    // wins where both have an item of one name. A project without survey data goes on; survey data
    // with unreadable definitions ends the run.
    if (getProductID() == 1009 || getProductID() == 1012) {
        if (brisco::IPelna* survey = getSurveyObj(); survey && !initStatementInfoMap(survey, map))
            return false;
    }
    const std::string countElement = getMaxMediaCountElement(index);
    for (const auto& [key, value] : map) {
        // The names must have the same byte length and may differ in case. The count needs a whole
        // image list, so it is worked out only when the map holds the marked item, and it replaces
        // the value stored in the project.
        if (!countElement.empty() && key.size() == countElement.size() && cp932::equalsNoCase(key, countElement))
            label.SetData(key.c_str(), std::to_string(getMaxMediaCount()).c_str());
        else
            label.SetData(key.c_str(), value.c_str());
    }
    label.Show("Pelna");
    // True means the dialog was run; Show does not report a cancel.
    return true;
}

// Skips nodes that carry no object, so the result is the first node of this type that has one.
// Null means an empty tree or no such object.
brisco::IPelna* medialabelReciver::firstObjectOfType(unsigned pelnaId)
{
    brisco::TreeNode* root = hierarchy(getProductID()).getRoot();
    if (!root)
        return nullptr;
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(root, true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (brisco::IPelna* object = node->getReference())
            return object;
    return nullptr;
}

brisco::IPelna* medialabelReciver::getIndexDObj()
{
    return firstObjectOfType(INDEX_DATA);
}

brisco::IPelna* medialabelReciver::getSurveyObj()
{
    return firstObjectOfType(SURVEY_DATA);
}

// Adds to the map without clearing it, so CreateMediaLabel can call it for two objects in turn. On
// false the map has not been touched.
bool medialabelReciver::initStatementInfoMap(brisco::IPelna* object, StatementMap& map)
{
    brisco::PelnaXmlData* data = nullptr;
    std::vector<brisco::MasterData> definitions;
    if (!object || !sectionDefinitions(getProductID(), *object, data, definitions))
        return false;
    for (const brisco::MasterData& definition : definitions) {
        const unsigned section = static_cast<unsigned>(std::atoi(param(definition, "セクション").c_str()));
        const int dataType = std::atoi(param(definition, "データ型").c_str());
        // atoi gives 0 for empty or non-numeric text, so an item with no data type stays off the
        // label, as does one from a section the data does not match.
        if (data->isMatchSection(section) && dataType != 0) {
            const std::string name = param(definition, "項目名");
            map[name] = data->getData(name);
        }
    }
    return true;
}

std::string medialabelReciver::getMaxMediaCountElement(brisco::IPelna* object)
{
    // A failure here gives an empty name, which CreateMediaLabel takes as no count item; the label
    // then shows the stored value.
    try {
        brisco::PelnaXmlData* data = nullptr;
        std::vector<brisco::MasterData> definitions;
        if (!object || !sectionDefinitions(getProductID(), *object, data, definitions))
            return {};
        for (const brisco::MasterData& definition : definitions)
            if (std::atoi(param(definition, "スペシャル").c_str()) == static_cast<int>(MEDIA_COUNT_SPECIAL))
                return param(definition, "項目名");
    } catch (...) {
        return {};
    }
    return {};
}

std::int64_t medialabelReciver::getMediaSize()
{
    brisco::CommonMasterOperator environment(commonMaster(getProductID(), ENVIRONMENT_MASTER), false);
    if (!environment.initData())
        return DEFAULT_MEDIA_MB;
    // The sizes are the rows whose target is "メディアサイズ" (an empty target finds none, and every
    // label would count media of 640 MB whatever the user set).
    std::vector<brisco::MasterData> sizes;
    environment.getData(sizes, "メディアサイズ", "");
    // The first row with the condition "default" gives the size in megabytes; without one the 640
    // stands.
    for (const brisco::MasterData& row : sizes)
        if (param(row, brisco::CommonMasterOperator::PRT_CONDITION) == "default")
            return std::atoll(param(row, brisco::CommonMasterOperator::PRT_DATA).c_str());
    return DEFAULT_MEDIA_MB;
}

bool medialabelReciver::setTargetFolder(brisco::IMAGE_INFO& info)
{
    try {
        // Called for its exception alone: with no tree the method leaves before any master is
        // read.
        hierarchy(getProductID());
        brisco::PelnaTypeMasterOperator types(commonMaster(getProductID(), TYPE_MASTER), false);
        brisco::SpecDefMasterOperator specs(commonMaster(getProductID(), SPEC_DEFINITION_MASTER), false);
        if (!types.initData() || !specs.initData())
            return false;
        // Rows are numbered from 1, so the last one is getCount() itself.
        for (unsigned row = 1; row <= specs.getCount(); ++row) {
            const unsigned id = static_cast<unsigned>(std::atoi(param(specs.indexOf(row), "pelnaID").c_str()));
            // Leaves out 0, which is also what atoi makes of an empty ID.
            if (id != 0)
                info.specIDs.push_back(id);
        }
    } catch (...) {
        return false;
    }
    return false;
}

bool medialabelReciver::setTargetUserFolder(brisco::IMAGE_INFO& info)
{
    try {
        brisco::TreeNode* root = hierarchy(getProductID()).getRoot();
        if (!root)
            return false;
        brisco::PelnaIDFilter filter(USER_FOLDER, true);
        brisco::NodeIterator walk(root, true, &filter);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
            if (brisco::IPelna* object = node->getReference())
                info.userFolderIDs.push_back(object->getID());
    } catch (...) {
        return false;
    }
    return false;
}

unsigned medialabelReciver::getMaxMediaCount()
{
    try {
        brisco::IMAGE_INFO info;
        // Megabytes become bytes in 64-bit arithmetic: 640 * 1048576 = 671088640.
        info.mediaSize = getMediaSize() * 1048576;
        info.charCode = 0;
        // The ID lists in info have to be filled before creatImageList gets it.
        setTargetFolder(info);
        setTargetUserFolder(info);
        brisco::ImageOperator image(getProductID());
        brisco::ImageList list;
        if (!image.creatImageList(&info, list))
            return 0;
        unsigned media = 0;
        // An entry with no object and type 0 counts as one medium. A list of (null, 0), (object,
        // 1), (null, 0) gives 2.
        for (const auto& [object, type] : list)
            if (!object && type == 0)
                ++media;
        return media;
    } catch (...) {
        // A failed count reads as 0, so the label still opens and shows 0.
        return 0;
    }
}

}  // namespace Label
