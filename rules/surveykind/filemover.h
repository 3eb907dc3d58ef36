#pragma once
// A moved subdivision entry takes its sub-folders along (`takeSubFoldersAlong`), and the
// subdivision letters, the sub-folder names of the results and their subdivision information
// follow the new order, and so do the entries in their area's relations and the delivery names of
// the files of the results related to the entries (`renameResultFiles`); a result entry goes only
// where it may stand (`Subdivision::mayStand(rule, moved)`); every other move is accepted as it is.
// Defined here whole, as `Relate` is (relate.h), over the hooks that name the kind's subdivision
// entry type, `Subdivision::of(rule)`, and say where a result stands.

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/frameworkmodule.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/win/messagebox.h"
#include "rules/rules_survey_100/surveyfilemover.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/relationordermemento.h"
#include "rules/surveykind/resultfilenames.h"
#include "rules/surveykind/resultplace.h"
#include "rules/surveykind/subfoldermove.h"

namespace surveykind {

template <class Subdivision>
class SubdivisionMover : public rules_survey_100::SurveyFileMover {
public:
    explicit SubdivisionMover(brisco::IRule* rule) : SurveyFileMover(rule) {}

    // The re-lettering that follows a subdivision entry's move re-relates the entries beside it,
    // whose undo brings the relations back at the ends of their lists: their order comes back
    // after them, as it was before the move.
    bool actionParam(brisco::IPelna* moved, brisco::IPelna*, veltro::CommandParameter*) override
    {
        if (moved && moved->getType().pelnaID == Subdivision::of(getIRule()))
            keepRelationOrder(getSurveyNode());
        return true;
    }
    // A moved subdivision entry stands, in the lists of the objects related to it (its area), where
    // its node now stands among the entries; the tree shows the move there once it is told of it.
    bool action(brisco::IPelna* moved, brisco::IPelna*) override
    {
        if (!moved)
            return true;
        if (moved->getType().pelnaID == Subdivision::of(getIRule())) {
            followTreeOrder(surveyObjectsOf(moved->getType().pelnaID));
            return true;
        }
        return Subdivision::mayStand(getIRule(), moved);
    }
    bool afterActionParam(brisco::IPelna*, brisco::IPelna*, veltro::CommandParameter* parameter) override
    {
        m_undoing = veltro::isRestoring(parameter);
        return true;
    }
    // The move back of an undo leaves the delivery names to the move's records, which gave them
    // back before it: names derived anew would number a file whose serial was left by a removal
    // afresh.
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override
    {
        if (!moved || moved->getType().pelnaID != Subdivision::of(getIRule()))
            return true;
        if (!executeFolderMoveCmd(moved, target) || !takeSubFoldersAlong(moved, target) ||
            !updateSokuryoSaikubun(moved) || !updateSaikubunFolderName(moved))
            return false;
        return m_undoing || renameResultFiles(getIRule(), surveyObjectsOf(moved->getType().pelnaID));
    }

private:
    bool m_undoing = false;
};

// A result whose record names its sub-folder (its subdivision folder name) stands in the folder of
// that name made for its subdivision: its files are delivered into the folder they stand in, the
// management file names that one. A move elsewhere is refused with a message, and taken back.
struct ResultPlace {
    static bool mayStand(brisco::IRule*, brisco::IPelna* moved)
    {
        const std::string named = misplacedFolderName(moved);
        if (named.empty())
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
