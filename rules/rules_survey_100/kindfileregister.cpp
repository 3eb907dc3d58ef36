#include "rules/rules_survey_100/kindfileregister.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;

KindFileRegister::KindFileRegister(brisco::IRule* rule) : SurveyFileRegister(rule) {}

KindFileRegister::~KindFileRegister() = default;

bool KindFileRegister::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool KindFileRegister::afterAction(IPelna* object, veltro::CommandParameter* parameter)
{
    m_parameter = parameter;
    const unsigned type = object->getType().pelnaID;
    switch (registeredAs(type)) {
    case Registered::SubdivisionEntry:
        if (object->hasRole(brisco::ROLE_VIRTUALFILE))
            actionVirtualFileRegister(object);
        break;
    case Registered::SubFolder:
        if (object->hasRole(brisco::ROLE_REGULATIONFOLDER))
            actionRelateRegulationFolderRegister(object);
        break;
    case Registered::ResultEntry:
        if (object->hasRole(brisco::ROLE_VIRTUALFILE))
            actionVirtualFileKanriRegister(object);
        break;
    case Registered::ResultFile:
        if (object->hasRole(brisco::ROLE_REALFILE))
            actionFileRegister(object);
        break;
    case Registered::Other: break;
    }
    return afterFollowUp(type);
}

bool KindFileRegister::afterFollowUp(unsigned)
{
    return true;
}

bool KindFileRegister::actionFileRegister(IPelna* file)
{
    brisco::TreeNode* main = file->getTreeMainRef();
    if (!main)
        return true;
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(file, RESULT_FILE_NAME);
    for (brisco::TreeNode* node = main->getNextSibling(); node; node = node->getNextSibling()) {
        if (IPelna* next = node->getReference())
            xmlDataUpdate(next, element, next->getImageName());
    }
    return true;
}

}  // namespace rules_survey_100
