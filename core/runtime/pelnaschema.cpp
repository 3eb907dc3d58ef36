/*
 * Binds an object to a schema type and looks the master up at each request through the manager of
 * the object's product.
 */
#include "core/runtime/pelnaschema.h"

#include "core/masters/schemamastermanager.h"
#include "core/runtime/managerfetch.h"

namespace brisco {

PelnaSchema::PelnaSchema(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaSchema::PelnaSchema(PELNA_TYPE type) : IPelnaCoreRole(type) {}
PelnaSchema::~PelnaSchema() = default;

SchemaVersions* PelnaSchema::getSchemaMaster()
{
    auto* schemas = fetchManager<SchemaMasterManager>(getType().productID, SchemaMasterManager::MANAGER_ID);
    SchemaVersions* versions = schemas->getSchema(m_schemaType);
    // A type without a master throws, so callers need no null test; PelnaXmlData::getSchemaMaster
    // hands the null on instead.
    if (!versions)
        throw PelnaCoreException();
    return versions;
}

unsigned PelnaSchema::getSchemaType() const
{
    return m_schemaType;
}

bool PelnaSchema::setSchemaType(unsigned schemaType)
{
    m_schemaType = schemaType;
    return true;
}

} // namespace brisco
