#pragma once
// The application master (type 2): which application opens files of an extension.

#include <string>

#include "core/masters/imasteroperator.h"

namespace brisco {

class AppMasterOperator : public IMasterOperator {
public:
    static const char* const APP_EXT;
    static const char* const APP_NAME;

    AppMasterOperator(IMaster* master, bool editable);

    std::string getAppName(const std::string& ext);
    bool existAppExt(const std::string& ext);
    bool removeAppExt(const std::string& ext);
    bool append(const std::string& ext, const std::string& app);
};

}  // namespace brisco
