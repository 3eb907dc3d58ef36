#pragma once
// The edit check of the photo and reference-drawing records of 3.00: of a delivery name only
// the seven serial characters may change, the number must stay above those of the files in
// front and leave room for the files behind; the same for "シリアル番号"; and the starting name
// of a renumbering. A refused value leaves one error in the log tab.

#include <string>

#include "core/rules/idataeditvalidatation.h"

namespace rules_photo_300 {

class DataEditValidatation : public brisco::IDataEditValidatation {
public:
    using brisco::IDataEditValidatation::IDataEditValidatation;

    bool beforeAction(brisco::IPelna* object, const std::string& element, const std::string& before,
                      const std::string& after, veltro::CommandParameter* parameter) override;
    bool actionCheck(brisco::IPelna* object, const std::string& element, const std::string& value,
                     void* context) override;
    bool checkEndDialog(std::list<unsigned>& ids, std::list<std::string>& values) override;

    // Splits a serial at its last character that is not a digit: -1 when it is all digits.
    static int FindAlphabet(const std::string& serial, std::string& head, std::string& number);

protected:
    bool CheckFormat(brisco::IPelna* object, const std::string& element, const std::string& value);
    bool CheckSameName(brisco::IPelna* object, const std::string& serial);
    bool CheckSize(brisco::IPelna* object, const std::string& element, const std::string& head,
                   const std::string& number, int position);
    bool CheckCount(brisco::IPelna* object, const std::string& element, const std::string& head,
                    const std::string& number, int position);
};

}  // namespace rules_photo_300
