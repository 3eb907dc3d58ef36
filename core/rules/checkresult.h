#pragma once
// One finding of a data check, as the result tab shows and exports it.

#include <string>

namespace brisco {

class CheckResult {
public:
    CheckResult();
    CheckResult(const CheckResult& other);
    CheckResult& operator=(const CheckResult& other);
    ~CheckResult();

    unsigned objectID = 0;
    std::string kind;
    std::string message;
    std::string item;
    // "×" error, "△" warning.
    std::string mark;
    std::string note;
    unsigned number = 0;
    unsigned repeatIndex = 0;
    std::string repeatParent;
    unsigned parentIndex = 0;
};

} // namespace brisco
