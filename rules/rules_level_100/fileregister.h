#pragma once
// Follow-up of a registration in the levelling folder: a new subdivision record gets its class and
// subdivision (whose edit makes its subdivision folders), a new subdivision folder is related to
// its record, a new result entry gets its folder names and subdivision, a new result file the
// names (1.10 on) or the count (1.00) of its entry's files. The folder ids stay in the
// registration's parameter, so a redo makes the folders again alike.

#include "rules/surveykind/kindfileregister.h"

namespace rules_level_100 {

class FileRegister : public surveykind::KindFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool actionVirtualFileRegister(brisco::IPelna* record) override;
    bool actionVirtualFileKanriRegister(brisco::IPelna* entry) override;
    bool actionRelateRegulationFolderRegister(brisco::IPelna* folder) override;
    // 1.10 on: the names of the files after it; 1.00: the count of its entry's files.
    bool actionFileRegister(brisco::IPelna* file) override;

protected:
    bool isSubdivisionEntry(unsigned type) override;
    bool isSubFolder(unsigned type) override;
    bool isResultEntry(unsigned type) override;
    bool isResultFile(unsigned type) override;
    // 1.00: the registration answers the update of the kind count.
    bool afterRegistered(unsigned type) override;
};

}  // namespace rules_level_100
