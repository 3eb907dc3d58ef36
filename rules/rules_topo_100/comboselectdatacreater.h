#pragma once
// The kind's choice lists: a subdivision folder's subdivision (each subdivision class of the class
// master with the letter after the earlier subdivision folders of its class, none once its WORK path
// is set), area number (the location records'), DATA folder (its path, or none) and 2.00 other-data
// folder; a virtual management file's subdivision information (a class folder's record its own
// value, a DATA or OTHRS record the kind's subdivision folders) and result name (the results of its
// folder's class). Every other element gets the schema's codes.

#include <list>
#include <optional>
#include <string>

#include "rules/surveykind/kindchoices.h"

namespace rules_topo_100 {

class ComboSelectDataCreater : public surveykind::KindChoices {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

protected:
    bool isSubdivisionEntry(unsigned type) override;
    // The records of the class folders, DATA and OTHRS.
    bool isResultEntry(unsigned type) override;
    std::optional<unsigned> entryChoices(brisco::IPelna* folder, const std::string& element,
                                         std::list<brisco::SelectListItem>& out) override;

    // Whether the name holds the class name of one of the kind's subdivision classes; false when
    // the class master cannot be read.
    virtual bool judgeSaikubun(std::string name);

    // The classes stand for the version's class folder types in master order; a class beyond them
    // ends the list with the result 0.
    virtual unsigned setComboSaikubun(brisco::IPelna* subFolder, std::string element,
                                      std::list<brisco::SelectListItem>& out);
    // The path of the folder of that type (DATA, 2.00 also OTHRS), and none.
    virtual unsigned setComboDataFolder(brisco::IPelna* subFolder, std::string element,
                                        std::list<brisco::SelectListItem>& out, unsigned folderType);
    unsigned setComboSaikubunInfo(brisco::IPelna* file, std::string element,
                                  std::list<brisco::SelectListItem>& out) override;
    // 1 plus the subdivision folders before this one among its siblings that are related to an
    // object of the type.
    unsigned getSiblingNumberRelateEx(brisco::IPelna* folder, unsigned typeId);
};

}  // namespace rules_topo_100
