/*
 * Makes the operators of the index guideline for the core. One rule object lives per loaded
 * library, and a create call returns a new operator that is given this rule, so it can lead back
 * to it. The rule keeps no pointer to what it hands out; the caller has to delete it. Where the
 * guideline has no operator of a kind, the method returns null, so callers must test the result.
 */
#include "rules/rules_index_100/rule.h"

#include <new>

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "platform/win/module.h"
#include "rules/rules_index_100/assistfilecreater.h"
#include "rules/rules_index_100/assistfilereader.h"
#include "rules/rules_index_100/comboselectdatacreater.h"
#include "rules/rules_index_100/datachecker.h"
#include "rules/rules_index_100/imagecreater.h"
#include "rules/rules_index_100/imagereadchecker.h"
#include "rules/rules_index_100/imagereader.h"
#include "rules/rules_index_100/namingrule.h"
#include "rules/rules_index_100/sequenceoperator.h"
#include "rules/skeleton/ruleentry.h"

namespace rules_index_100 {

Rule* Rule::m_pInstance = nullptr;

Rule::Rule() = default;
Rule::~Rule() = default;

Rule* Rule::getInstance()
{
    // Built on the first request; later calls return the same object.
    if (!m_pInstance)
        m_pInstance = new Rule();
    return m_pInstance;
}

HINSTANCE Rule::getModuleHandle()
{
    // Evaluated in this module's own code, so the handle is that of this library and not of the
    // program that loaded it.
    return PELNA_THIS_MODULE();
}

brisco::INamingRule* Rule::createNamingRule()
{
    // With nothrow a failed allocation gives null instead of std::bad_alloc, the same answer as
    // for an operator that does not exist.
    return new (std::nothrow) NamingRule(this);
}

brisco::IRelate* Rule::createRelater(brisco::IPelna*)
{
    return nullptr;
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

brisco::IComboSelectDataCreater* Rule::createComboSelectDataCreater()
{
    return new (std::nothrow) ComboSelectDataCreater(this);
}

brisco::IPelnaSequenceOperator* Rule::createPelnaSequenceOperator()
{
    return new (std::nothrow) SequenceOperator(this);
}

brisco::IFileRegister* Rule::createFileRegister()
{
    // The core's own class is used directly, as for the remover and the mover: the index adds no
    // behaviour to file handling.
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

brisco::IDataEditValidatation* Rule::createDataEditValidation()
{
    return nullptr;
}

brisco::IImageReadChecker* Rule::createImageReadChecker()
{
    return new (std::nothrow) ImageReadChecker(this);
}

}  // namespace rules_index_100

// Stands outside the namespace and names the class whose single instance the library's getRules
// hands out.
PELNA_RULE_MODULE(rules_index_100::Rule)
