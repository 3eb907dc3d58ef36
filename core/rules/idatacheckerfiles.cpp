// The checks of files, names, serial numbers and relations of IDataChecker.

#include <list>
#include <string>
#include <utility>

#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/revisioncache.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/rules/checklocationdata.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/files.h"

namespace brisco {

namespace {

using S = SchemaMasterOperator;

using checker::ERROR_MARK;
const char* const WARNING_MARK = "△";

bool specialIs(const MasterData& row, unsigned code)
{
    return checker::column(row, S::SCM_SPECIAL) == static_cast<int>(code);
}

std::string pathOf(IPelna* object)
{
    // An empty path stands for a null object or one without the real-file role. Callers answer
    // false to it without adding a result.
    if (!object || !object->hasRole(ROLE_REALFILE))
        return std::string();
    // The cast to a reference throws if the role object is of another class, so the hasRole test
    // above has to stay in front of it.
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

bool checkedFileExists(const std::string& path)
{
    // A folder at this path also counts as existing, since it has attributes too.
    return GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

// False has two meanings: with an empty path there was nothing to check and no result is added,
// while a missing file adds one.
bool IDataChecker::checkFileExist(IPelna* object)
{
    const std::string path = pathOf(object);
    if (path.empty())
        return false;
    // Objects with the media role are judged by their media number alone; the disk is not asked
    // for them. Their path must still be non-empty to get this far.
    if (object->hasRole(ROLE_MEDIA)) {
        if (dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum() != 0)
            return true;
        addResult("ファイル整合", "ファイルが存在しません。", "", ERROR_MARK);
        return false;
    }
    if (checkedFileExists(path))
        return true;
    addResult("ファイル整合", "登録時のパスにファイルがありません。", "", ERROR_MARK);
    return false;
}

bool IDataChecker::checkLocation(IPelna* object)
{
    CheckLocationData location(checker::xmlDataOf(object));
    std::string message;
    std::string item;
    if (location.check(message, item))
        return true;
    // A failed location check is filed as a warning, while checkDrawingStandard files its failures
    // as errors.
    addResult("場所情報", message, item, WARNING_MARK);
    return false;
}

bool IDataChecker::checkDrawingLocation(IPelna* object, unsigned index)
{
    CheckLocationData location(checker::xmlDataOf(object));
    std::string message;
    std::string item;
    if (location.checkDrawingLocation(message, item, index))
        return true;
    addResult("場所情報", message, item, WARNING_MARK);
    return false;
}

bool IDataChecker::checkDrawingStandard(IPelna* object, unsigned index)
{
    CheckLocationData location(checker::xmlDataOf(object));
    std::string message;
    std::string item;
    if (location.checkDrawingStandard(message, item, index))
        return true;
    addResult("基準点情報", message, item, ERROR_MARK);
    return false;
}

// Scans the type master from index 1 and takes the related type IDs from the first entry with this
// type ID. False means that the master could not be used or has no such entry, and ids is then not
// filled here.
bool IDataChecker::getRelateID(unsigned typeId, std::list<MasterItem>& ids)
{
    IMaster* master = checker::activeCommonMaster(MT_PELNATYPE);
    if (!master)
        return false;
    PelnaTypeMasterOperator types(master, false);
    if (!types.initData())
        return false;
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        MasterData entry = types.indexOf(i);
        if (entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt() == typeId) {
            entry.getParam(PelnaTypeMasterOperator::PRT_RELATEID, ids);
            return true;
        }
    }
    return false;
}

std::string IDataChecker::getTypeName(unsigned typeId)
{
    IMaster* master = checker::activeCommonMaster(MT_PELNATYPE);
    if (!master)
        return std::string();
    PelnaTypeMasterOperator types(master, false);
    if (!types.initData())
        return std::string();
    return types.getName(typeId);
}

bool IDataChecker::checkRelateMain(IPelna* object)
{
    std::list<MasterItem> ids;
    // A type without an entry has no relations to demand, so it passes.
    if (!getRelateID(object->getType().pelnaID, ids))
        return true;
    return checkRelateMain(object, ids);
}

// Goes through the whole list instead of stopping at the first gap, so the user sees each missing
// relation in one run. With IDs 3 and 5 and a relation to 3 alone, one result is added for type 5
// and the answer is false. An empty list passes.
bool IDataChecker::checkRelateMain(IPelna* object, std::list<MasterItem> ids)
{
    // The object must have the relate role, as it is fetched without a test here and in
    // checkRelateSub.
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    bool clean = true;
    for (const MasterItem& id : ids) {
        PelnaRelate::RelateList related;
        if (relate.getRelateByPelnaID(id.toUInt(), related) == 0) {
            // The user is told where the relation is made, as a file that is left out of the
            // image for want of it says nothing there.
            const std::string type = getTypeName(id.toUInt());
            addResult("関連付け",
                      type + "と関連付けされていません。「" + relateOwnerName(object) + "」を選び、編集 > 関連付け で" +
                          type + "を関連付けてください。",
                      "", ERROR_MARK);
            clean = false;
        }
    }
    return clean;
}

std::string IDataChecker::relateOwnerName(IPelna* object)
{
    return object->getName();
}

bool IDataChecker::checkRelateSub(IPelna* object)
{
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    // One relation of whatever type is enough here, unlike in checkRelateMain, which asks for
    // particular types.
    if (relate.getRelateCount() != 0)
        return true;
    addResult("関連付け", "このファイルは関連付けされていません。", "", WARNING_MARK);
    return false;
}

// The first object to bring a key enters it in the map and passes; later ones with that key are
// reported. Of three objects with the same key, the second and third each get a result. The stored
// ID is not compared, so running the same objects again over a map that was not emptied reports
// the first one too.
bool IDataChecker::checkDuplicate(IPelna* object, const std::string& key, KeyMap& map, const char* kind,
                                  const char* message)
{
    if (key.empty())
        return false;
    if (map.emplace(key, object->getID()).second)
        return true;
    addResult(kind, message, "", ERROR_MARK);
    return false;
}

bool IDataChecker::checkOverLapFile(IPelna* object)
{
    const std::string key = pathOf(object);
    if (key.empty())
        return false;
    // The map is picked by the object's type ID, so the type takes part in deciding which objects
    // are compared with each other.
    return checkDuplicate(object, key, getFileMap(object->getType().pelnaID), "重複ファイル",
                          "フォルダ内に同じパスのファイルが含まれています。");
}

bool IDataChecker::checkOverLapFileName(IPelna* object)
{
    const std::string key = getNameData(object);
    if (key.empty())
        return false;
    return checkDuplicate(object, key, getFileNameMap(object->getType().pelnaID), "重複ファイル名",
                          "ファイル名が重複してつけられています。");
}

bool IDataChecker::checkOverLapSerial(IPelna* object)
{
    const std::string key = getSerialNoData(object);
    if (key.empty())
        return false;
    return checkDuplicate(object, key, getSerialMap(object->getType().pelnaID), "重複シリアル番号",
                          "シリアル番号が重複してつけられています。");
}

std::string IDataChecker::getNameData(IPelna* object)
{
    PelnaXmlData* data = checker::xmlDataOf(object);
    std::vector<MasterData>* rows = data ? getSectionInfo(object->getType().pelnaID) : nullptr;
    if (!rows)
        return std::string();
    // The first row with special code 1 decides, even if its value is empty; later rows with that
    // code are not tried.
    for (const MasterData& row : *rows) {
        if (specialIs(row, 1))
            return data->getData(row.getParam(S::SCM_NAME).toString());
    }
    return std::string();
}

std::string IDataChecker::getSerialNoData(IPelna* object)
{
    PelnaXmlData* data = checker::xmlDataOf(object);
    if (!data)
        return std::string();
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    SchemaVersions* version = schemas->getSchema(data->getSchemaType());
    // Asked twice for every record of a check: the element's name is kept for the schema's revision.
    // Whether the schema has such an element, and its name.
    using SerialElement = std::pair<bool, std::string>;
    // One cache per thread, shared by the checkers that run on it, so no lock is needed. It holds
    // element names and not values; the value is read from the object's data on each call.
    thread_local RevisionCache<const void*, SerialElement> serialElements;
    // A version that is missing or not loaded is looked up under revision 0.
    const unsigned long long revision = version && version->isLoad() ? version->getRevision() : 0;
    // A null answer means the schema has not been asked yet. A known entry whose first part is
    // false means it was asked and has no serial element, which gives an empty string without
    // opening the schema.
    if (const SerialElement* known = serialElements.find(revision, version))
        return known->first ? data->getData(known->second) : std::string();
    auto schema = checker::openSchema(version);
    // A schema that fails to open is not entered in the cache, so the next call tries again.
    if (!schema)
        return std::string();
    MasterData row = schema->getSpecialElement(10u);
    const SerialElement found{!row.isNull(), row.isNull() ? std::string() : row.getParam(S::SCM_NAME).toString()};
    // Kept even when no element was found; otherwise such a schema would be opened and searched
    // for every record.
    serialElements.keep(revision, version, found);
    return found.first ? data->getData(found.second) : std::string();
}

std::string IDataChecker::getTargetSpecialValue(unsigned code)
{
    PelnaXmlData* data = getXmlDataRole();
    if (!data)
        return std::string();
    auto schema = checker::openSchema(data->getSchemaMaster());
    if (!schema)
        return std::string();
    unsigned section = 0;
    // The section follows from the type of m_currentObject, which must be set before this is
    // called.
    if (!checker::sectionOfType(m_currentObject->getType().pelnaID, section))
        return std::string();
    const std::string name = schema->getElementName(section, code);
    return name.empty() ? std::string() : data->getData(name);
}

bool IDataChecker::checkImageName(IPelna* object)
{
    PelnaXmlData* data = checker::xmlDataOf(object);
    if (!data)
        return false;
    auto schema = checker::openSchema(data->getSchemaMaster());
    if (!schema)
        return false;
    unsigned section = 0;
    const std::string name =
        checker::sectionOfType(object->getType().pelnaID, section) ? schema->getElementName(section, 1u) : "";
    // A missing name element is treated like an empty one. With a name stored, the naming tags
    // don't matter and are not looked at. The answer of checkNamingTag is dropped because it adds
    // its own result, and true here just says that the check ran.
    if (name.empty() || data->getData(name).empty())
        checkNamingTag(object);
    return true;
}

bool IDataChecker::checkNamingTag(IPelna* object)
{
    PelnaXmlData* data = checker::xmlDataOf(object);
    std::vector<MasterData>* rows = data ? getSectionInfo(object->getType().pelnaID) : nullptr;
    if (!rows)
        return false;
    for (const MasterData& row : *rows) {
        const std::string name = row.getParam(S::SCM_NAME).toString();
        // Stops at the first element with special code 13 that has no value: if A is filled and B
        // and C are empty, B alone is reported.
        if (specialIs(row, 13) && data->getData(name).empty()) {
            addResult("ファイル名", "ファイル名を作成できません。", name, ERROR_MARK);
            return false;
        }
    }
    return true;
}

bool IDataChecker::checkSerialHeadZero(IPelna* object)
{
    const std::string serial = object ? getSerialNoData(object) : std::string();
    if (serial.empty())
        return false;
    // Looks at the first character, so "0123" and a plain "0" are reported while "123" passes. An
    // empty serial number has already left above without a result.
    if (serial[0] != '0')
        return true;
    addResult("データ内容", "先頭文字に0を付けてはいけません。", "シリアル番号", ERROR_MARK);
    return false;
}

} // namespace brisco
