#pragma once
// Raised for a project file of another format version.

#include "core/runtime/pelnacoreexception.h"

namespace brisco {

class IllegalAssistFileVersion : public PelnaCoreException {
public:
    IllegalAssistFileVersion();
    explicit IllegalAssistFileVersion(const char* message);
    IllegalAssistFileVersion(const IllegalAssistFileVersion& other);
    IllegalAssistFileVersion& operator=(const IllegalAssistFileVersion& other);

private:
    void copy(const IllegalAssistFileVersion& other);
};

}  // namespace brisco
