/*
 * Holds what one preview window shows and decides which commands concern it. The subject starts
 * out unbound: FilePreViewReciver's action does not set its object, the first preview command to
 * reach the filter does. From then on the filter lets through the XML commands aimed at that same
 * object, compared by id.
 */
#include "framework/commands/filepreviewsubject.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::PREVIEW;
using frameworkids::REFRESH;
using frameworkids::XML_SAVE;
using frameworkids::XML_RELOAD;
using frameworkids::XML_PLAIN;
using frameworkids::XML_STYLE_SHEET;

}  // namespace

FilePreViewSubject::FilePreViewSubject(unsigned productId) : Subject(productId) {}

SubjectFilter* FilePreViewSubject::createFilter()
{
    return new FilePreViewSubjectFilter(this);
}

bool FilePreViewSubject::setSchemaMaster(brisco::SchemaVersions* schema)
{
    // Only the pointer is kept, so the schema must outlive its use here.
    m_schema = schema;
    return true;
}

brisco::SchemaVersions* FilePreViewSubject::getSchemaMaster()
{
    return m_schema;
}

bool FilePreViewSubject::setIPelna(brisco::IPelna* object)
{
    m_object = object;
    return true;
}

brisco::IPelna* FilePreViewSubject::getIPelna()
{
    return m_object;
}

bool FilePreViewSubjectFilter::get(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    // Accepted without a target, even while no object is bound.
    case REFRESH:
        return true;
    case PREVIEW:
    case XML_SAVE:
    case XML_RELOAD:
    case XML_PLAIN:
    case XML_STYLE_SHEET:
        return isInclude(bag);
    default:
        return false;
    }
}

bool FilePreViewSubjectFilter::isInclude(CommandParameter* bag)
{
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    brisco::IPelna* object = target ? getManagerAs<brisco::ObjectManager>()->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    auto* subject = static_cast<FilePreViewSubject*>(getSubject());
    // This test also changes the subject: a preview command binds it, once. With object 12 bound,
    // a further preview of 12 or 15 is refused, while XML_SAVE passes for 12 and not for 15.
    if (bag->getType().commandId == PREVIEW) {
        if (subject->getIPelna())
            return false;
        return subject->setIPelna(object);
    }
    return subject->getIPelna() && subject->getIPelna()->getID() == object->getID();
}

}  // namespace veltro
