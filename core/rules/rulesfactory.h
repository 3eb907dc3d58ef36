#pragma once
// Manager 8: hands out the operators of a guideline's rule module by the
// object-type id of its guideline folder. A null answer means the guideline
// has no such operator.

#include "core/rules/irule.h"
#include "core/runtime/pelnamanager.h"

namespace brisco {

class RulesFactory : public PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 8;

    explicit RulesFactory(MANAGER_TYPE type);
    ~RulesFactory() override;

    virtual INamingRule* createNamingRule(unsigned specType);
    virtual IRelate* createRelater(unsigned specType, IPelna* object);
    virtual IImageCreater* createImageCreater(unsigned specType);
    virtual IImageReader* createImageReader(unsigned specType);
    virtual IDataChecker* createDataChecker(unsigned specType);
    virtual IAssistFileCreater* createAssistFileCreater(unsigned specType);
    virtual IAssistFileReader* createAssistFileReader(unsigned specType);
    virtual IComboSelectDataCreater* createComboSelectDataCreater(unsigned specType);
    virtual IPelnaSequenceOperator* createPelnaSequenceOperator(unsigned specType);
    virtual IFileRegister* createFileRegister(unsigned specType);
    virtual IFileRemover* createFileRemover(unsigned specType);
    virtual IFileMover* createFileMover(unsigned specType);
    virtual IDataEditValidatation* createDataEditValidation(unsigned specType);
    virtual IRepeatParentElement* createRepeatParentElement(unsigned specType);
    virtual void* createExtensionRule(unsigned specType, unsigned kind);

protected:
    virtual IRule* getIRule(unsigned specType);
};

}  // namespace brisco
