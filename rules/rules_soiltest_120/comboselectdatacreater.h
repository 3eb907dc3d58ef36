#pragma once
// The choice lists of the soil-test records 1.20: the sample numbers of the boring's BED 2.10
// file, the test codes of the class master, and for a graph or sketch image the graph kinds and
// test methods the graph and test-code masters give its data sheet's DTD under the guideline;
// the repeat element of a graph offers nothing while another graph of its kind stands alone.

#include <list>
#include <string>

#include "rules/rules_soiltest_100/comboselectdatacreater.h"

namespace rules_soiltest_120 {

class ComboSelectDataCreater : public rules_soiltest_100::ComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& choices) override;

protected:
    std::unique_ptr<rules_soiltest_100::BoringFileReaderEx> sampleReader(brisco::IPelna* bed) override;
    // Every test code of the class master, as stored value and shown text.
    virtual unsigned getCodeList_File(brisco::IPelna* object, const std::string& element,
                                      std::list<brisco::SelectListItem>& choices);

    bool settingGraphType(brisco::IPelna* object, const std::string& element, std::list<brisco::SelectListItem>& choices);
    bool settingTestCode(brisco::IPelna* object, const std::string& element, std::list<brisco::SelectListItem>& choices);
    // The "要領" of the boring guideline chosen for the project.
    bool getSpecTag(std::string& tag);
    // The data sheet related to the store folder two levels above the image; null when none.
    brisco::IPelna* getPDFFile(brisco::IPelna* object);
    // False while a graph beside the object has the same kind and no repeat ("無し").
    bool IsGraphComboOK(brisco::IPelna* object);

private:
    // The entries of the master for the data sheet's DTD and the guideline, as choices.
    bool settingFromMaster(unsigned masterId, brisco::IPelna* object, std::list<brisco::SelectListItem>& choices);
};

}  // namespace rules_soiltest_120
