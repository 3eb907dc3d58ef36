#pragma once
// The edit check of the drawing records: a changed work type or drawing type clears the items
// that depend on it unless the new pair is still valid (an added drawing type then fills its
// items), and the common information's list of work types follows the drawings' values, sorted.
// Every change runs as a command inside the user's edit, so that one undo takes back both.

#include <initializer_list>
#include <list>
#include <string>

#include "core/rules/idataeditvalidatation.h"

namespace veltro {
class MacroCommand;
}

namespace rules_drawing_300 {

class DataEditValidatation : public brisco::IDataEditValidatation {
public:
    explicit DataEditValidatation(brisco::IRule* rule);

    bool action(brisco::IPelna* object, const std::string& element, veltro::CommandParameter* parameter) override;
    bool action(brisco::IPelna* object, const std::string& element, const std::string& value,
                veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, const std::string& element, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, const std::string& element, const std::string& before,
                      const std::string& after, veltro::CommandParameter* parameter) override;
    virtual bool updateCommonInfo(brisco::IPelna* object, const std::string& element, const std::string& oldValue,
                                  const std::string& newValue);
    virtual bool xmlDataUpdate(brisco::IPelna* object, std::string element, std::string value,
                               veltro::CommandParameter* parameter);

protected:
    // 1 a standard drawing type of the work type, 2 an added one, 0 neither.
    int IsExistType(brisco::IPelna* object, const std::string& drawingType, const std::string& workType,
                    veltro::CommandParameter* parameter);
    bool IsNormal(brisco::IPelna* object, const std::string& drawingType, const std::string& workType,
                  veltro::CommandParameter* parameter);
    bool IsAddMember(brisco::IPelna* object, const std::string& drawingType, const std::string& workType,
                     veltro::CommandParameter* parameter);
    // Whether another drawing of the guideline folder holds exactly this value.
    bool IsExistData(brisco::IPelna* object, const std::string& element, const std::string& value);
    bool updateRepeatCommand(veltro::MacroCommand* macro, brisco::IPelna* commonRecord, const std::string& element,
                             const std::list<std::string>& values);

private:
    void clearItems(brisco::IPelna* object, std::initializer_list<unsigned> specials,
                    veltro::CommandParameter* parameter);
};

}  // namespace rules_drawing_300
