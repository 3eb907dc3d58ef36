#pragma once
// Follow-ups of a registration in the cadastral kind: a new survey-info record gets its survey
// class and subdivision (whose edit builds its folders), a new result-information record its
// folder names and subdivision, a new subdivision folder its relation to its record, and the
// result files after a new one their renumbered names.

#include "rules/surveykind/kindfileregister.h"

namespace rules_cadastre_hnb_200 {

class FileRegister : public surveykind::KindFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool actionVirtualFileRegister(brisco::IPelna* record) override;
    bool actionVirtualFileKanriRegister(brisco::IPelna* record) override;
    bool actionRelateRegulationFolderRegister(brisco::IPelna* folder) override;

protected:
    bool isSubdivisionEntry(unsigned type) override;
    bool isSubFolder(unsigned type) override;
    bool isResultEntry(unsigned type) override;
    bool isResultFile(unsigned type) override;
};

}  // namespace rules_cadastre_hnb_200
