#pragma once
// The core-photo folder's registration step of guideline 1.10, as 1.00's.

#include "rules/rules_corephoto_100/fileregister.h"

namespace rules_corephoto_110 {

class FileRegister : public rules_corephoto_100::FileRegister {
public:
    using rules_corephoto_100::FileRegister::FileRegister;
};

}  // namespace rules_corephoto_110
