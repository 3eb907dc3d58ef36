#pragma once
// The choice lists of the soil-test records: the sample-number element of a data-sheet file
// offers the sample numbers of the BED file that its folder is related to, read once per file
// path and kept while the module is loaded; every other element gets the core's code lists.

#include <list>
#include <map>
#include <memory>
#include <string>

#include "core/rules/icomboselectdatacreater.h"
#include "rules/rules_soiltest_100/boringfilereaderex.h"

namespace rules_soiltest_100 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    // Per BED file path, the choices read from it.
    using SampleNoList = std::map<std::string, std::list<brisco::SelectListItem>>;

    explicit ComboSelectDataCreater(brisco::IRule* rule);

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& choices) override;

protected:
    // The element's choices from the common master, appended as the core's default list makes them.
    virtual unsigned getSampleNumberList_User(brisco::IPelna* object, const std::string& element,
                                              std::list<brisco::SelectListItem>& choices);
    virtual unsigned getSampleNumberList_File(brisco::IPelna* object, const std::string& element,
                                              std::list<brisco::SelectListItem>& choices);
    // The BED file related to the object's folder; null when none.
    virtual brisco::IPelna* searchBoringDataFile(brisco::IPelna* object);
    // Whether the object's folder is a boring's (not an existing hole's or a site's).
    virtual bool isBoringFolder(brisco::IPelna* object);
    // The reader of the BED file's sample numbers, of the BED version of the guideline.
    virtual std::unique_ptr<BoringFileReaderEx> sampleReader(brisco::IPelna* bed);

    // Shared by every creator of the module; a file is read again only when it gave no number.
    static SampleNoList s_List;
};

}  // namespace rules_soiltest_100
