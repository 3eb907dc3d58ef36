#pragma once
// Role 0x8: an object bound to a schema type.

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

class SchemaVersions;

class PelnaSchema : public IPelnaCoreRole {
public:
    PelnaSchema(PELNA_TYPE type, IPelna* core);
    explicit PelnaSchema(PELNA_TYPE type);
    ~PelnaSchema() override;

    virtual SchemaVersions* getSchemaMaster();
    virtual unsigned getSchemaType() const;
    virtual bool setSchemaType(unsigned schemaType);

private:
    unsigned m_schemaType = 0;
};

} // namespace brisco
