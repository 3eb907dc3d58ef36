#include "core/runtime/iautoinfodecorator.h"

#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

IAutoInfoDecorator::IAutoInfoDecorator() = default;

IAutoInfoDecorator::IAutoInfoDecorator(IAutoInfoDecorator* inner) : m_inner(inner) {}

IAutoInfoDecorator::~IAutoInfoDecorator()
{
    delete m_inner;
    delete m_schema;
}

bool IAutoInfoDecorator::operation(IPelna* object)
{
    if (m_inner)
        m_inner->operation(object);
    return decorate(object);
}

PelnaXmlData* IAutoInfoDecorator::getPelnaXmlData()
{
    if (m_data)
        return m_data;
    return m_inner ? m_inner->getPelnaXmlData() : nullptr;
}

void IAutoInfoDecorator::setPelnaXmlData(PelnaXmlData* data) { m_data = data; }

SchemaMasterOperator* IAutoInfoDecorator::getSchemaMasterOperator()
{
    if (m_schema)
        return m_schema;
    return m_inner ? m_inner->getSchemaMasterOperator() : nullptr;
}

void IAutoInfoDecorator::setSchemaMasterOperator(SchemaMasterOperator* schema)
{
    if (m_schema != schema)
        delete m_schema;
    m_schema = schema;
}

bool IAutoInfoDecorator::prepare(IPelna* object, PelnaXmlData*& data, SchemaMasterOperator*& schema)
{
    if (!object)
        return false;
    data = getPelnaXmlData();
    if (!data) {
        if (!object->hasRole(ROLE_XMLDATA))
            return false;
        data = dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
        if (!data)
            return false;
        setPelnaXmlData(data);
    }
    schema = getSchemaMasterOperator();
    if (!schema) {
        SchemaVersions* versions = data->getSchemaMaster();
        // Read the current version itself: an operator on the version set adds its records again.
        if (!versions || !versions->isLoad() || !versions->getCurVersion())
            return false;
        auto made = std::make_unique<SchemaMasterOperator>(versions->getCurVersion(), false);
        if (!made->initData())
            return false;
        schema = made.release();
        setSchemaMasterOperator(schema);
    }
    return true;
}

std::string IAutoInfoDecorator::elementOf(PelnaXmlData& data, SchemaMasterOperator& schema, unsigned code)
{
    return schema.getElementName(data.getSectionType(), code);
}

} // namespace brisco
