#pragma once
// What the choice lists of the survey kinds share, defined whole here like `Relate`: the kinds of
// this folder and the topographic family each build it, and a process holding both (the land
// kind) keeps one copy. A subdivision entry's elements get the kind's lists; a result entry's
// subdivision information gets the kind's list and its result name the results of its folder's
// class; an entry's area number offers the survey's location records. Every other element gets
// the schema's codes.

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

class KindChoices : public brisco::IComboSelectDataCreater {
public:
    unsigned getSelectList(brisco::IPelna* object, const std::string& element,
                           std::list<brisco::SelectListItem>& out) override
    {
        out.clear();
        const unsigned type = object ? object->getType().pelnaID : 0;
        if (isSubdivisionEntry(type)) {
            if (const std::optional<unsigned> count = entryChoices(object, element, out))
                return *count;
        } else if (isResultEntry(type)) {
            if (element == vanto::DesignCommonFunction::getXMLSpecialElement(object, SUBDIVISION_INFO))
                return setComboSaikubunInfo(object, element, out);
            if (element == vanto::DesignCommonFunction::getXMLSpecialElement(object, RESULT_NAME))
                return setComboSeikaName(object, element, out);
        }
        return IComboSelectDataCreater::getSelectList(object, element, out);
    }

protected:
    explicit KindChoices(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

    virtual bool isSubdivisionEntry(unsigned type) = 0;
    virtual bool isResultEntry(unsigned type) = 0;
    // The list of a subdivision entry's element and its size; none for an element the kind leaves
    // to the schema's codes.
    virtual std::optional<unsigned> entryChoices(brisco::IPelna* entry, const std::string& element,
                                                 std::list<brisco::SelectListItem>& out) = 0;
    // The list of a result entry's subdivision information.
    virtual unsigned setComboSaikubunInfo(brisco::IPelna* result, std::string element,
                                          std::list<brisco::SelectListItem>& out) = 0;

    // The area numbers of the location records beside the entry's kind folder.
    unsigned setComboKuikiNo(brisco::IPelna* entry, std::string, std::list<brisco::SelectListItem>& out)
    {
        for (brisco::IPelna* location : belowGrandparent(entry, LOCATION_RECORD)) {
            const std::string number = vanto::DesignCommonFunction::getXMLSpecialData(location, AREA_OF_LOCATION);
            out.push_back({number, number});
        }
        return sizeOf(out);
    }

    // The result names of the class of the result's folder (its path up to the first "_").
    unsigned setComboSeikaName(brisco::IPelna* result, std::string, std::list<brisco::SelectListItem>& out)
    {
        std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = openClasses();
        if (!classes)
            return 0;
        brisco::TreeNode* node = result->getTreeMainRef();
        brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
        std::string path = parent ? folderPathOf(parent->getReference()) : std::string();
        if (const std::size_t underscore = path.find('_'); underscore != std::string::npos)
            path.resize(underscore);
        std::vector<brisco::MasterData> names;
        classes->getMasterData(path, rules_survey_100::SurveyClassMasterOperator::SVY_LEVEL_4, names);
        for (const brisco::MasterData& item : names) {
            const std::string name = item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_CLASSNAME).toString();
            out.push_back({name, name});
        }
        return sizeOf(out);
    }

    // The survey class master; null when it cannot be read.
    static std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> openClasses()
    {
        try {
            return rules_survey_100::openClassMaster();
        } catch (const brisco::PelnaCoreException&) {
            return nullptr;
        }
    }

    // The main objects of the type among the children of the object's grandparent, in tree order.
    static std::vector<brisco::IPelna*> belowGrandparent(brisco::IPelna* object, unsigned type)
    {
        brisco::TreeNode* node = object->getTreeMainRef();
        brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
        brisco::TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
        return grandparent ? siblingsOfType(grandparent->getFirstChild(), type) : std::vector<brisco::IPelna*>{};
    }

    static unsigned sizeOf(const std::list<brisco::SelectListItem>& out) { return static_cast<unsigned>(out.size()); }
};

}  // namespace surveykind
