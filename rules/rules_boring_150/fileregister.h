#pragma once
// Registering a boring exchange data file in guideline 1.50: that of 1.40, the file read as BED
// "2.10".

#include "rules/rules_boring_140/fileregister.h"

namespace rules_boring_150 {

class FileRegister : public rules_boring_140::FileRegister {
public:
    using rules_boring_140::FileRegister::FileRegister;

protected:
    bool readBoringFile(brisco::IPelna* object, std::string& refusal) override;
};

}  // namespace rules_boring_150
