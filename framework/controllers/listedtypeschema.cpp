#include "framework/controllers/listedtypeschema.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "framework/commands/filelistsubject.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"

namespace veltro {

using namespace brisco;

bool listedElementWithSpecial(Observer* view, unsigned productId, unsigned code, std::string& name, MasterData* entry)
{
    auto* subject = view ? dynamic_cast<FileListSubject*>(view->getSubject()) : nullptr;
    if (!subject)
        return false;
    const unsigned typeId = subject->getPelnaID();
    PelnaTypeMasterOperator types(getManagerAs<CommonMasterManager>()->getMaster({productId, MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    SchemaVersions* master = getManagerAs<SchemaMasterManager>()->getSchema(types.getSchemaType(typeId));
    if (!master)
        return false;
    SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return false;
    const unsigned section = types.getSchemaSectionID(typeId);
    name = schema.getElementName(section, code);
    if (name.empty())
        return false;
    if (entry)
        *entry = schema.getElement(section, code);
    return true;
}

}  // namespace veltro
