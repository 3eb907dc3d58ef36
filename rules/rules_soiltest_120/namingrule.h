#pragma once
// Delivery names of the soil-test folder of guideline 1.20: the 1.00 names of the folders, the
// result list and the data sheets "TS", and besides them the exchange files after their data
// sheet, sample photos "S" with a number character, graphs "GR" and sketches after their kind.
// Data-sheet folder names as in 1.00, except that a new folder of a kind is numbered after the
// last folder of that kind.

#include <string>

#include "rules/rules_soiltest_100/namingrule.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

class NamingRule : public rules_soiltest_100::NamingRule {
public:
    using rules_soiltest_100::NamingRule::NamingRule;

    std::string getImageFileName(brisco::IPelna* object) override;
    // Names are formed afresh from the tree; nothing to change.
    bool action(brisco::IPelna* object) override;

    // Kind 1 without a boring object is numbered among the boring folders.
    std::string getFolderName(BORINGFOLDERTYPE kind, brisco::IPelna* boring) override;

protected:
    using rules_soiltest_100::NamingRule::getParentIndexString;
    std::string getParentIndexString(BORINGFOLDERTYPE kind, bool last) override;
    // The photo number character of 0..35 ("0"-"9", "A"-"Z"); empty beyond.
    virtual std::string changeNumber(unsigned number);

    unsigned getRelateIndexEx(brisco::IPelna* related, brisco::IPelna* object, unsigned typeId);
    int getSketchSerialNo(brisco::IPelna* sketch);
    std::string getSketchTopName(brisco::IPelna* sketch);
    int getGraphNo(brisco::IPelna* graph);
    int getGraphSerialNo(brisco::IPelna* graph);
    bool IsSequence(brisco::IPelna* graph);
    // The name unless a sibling of the object's type records a file of the same stem.
    std::string getFileName(brisco::IPelna* object, std::string name);

private:
    std::string photoName(brisco::IPelna* photo);
    std::string graphName(brisco::IPelna* graph);
    std::string sketchName(brisco::IPelna* sketch);
};

}  // namespace rules_soiltest_120
