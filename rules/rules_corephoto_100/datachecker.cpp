/*
 * Serves the depth checks of the photo checker template, which end without a finding when null
 * comes back.
 */
#include "rules/rules_corephoto_100/datachecker.h"

#include "core/masters/schemaversions.h"

namespace rules_corephoto_100 {

brisco::PelnaXmlData* depthRecord(brisco::IPelna* photo)
{
    if (!photo || !photo->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    // The reference cast throws std::bad_cast on another class instead of giving null.
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(photo->getRole(brisco::ROLE_XMLDATA));
    if (!record.getSchemaMaster())
        return nullptr;
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    return schema.initData() ? &record : nullptr;
}

DataChecker::DataChecker(brisco::IRule* rule) : PhotoDataChecker(rule) {}

DataChecker::~DataChecker() = default;

}  // namespace rules_corephoto_100
