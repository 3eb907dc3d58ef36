#pragma once
// Choice lists of a survey kind's records: a subdivision entry's subdivision (the class master's
// subdivision classes with the entry's letter), area number (those of the survey's location
// records) and DATA sub-folder; a result entry's subdivision and result name (`KindChoices`).
// Every other element gets the schema's codes.

#include <list>
#include <optional>
#include <string>

#include "rules/surveykind/kindchoices.h"

namespace surveykind {

class ComboSelectDataCreater : public KindChoices {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

protected:
    bool isSubdivisionEntry(unsigned type) override;
    bool isResultEntry(unsigned type) override;
    std::optional<unsigned> entryChoices(brisco::IPelna* record, const std::string& element,
                                         std::list<brisco::SelectListItem>& list) override;

    // The list of an element of a subdivision entry, after the three shared ones; false when the
    // element is none of the edition's own.
    virtual bool entryList(brisco::IPelna* record, const std::string& element, std::list<brisco::SelectListItem>& list);
    // Whether the subdivision is no longer offered once the entry has its WORK sub-folder path.
    virtual bool withholdsSubdivisionWithWorkPath() const;
    // The lists guideline 2.00 adds to a subdivision entry: its OTHRS folder path, and the codes
    // of the common code master for its grade; false for any other element.
    bool entryListOf200(brisco::IPelna* record, const std::string& element, std::list<brisco::SelectListItem>& list);

    virtual unsigned setComboSaikubun(brisco::IPelna* record, std::string element,
                                      std::list<brisco::SelectListItem>& list);
    // The DATA sub-folder of the entry (for the DATA folder type), or the folder's own path.
    virtual unsigned setComboDataFolder(brisco::IPelna* record, std::string element,
                                        std::list<brisco::SelectListItem>& list, unsigned folderType);
    unsigned setComboSaikubunInfo(brisco::IPelna* record, std::string element,
                                  std::list<brisco::SelectListItem>& list) override;
};

}  // namespace surveykind
