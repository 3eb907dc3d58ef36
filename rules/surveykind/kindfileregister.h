#pragma once
// What the registration follow-ups of the survey kinds share, defined whole here like `Relate`:
// the kinds of this folder and the topographic family each build it, and a process holding both
// (the land kind) keeps one copy. What was just registered into the kind goes to the kind's step
// for it: a subdivision entry, a sub-folder, a result entry, a result file; the kind says which
// types those are. A result file renames the files after it unless the kind says otherwise; one
// that the undo of its removal brings back while it is gone from its path is kept only when the
// user says so.

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/commands/restoredfile.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveyfileregister.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/relationordermemento.h"

namespace veltro {
class CommandParameter;
}

namespace surveykind {

class KindFileRegister : public rules_survey_100::SurveyFileRegister {
public:
    bool action(brisco::IPelna*, veltro::CommandParameter*) override { return true; }

    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override
    {
        m_parameter = parameter;
        readBag(parameter);
        const unsigned type = object->getType().pelnaID;
        if (isResultFile(type) && !veltro::keepsRestoredFile(object, parameter))
            return false;
        if (isSubdivisionEntry(type) && object->hasRole(brisco::ROLE_VIRTUALFILE)) {
            // Its follow-ups re-letter and re-relate the entries beside it, whose undo brings the
            // relations back at the ends of their lists: their order comes back after them. A
            // registration outside a command has no undo to order.
            keepRelationOrder(getSurveyNode());
            // Its step answers false also where it leaves the entry without sub-folders: only a
            // nested command that failed fails the registration.
            m_nestedFailed = false;
            actionVirtualFileRegister(object);
            if (m_nestedFailed)
                return false;
        }
        else if (isSubFolder(type) && object->hasRole(brisco::ROLE_REGULATIONFOLDER)) {
            if (!actionRelateRegulationFolderRegister(object))
                return false;
        }
        else if (isResultEntry(type) && object->hasRole(brisco::ROLE_VIRTUALFILE))
            actionVirtualFileKanriRegister(object);
        else if (isResultFile(type) && object->hasRole(brisco::ROLE_REALFILE))
            actionFileRegister(object);
        return afterRegistered(type);
    }

    virtual bool actionVirtualFileRegister(brisco::IPelna* entry) = 0;
    virtual bool actionVirtualFileKanriRegister(brisco::IPelna* entry) = 0;
    virtual bool actionRelateRegulationFolderRegister(brisco::IPelna* folder) = 0;
    // A result file makes the names of the files after it current.
    virtual bool actionFileRegister(brisco::IPelna* file)
    {
        brisco::TreeNode* main = file->getTreeMainRef();
        if (!main)
            return true;
        const std::string element =
            vanto::DesignCommonFunction::getXMLSpecialElement(file, rules_survey_100::RESULT_FILE_NAME);
        for (brisco::TreeNode* node = main->getNextSibling(); node; node = node->getNextSibling()) {
            if (brisco::IPelna* next = node->getReference())
                xmlDataUpdate(next, element, next->getImageName());
        }
        return true;
    }

protected:
    explicit KindFileRegister(brisco::IRule* rule) : SurveyFileRegister(rule) {}

    // What the kind reads from the registration's bag (kept in `m_parameter`) before its step.
    virtual void readBag(veltro::CommandParameter*) {}
    // The answer of the registration after the step (true: the step's own answer is not asked).
    virtual bool afterRegistered(unsigned) { return true; }
    virtual bool isSubdivisionEntry(unsigned type) = 0;
    virtual bool isSubFolder(unsigned type) = 0;
    virtual bool isResultEntry(unsigned type) = 0;
    virtual bool isResultFile(unsigned type) = 0;

    // The registration's bag.
    veltro::CommandParameter* m_parameter = nullptr;
    // Set by a step whose nested command failed (what it did taken back).
    bool m_nestedFailed = false;
};

}  // namespace surveykind
