#pragma once
// The rule object of the REPORT 1.00 guideline, handed to the core by "getRules".

#include "core/rules/irule.h"

namespace rules_report_100 {

class Rule : public brisco::IRule {
public:
    static Rule* getInstance();

    Rule(const Rule& other);
    Rule& operator=(const Rule& other);
    ~Rule() override;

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

    static Rule* m_pInstance;

protected:
    Rule();
};

}  // namespace rules_report_100
