#pragma once
// Registering a boring exchange data file in guideline 1.40: that of 1.30, the file read as BED
// "2.01"; the folder takes the position in degrees, minutes and seconds and the datum as well.

#include "rules/rules_boring_130/fileregister.h"

namespace rules_boring_140 {

class FileRegister : public rules_boring_130::FileRegister {
public:
    using rules_boring_130::FileRegister::FileRegister;

protected:
    bool readBoringFile(brisco::IPelna* object, std::string& refusal) override;
    void makeRefrectCommonDataList(std::list<unsigned>& ids) override;
};

}  // namespace rules_boring_140
