#include "core/rules/idatachecker.h"

#include <memory>
#include <string>
#include <utility>

#include "core/masters/pelnatyperows.h"
#include "core/masters/revisioncache.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/files.h"

namespace brisco {

namespace {

// The schema of an object type and its section id, through the object-type master's records as
// they are kept for its revision (every check of an element asks again); null when a master has no
// data or does not know the type.
SchemaVersions* schemaOfType(unsigned typeId, unsigned& section)
{
    IMaster* master = checker::activeCommonMaster(MT_PELNATYPE);
    if (!master)
        return nullptr;
    const std::shared_ptr<const PelnaTypeRows> types = PelnaTypeRows::of(master);
    const PelnaTypeRows::Row* row = types ? types->find(typeId) : nullptr;
    if (!row)
        return nullptr;
    section = row->sectionId;
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    SchemaVersions* schema = schemas->getSchema(row->schemaId);
    return schema && schema->isLoad() ? schema : nullptr;
}

} // namespace

IDataChecker::IDataChecker(IRule* rule) : IRuleOperator(rule) {}

IDataChecker::~IDataChecker()
{
    for (auto& entry : m_sections)
        delete entry.second;
}

std::vector<CheckResult>& IDataChecker::getCheckResults() { return m_results; }

IPelna* IDataChecker::getCurrentObject() { return m_currentObject; }

PelnaXmlData* IDataChecker::getXmlDataRole() { return checker::xmlDataOf(m_currentObject); }

void IDataChecker::addResult(const std::string& kind, const std::string& message, const std::string& item,
                             const std::string& mark, unsigned repeatIndex, unsigned parentIndex)
{
    CheckResult result;
    result.kind = kind;
    result.message = message;
    result.item = item;
    result.mark = mark;
    result.repeatIndex = repeatIndex;
    result.parentIndex = parentIndex;
    m_results.push_back(result);
}

std::vector<MasterData>* IDataChecker::getSectionInfo(unsigned typeId)
{
    auto cached = m_sections.find(typeId);
    if (cached != m_sections.end())
        return cached->second;
    unsigned section = 0;
    auto schema = checker::openSchema(schemaOfType(typeId, section));
    if (!schema)
        return nullptr;
    auto rows = std::make_unique<std::vector<MasterData>>();
    schema->getSection(section, *rows);
    if (rows->empty())
        return nullptr;
    return m_sections[typeId] = rows.release();
}

MasterData IDataChecker::getSectionInfo(unsigned typeId, std::string element)
{
    unsigned section = 0;
    SchemaVersions* versions = schemaOfType(typeId, section);
    // A checker is made for every check of an edited element, and each asks for the element's
    // row: the rows are kept for the revision of the schema's current version.
    using Key = std::pair<const void*, std::string>;
    thread_local RevisionCache<Key, MasterData> kept;
    const unsigned long long revision = versions ? versions->getRevision() : 0;
    const Key key(versions, element);
    if (const MasterData* known = kept.find(revision, key))
        return *known;
    auto schema = checker::openSchema(versions);
    MasterData row = schema ? schema->getElement(element) : MasterData();
    if (schema)
        kept.keep(revision, key, row);
    return row;
}

std::string IDataChecker::getXmlData(std::string element)
{
    PelnaXmlData* data = getXmlDataRole();
    return data ? data->getData(element) : std::string();
}

std::string IDataChecker::getParentName(const std::string& element)
{
    PelnaXmlData* data = getXmlDataRole();
    if (!data || element.empty())
        return std::string();
    auto schema = checker::openSchema(data->getSchemaMaster());
    if (!schema)
        return std::string();
    MasterData row = schema->getElement(element);
    return row.isNull() ? std::string() : row.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
}

bool IDataChecker::findFile(std::string path)
{
    if (path.empty())
        return false;
    // A file search: '*' and '?' are the only wild cards, so "a[1].txt" is a name.
    WIN32_FIND_DATA data{};
    const HANDLE search = FindFirstFile(path.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

bool IDataChecker::isShowElement(SchemaDefsType::DATATYPE type) { return type != SchemaDefsType::DATATYPE_NONE; }

bool IDataChecker::isRepeatData(unsigned code) { return code == 2 || code == 3; }

bool IDataChecker::isResultFalse() { return !m_results.empty(); }

bool IDataChecker::checkDTDVersion(IPelna*) { return true; }

} // namespace brisco
