/*
 * Finds the schema entries that ask for product information, reads the matching values from the
 * product's registry key and puts them into the elements of a management file. The first setData
 * turns an object type and schema type into a list of entries and hands it to the second, which
 * does the filling. fills decides which entries count, and the protected virtual methods supply
 * the key, the values and the write, so a subclass can replace one of them alone.
 */
#include "core/rules/createmakerinfo.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/productregistry.h"
#include "core/runtime/cregistrykey.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/managerfetch.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace brisco {

namespace {

constexpr unsigned KIND_APPNAME = 2;
constexpr unsigned KIND_MAKERNAME = 5;
constexpr unsigned KIND_MAKERADDR = 6;
constexpr unsigned KIND_MAKERTAG = 7;
constexpr unsigned KIND_VERSION = 19;
constexpr unsigned KIND_APPNAME_VERSION = 25;

// Null means that no single registry value answers the kind. KIND_APPNAME_VERSION is among those,
// as its text is built from two values.
const char* valueNameOf(unsigned kind)
{
    switch (kind) {
    case KIND_APPNAME:
        return "AppName";
    case KIND_MAKERNAME:
        return "MakerName";
    case KIND_MAKERADDR:
        return "MakerAddr";
    case KIND_MAKERTAG:
        return "MakerTAG";
    case KIND_VERSION:
        return "Version";
    default:
        return nullptr;
    }
}

}  // namespace

CreateMakerInfo::~CreateMakerInfo() = default;

bool CreateMakerInfo::setData(XcsXmlDOMDocument* document, unsigned typeId, unsigned schemaType)
{
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    SchemaVersions* schema = schemas->getSchema(schemaType);
    if (schema == nullptr)
        return false;
    // The schema is loaded on first need; one already loaded is used as it is.
    if (!schema->isLoad() && !schema->load(schema->getPath()))
        return false;
    SchemaMasterOperator schemaOperator(schema, false);
    if (!schemaOperator.initData())
        return false;

    auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    std::vector<MasterData> entries;
    // An object type whose section has no entries counts as failure, and the document stays
    // untouched.
    if (schemaOperator.getSection(types.getSchemaSectionID(typeId), entries) == 0)
        return false;
    return setData(document, entries);
}

bool CreateMakerInfo::setData(XcsXmlDOMDocument* document, std::vector<MasterData> entries)
{
    for (const MasterData& entry : entries) {
        if (!fills(entry))
            continue;
        const char* valueName = valueNameOf(entry.getParam(SchemaMasterOperator::SCM_SPECIAL).toUInt());
        const std::string element = entry.getParam(SchemaMasterOperator::SCM_NAME).toString();
        const std::string key = getRegistPath();
        // The key is asked for once an entry needs it, so a list with nothing to fill succeeds
        // even without a key.
        if (key.empty())
            return false;
        if (valueName != nullptr) {
            const std::string value = getInfoData(key, valueName);
            // A value that is empty leaves the element as the document has it. The result of the
            // write is not passed on, so an element the document lacks does not stop the rest.
            if (!value.empty())
                setDOMDocData(document, element, value);
            continue;
        }
        std::string text;
        // After fills, a null value name leaves just the combined kind. "Abc" and "1.2" become
        // "Abc Ver1.2". This entry ends the walk: entries after it are not visited.
        formatString(text, "%s Ver%s", getInfoData(key, "AppName").c_str(), getInfoData(key, "Version").c_str());
        setDOMDocData(document, element, text);
        return true;
    }
    return true;
}

bool CreateMakerInfo::fills(const MasterData& entry)
{
    const unsigned kind = entry.getParam(SchemaMasterOperator::SCM_SPECIAL).toUInt();
    // The combined kind has no value name and must be let through by its number.
    if (valueNameOf(kind) == nullptr && kind != KIND_APPNAME_VERSION)
        return false;
    // An entry with attribute 1 is passed over whatever its kind.
    return entry.getParam(SchemaMasterOperator::SCM_ATTRIBUTE).toUInt() != 1;
}

std::string CreateMakerInfo::getRegistPath()
{
    return productRegistryKey();
}

std::string CreateMakerInfo::getInfoData(const std::string& keyPath, const std::string& name)
{
    return readRegistryText(keyPath, name);
}

bool CreateMakerInfo::setDOMDocData(XcsXmlDOMDocument* document, const std::string& element,
                                    const std::string& value)
{
    try {
        XcsXmlDocument doc = document->getDocument();
        // Works on the first element of that name; further ones stay as they are.
        XcsXmlNodeList found = doc.getElementsByTagName(element);
        if (found.getLength() == 0)
            return false;
        XcsXmlNode node = found.item(0);
        XcsXmlNode child = node.getFirstChild();
        // An element without content gets a new text node, while one with content has its first
        // child's value replaced, so no second text is added beside the first.
        if (child.isNull())
            node.appendChild(doc.createTextNode(value));
        else
            child.setValue(value);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace brisco
