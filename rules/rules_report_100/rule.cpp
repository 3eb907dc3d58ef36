/*
 * Holds the module's single rule object and builds the operators that work for it. The create
 * methods pass the rule itself to each new operator, so the rule has to outlive them. They
 * allocate without throwing, so a null result can mean that memory ran out. Two of them return
 * null on purpose, because this guideline has nothing to offer there. A caller therefore has to
 * test what it gets before using it.
 */
#include "rules/rules_report_100/rule.h"

#include <new>

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "platform/win/module.h"
#include "rules/rules_report_100/assistfilecreater.h"
#include "rules/rules_report_100/assistfilereader.h"
#include "rules/rules_report_100/datachecker.h"
#include "rules/rules_report_100/imagecreater.h"
#include "rules/rules_report_100/imagereader.h"
#include "rules/rules_report_100/namingrule.h"
#include "rules/rules_report_100/relate.h"
#include "rules/rules_report_100/sequenceoperator.h"
#include "rules/skeleton/ruleentry.h"

namespace rules_report_100 {

Rule* Rule::m_pInstance = nullptr;

Rule::Rule() = default;
Rule::Rule(const Rule& other) = default;
Rule& Rule::operator=(const Rule& other) = default;
Rule::~Rule() = default;

Rule* Rule::getInstance()
{
    // The first call creates the object and later calls return the same one; nothing here deletes
    // it.
    if (!m_pInstance)
        m_pInstance = new Rule();
    return m_pInstance;
}

HINSTANCE Rule::getModuleHandle()
{
    return PELNA_THIS_MODULE();
}

brisco::INamingRule* Rule::createNamingRule()
{
    return new (std::nothrow) NamingRule(this);
}

brisco::IRelate* Rule::createRelater(brisco::IPelna* object)
{
    // The only operator that is also bound to one object, so a relater is made per object and not
    // per rule.
    return new (std::nothrow) Relate(this, object);
}

brisco::IImageCreater* Rule::createImageCreater()
{
    return new (std::nothrow) ImageCreater(this);
}

brisco::IImageReader* Rule::createImageReader()
{
    return new (std::nothrow) ImageReader(this);
}

brisco::IDataChecker* Rule::createDataChecker()
{
    return new (std::nothrow) DataChecker(this);
}

brisco::IAssistFileCreater* Rule::createAssistFileCreater()
{
    return new (std::nothrow) AssistFileCreater(this);
}

brisco::IAssistFileReader* Rule::createAssistFileReader()
{
    return new (std::nothrow) AssistFileReader(this);
}

// Report elements have no choice lists.
brisco::IComboSelectDataCreater* Rule::createComboSelectDataCreater()
{
    return nullptr;
}

brisco::IPelnaSequenceOperator* Rule::createPelnaSequenceOperator()
{
    return new (std::nothrow) SequenceOperator(this);
}

brisco::IFileRegister* Rule::createFileRegister()
{
    // The core's class is created directly, since registration needs no report subclass; the
    // remover and the mover below follow the same pattern.
    return new (std::nothrow) brisco::IFileRegister(this);
}

brisco::IFileRemover* Rule::createFileRemover()
{
    return new (std::nothrow) brisco::IFileRemover(this);
}

brisco::IFileMover* Rule::createFileMover()
{
    return new (std::nothrow) brisco::IFileMover(this);
}

// Every edit of a report record is accepted in this guideline version.
brisco::IDataEditValidatation* Rule::createDataEditValidation()
{
    return nullptr;
}

}  // namespace rules_report_100

PELNA_RULE_MODULE(rules_report_100::Rule)
