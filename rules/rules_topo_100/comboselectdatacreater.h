#pragma once
// The kind's choice lists: a subdivision folder's subdivision (each subdivision class of the class
// master with the letter after the earlier subdivision folders of its class, none once its WORK path
// is set), area number (the location records'), DATA folder (its path, or none) and 2.00 other-data
// folder; a virtual management file's subdivision information (a class folder's record its own
// value, a DATA or OTHRS record the kind's subdivision folders) and result name (the results of its
// folder's class). Every other element gets the schema's codes.

#include <list>
#include <memory>
#include <string>

#include "core/rules/icomboselectdatacreater.h"

namespace rules_survey_100 {
class SurveyClassMasterOperator;
}

namespace rules_topo_100 {

class ComboSelectDataCreater : public brisco::IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreater(brisco::IRule* rule);
    ~ComboSelectDataCreater() override;

    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override;

protected:
    // Whether the name holds the class name of one of the kind's subdivision classes; false when
    // the class master cannot be read.
    virtual bool judgeSaikubun(std::string name);

    // The classes stand for the version's class folder types in master order; a class beyond them
    // ends the list with the result 0.
    virtual unsigned setComboSaikubun(brisco::IPelna* subFolder, std::string element,
                                      std::list<brisco::SelectListItem>& out);
    unsigned setComboKuikiNo(brisco::IPelna* folder, std::string element, std::list<brisco::SelectListItem>& out);
    // The path of the folder of that type (DATA, 2.00 also OTHRS), and none.
    virtual unsigned setComboDataFolder(brisco::IPelna* subFolder, std::string element,
                                        std::list<brisco::SelectListItem>& out, unsigned folderType);
    unsigned setComboSaikubunInfo(brisco::IPelna* file, std::string element, std::list<brisco::SelectListItem>& out);
    unsigned setComboSeikaName(brisco::IPelna* file, std::string element, std::list<brisco::SelectListItem>& out);
    // The survey class master; null when it cannot be read.
    static std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> openClasses();
    // 1 plus the subdivision folders before this one among its siblings that are related to an
    // object of the type.
    unsigned getSiblingNumberRelateEx(brisco::IPelna* folder, unsigned typeId);
};

}  // namespace rules_topo_100
