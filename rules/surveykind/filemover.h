#pragma once
// A moved subdivision entry takes its WORK sub-folder along, and the subdivision letters, the
// sub-folder names of the results and their subdivision information follow the new order, and,
// where the letter is in them (`Subdivision::lettersNameFiles`), the delivery names of the
// results' files; a result entry goes only where it may stand (`Subdivision::mayStand(rule,
// moved)`); every other move is accepted as it is. Defined here whole, as `Relate` is (relate.h),
// over the hooks that name the kind's subdivision entry type, `Subdivision::of(rule)`, and say
// where a result stands.

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "platform/win/messagebox.h"
#include "rules/rules_survey_100/surveyfilemover.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/relationordermemento.h"

namespace surveykind {

template <class Subdivision>
class SubdivisionMover : public rules_survey_100::SurveyFileMover {
public:
    explicit SubdivisionMover(brisco::IRule* rule) : SurveyFileMover(rule) {}

    bool action(brisco::IPelna* moved, brisco::IPelna*) override
    {
        return !moved || Subdivision::mayStand(getIRule(), moved);
    }
    // The re-lettering that follows a subdivision entry's move re-relates the entries beside it,
    // whose undo brings the relations back at the ends of their lists: their order comes back
    // after them.
    bool afterActionParam(brisco::IPelna* moved, brisco::IPelna*, veltro::CommandParameter*) override
    {
        if (moved && moved->getType().pelnaID == Subdivision::of(getIRule()))
            keepRelationOrder(getSurveyNode());
        return true;
    }
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override
    {
        if (!moved || moved->getType().pelnaID != Subdivision::of(getIRule()))
            return true;
        if (!executeFolderMoveCmd(moved, target) || !updateSokuryoSaikubun(moved) || !updateSaikubunFolderName(moved))
            return false;
        if constexpr (Subdivision::lettersNameFiles)
            return renameResultFiles(moved->getType().pelnaID);
        return true;
    }

private:
    // The delivery names of the entries' result files follow their new letters, as a registration
    // names them.
    bool renameResultFiles(unsigned entryType)
    {
        const KindModel& kind = kindOf(getIRule());
        for (brisco::IPelna* entry : surveyObjectsOf(entryType)) {
            if (!entry->hasRole(brisco::ROLE_RELATE))
                continue;
            const brisco::PelnaRelate::RelateList related =
                dynamic_cast<brisco::PelnaRelate&>(entry->getRole(brisco::ROLE_RELATE)).getRelateList();
            for (brisco::IPelna* result : related) {
                brisco::TreeNode* main = result->getTreeMainRef();
                if (!result->hasRole(brisco::ROLE_VIRTUALFILE) || !main)
                    continue;
                for (brisco::TreeNode* node = main->getFirstChild(); node; node = node->getNextSibling()) {
                    brisco::IPelna* file = node->getReference();
                    if (!file || !file->hasRole(brisco::ROLE_REALFILE) || !kind.isResultFile(file->getType().pelnaID))
                        continue;
                    const std::string element =
                        vanto::DesignCommonFunction::getXMLSpecialElement(file, rules_survey_100::RESULT_FILE_NAME);
                    kindRuleOf(getIRule()).setGlobalFlag(true);
                    const std::string name = file->getImageName();
                    // A name that stops early leaves the one-shot request standing.
                    kindRuleOf(getIRule()).setGlobalFlag(false);
                    if (name != vanto::DesignCommonFunction::getXMLSpecialData(file, rules_survey_100::RESULT_FILE_NAME) &&
                        !xmlDataUpdate(file, element, name))
                        return false;
                }
            }
        }
        return true;
    }
};

// A result whose record names its sub-folder (its subdivision folder name) stands in the folder of
// that name made for its subdivision: its files are delivered into the folder they stand in, the
// management file names that one. A move elsewhere is refused with a message, and taken back.
struct ResultPlace {
    static constexpr bool lettersNameFiles = true;
    static bool mayStand(brisco::IRule*, brisco::IPelna* moved)
    {
        if (!moved->hasRole(brisco::ROLE_VIRTUALFILE) || !moved->hasRole(brisco::ROLE_XMLDATA))
            return true;
        const std::string named = vanto::DesignCommonFunction::getXMLSpecialData(moved, SUBDIVISION_FOLDER);
        brisco::IPelna* folder = parentOf(moved);
        if (named.empty() || (folder && folder->hasRole(brisco::ROLE_REGULATIONFOLDER) && folder->getName() == named))
            return true;
        veltro::frameworkMessageBox("成果は測量細区分フォルダ名のフォルダ「" + named + "」の中にだけ移動できます。",
                                    MB_OK | MB_ICONWARNING);
        return false;
    }
};

// The subdivision entry of the kind's model.
struct ModelSubdivision : ResultPlace {
    static unsigned of(brisco::IRule* rule) { return kindOf(rule).subdivisionEntry; }
};

using FileMover = SubdivisionMover<ModelSubdivision>;

}  // namespace surveykind
