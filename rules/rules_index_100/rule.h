#pragma once
#include "core/rules/irule.h"

namespace brisco {
class IImageReadChecker;
}

namespace rules_index_100 {

// The rule object of the index guideline 1.00.
class Rule : public brisco::IRule {
public:
    Rule(const Rule&) = default;
    Rule& operator=(const Rule&) = default;
    ~Rule() override;

    static Rule* getInstance();
    static Rule* m_pInstance;

    HINSTANCE getModuleHandle() override;
    brisco::INamingRule* createNamingRule() override;
    brisco::IRelate* createRelater(brisco::IPelna* object) override;
    brisco::IImageCreater* createImageCreater() override;
    brisco::IImageReader* createImageReader() override;
    brisco::IDataChecker* createDataChecker() override;
    brisco::IAssistFileCreater* createAssistFileCreater() override;
    brisco::IAssistFileReader* createAssistFileReader() override;
    brisco::IComboSelectDataCreater* createComboSelectDataCreater() override;
    brisco::IPelnaSequenceOperator* createPelnaSequenceOperator() override;
    brisco::IFileRegister* createFileRegister() override;
    brisco::IFileRemover* createFileRemover() override;
    brisco::IFileMover* createFileMover() override;
    brisco::IDataEditValidatation* createDataEditValidation() override;
    virtual brisco::IImageReadChecker* createImageReadChecker();

protected:
    Rule();
};

}  // namespace rules_index_100
