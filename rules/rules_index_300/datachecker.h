#pragma once
// The 3.00 index check, on the 2.00 one: every value through the core's character check, the location check,
// boundary coordinates, the contract period and the water-system and route codes.

#include <string>

#include "rules/rules_index_200/datachecker.h"

namespace rules_index_300 {

class DataChecker : public rules_index_200::DataChecker {
public:
    using rules_index_200::DataChecker::DataChecker;

    // A required item of an optional group is not asked for while the group holds no value.
    bool checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                       unsigned inputForm) override;
    RET_CODE FindDataInCodeFileEx(const std::string& element, const std::string& value,
                                  const std::string& codeFile) override;

protected:
    void checkObject(brisco::IPelna* object) override;
    // 3.00 has no separate text check of the records' system items.
    void checkTecrisCharData(std::string value, std::string name, unsigned dataLength, unsigned inputType,
                             std::string format, unsigned short repeatIndex) override;

    virtual bool checkKyokaiZahyo();
    virtual bool checkRikhoKikan();
    virtual bool checkSuikeiRosen(const std::string& code);
    virtual bool check_KubunCode(const std::string& code) const;
    virtual bool check_SyubetuCode(const std::string& code) const;
    virtual bool check_KousokuCode(const std::string& code) const;
    virtual bool check_TokushuKikanCode(const std::string& code) const;

private:
    // A whole line of the code file of that name in the master's conf folder.
    bool inCodeFile(const std::string& code, const char* file);
    bool isAbsentGroup(brisco::IPelna* object, const std::string& group);
};

}  // namespace rules_index_300
