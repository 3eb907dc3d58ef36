#include "framework/commands/relatethumbnailsubject.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::PREVIEW;
}

SubjectFilter* RelateThumbNailSubject::createFilter()
{
    return new RelateThumbNailSubjectFilter(this);
}

bool RelateThumbNailSubjectFilter::get(CommandParameter* bag)
{
    if (!bag || bag->getType().commandId != PREVIEW)
        return false;
    auto* objects = getManagerAs<brisco::ObjectManager>();
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    brisco::IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    auto* subject = dynamic_cast<RelateThumbNailSubject*>(getSubject());
    // Each split lists the files of its own file, once per preview of it:
    // another file's preview must not add its files to this one.
    if (!object || !subject || subject->getIPelna() != object)
        return false;
    if (!object->hasRole(brisco::ROLE_RELATE))
        return true;
    std::vector<unsigned>& files = subject->getFileList();
    files.clear();
    for (brisco::IPelna* related : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
        files.push_back(related->getID());
    return true;
}

}  // namespace veltro
