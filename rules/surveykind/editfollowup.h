#pragma once
// What the edit follow-ups of the survey kinds share, defined whole here like `Relate`: the kinds
// of this folder and the topographic family each build it, and a process holding both (the land
// kind) keeps one copy. An edit of a subdivision entry's or a result entry's element goes to the
// kind's step for that element, inside the XML update being followed up. An undo replays the value
// the element held before in the same step as the undo records of what followed the edit up: the
// replay ("GeneralBool") is taken as it is. Following it up again would make objects no undo takes
// back, and a refused replay would be undone by replaying the newer value, and so on without end.
// The steps every kind takes stand here too: the area number's relation to its location record,
// the refusal of a result name a neighbour bears, the removal of a sub-folder.

#include <cstdio>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/masterdata.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveyfilebase.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

class EditFollowUp : public brisco::IDataEditValidatation, public rules_survey_100::SurveyFileBase {
public:
    bool action(brisco::IPelna*, const std::string&, veltro::CommandParameter*) override { return true; }

    bool action(brisco::IPelna* object, const std::string& element, const std::string& value,
                veltro::CommandParameter* parameter) override
    {
        m_bag = parameter;
        readBag(parameter);
        const bool* replay = veltro::getFirstParameter<bool>(parameter, "GeneralBool");
        if (replay && *replay)
            return true;
        const unsigned type = object->getType().pelnaID;
        if (isSubdivisionEntry(type))
            return actionSubdivisionEntry(object, element, value);
        if (isResultEntry(type)) {
            if (element == vanto::DesignCommonFunction::getXMLSpecialElement(object, SUBDIVISION_INFO))
                return actionSaikubunInfo(object, element, value);
            if (element == vanto::DesignCommonFunction::getXMLSpecialElement(object, RESULT_NAME))
                return actionSeikaName(object, element, value);
        }
        return true;
    }

    // A sub-folder path with a folder the medium cannot hold, or one that would lead out of the
    // kind's folder, is refused as it is typed, before a folder of that name is made or renamed:
    // the log tab says why and with what limit.
    bool beforeAction(brisco::IPelna* object, const std::string& element, const std::string&, const std::string& value,
                      veltro::CommandParameter* parameter) override
    {
        const bool* replay = veltro::getFirstParameter<bool>(parameter, "GeneralBool");
        if ((replay && *replay) || value.empty() || !isSubdivisionEntry(object->getType().pelnaID))
            return true;
        if (element != vanto::DesignCommonFunction::getXMLSpecialElement(object, rules_survey_100::FOLDER_PATH) &&
            element != vanto::DesignCommonFunction::getXMLSpecialElement(object, rules_survey_100::RESULT_FOLDER_PATH))
            return true;
        const std::string refusal = folderPathRefusal(value);
        if (refusal.empty())
            return true;
        veltro::sendLogOutputItem(LogOutputItem{0, "フォルダ名", refusal, "フォルダ名を変更してください。", {}, {}});
        return false;
    }

    // The longest folder name a medium holds, in bytes of its Shift_JIS form.
    static constexpr std::size_t MAX_FOLDER_NAME_BYTES = 255;

    // Why a medium cannot hold the folders of that path below the kind's folder: each of them by
    // its name, and none may lead out of it; "" when it can.
    static std::string folderPathRefusal(const std::string& path)
    {
        if (path.front() == '/')
            return "フォルダパス名は「/」で始めずに入力してください。";
        for (std::size_t from = 0;;) {
            const std::size_t slash = path.find('/', from);
            const std::string refusal = folderNameRefusal(path.substr(from, slash - from));
            if (!refusal.empty() || slash == std::string::npos)
                return refusal;
            from = slash + 1;
        }
    }

    // Why a medium cannot hold a folder of that name; "" when it can.
    static std::string folderNameRefusal(const std::string& name)
    {
        if (name.empty())
            return "フォルダ名がありません。";
        if (name == "." || name == "..")
            return "フォルダ名に「" + name + "」は使用できません。";
        const std::size_t bytes = cp932::byteLength(name);
        if (bytes > MAX_FOLDER_NAME_BYTES)
            return "フォルダ名は" + std::to_string(MAX_FOLDER_NAME_BYTES) + "バイト以内で入力してください。（" +
                   std::to_string(bytes) + "バイトです。）";
        if (name.find_first_of("\\:*?\"<>|") != std::string::npos)
            return "フォルダ名には次の文字は使用できません。\n\\/:*?\"<>|";
        return {};
    }

protected:
    explicit EditFollowUp(brisco::IRule* rule) : IDataEditValidatation(rule) {}

    const rules_survey_100::SurveyEdition& edition() override { return rules_survey_100::editionOf(getIRule()); }

    // What the kind reads from the update's bag (kept in `m_bag`) before a replay is told apart.
    virtual void readBag(veltro::CommandParameter*) {}
    virtual bool isSubdivisionEntry(unsigned type) = 0;
    virtual bool isResultEntry(unsigned type) = 0;
    // The subdivision entry's step by the edited element.
    virtual bool actionSubdivisionEntry(brisco::IPelna* entry, const std::string& element, const std::string& value) = 0;
    virtual bool actionSaikubunInfo(brisco::IPelna* result, const std::string& element, const std::string& value) = 0;
    virtual bool actionSeikaName(brisco::IPelna* result, const std::string& element, const std::string& value) = 0;

    // The entry is related to the location record of its area number instead of the one it had (an
    // unknown number changes nothing); an emptied number leaves it related to none.
    virtual bool actionKuikiNo(brisco::IPelna* entry, const std::string&, const std::string& value)
    {
        if (!value.empty()) {
            brisco::IPelna* location = getSyuPelna(entry, value);
            if (!location)
                return true;
            for (brisco::IPelna* related : relatedOfType(entry, location->getType().pelnaID))
                unRelateFile(related, entry);
            return relateFile(location, entry);
        }
        brisco::RelateMasterOperator relations(::CommonFunction::getCommonMaster(rules_survey_100::OBJECT_TYPE_MASTER));
        if (!relations.initData())
            return false;
        std::vector<unsigned> owners;
        relations.getRelateList(entry->getType().pelnaID, brisco::RelateMasterOperator::RELATE_SUB, owners);
        if (owners.empty())
            return false;
        for (brisco::IPelna* related : relatedOfType(entry, owners.front()))
            unRelateFile(related, entry);
        return true;
    }

    // The location record of the area number among the entry's grandparent's children.
    virtual brisco::IPelna* getSyuPelna(brisco::IPelna* entry, std::string areaNumber)
    {
        brisco::TreeNode* parent = entry->getTreeMainRef()->getParentNode();
        brisco::TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
        for (brisco::IPelna* location :
             siblingsOfType(grandparent ? grandparent->getFirstChild() : nullptr, LOCATION_RECORD)) {
            if (vanto::DesignCommonFunction::getXMLSpecialData(location, AREA_OF_LOCATION) == areaNumber)
                return location;
        }
        return nullptr;
    }

    // True when no other result entry of the folder bears the name (case ignored), or the name is
    // free to repeat: a numbered result class of another subdivision, or the new object's name;
    // else the log tab says so.
    virtual bool IsNoneSeikaName(brisco::IPelna* result, std::string info, std::string name)
    {
        std::list<brisco::IPelna*> neighbours;
        brisco::TreeNode* parent = result->getTreeMainRef()->getParentNode();
        if (parent && parent->getReference())
            collectChild(parent->getReference(), neighbours);
        const std::string infoElement = vanto::DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_INFO);
        for (brisco::IPelna* other : neighbours) {
            if (other->getID() == result->getID())
                continue;
            if (other->getName().size() != name.size() || !cp932::equalsNoCase(other->getName(), name))
                continue;
            if (IsRelateName(other, name)) {
                brisco::PelnaXmlData* record = recordOf(other);
                if (info.empty() || !record || record->getData(infoElement) != info)
                    continue;
            }
            brisco::PelnaTypeMasterOperator types(::CommonFunction::getCommonMaster(rules_survey_100::OBJECT_TYPE_MASTER),
                                                  false);
            if (!types.initData())
                return false;
            if (name == veltro::newObjectName(types.getName(result->getType().pelnaID)))
                continue;
            veltro::sendLogOutputItem(LogOutputItem{1, "成果品名称変更", "既に同種類の成果品名称が登録されています。",
                                                    "成果品名称を変更してください。", {}, {}});
            return false;
        }
        return true;
    }

    // Whether the name is a numbered result class of the object's folder, which may repeat.
    virtual bool IsRelateName(brisco::IPelna* object, std::string name)
    {
        brisco::TreeNode* parent = object->getTreeMainRef()->getParentNode();
        const std::string path = folderPathOf(parent ? parent->getReference() : nullptr);
        std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
        if (!classes || path.empty())
            return false;
        std::vector<brisco::MasterData> results;
        classes->getMasterData(path, rules_survey_100::SurveyClassMasterOperator::SVY_LEVEL_4, results);
        for (const brisco::MasterData& item : results) {
            if (item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_CLASSNAME).toString() == name &&
                item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_REGULATION).toString().find('?') !=
                    std::string::npos)
                return true;
        }
        return false;
    }

    // Removes the sub-folder inside the XML update; the user sees nothing of a failed removal, the
    // trace goes to the error stream.
    virtual bool deleteRegulationFolder(brisco::IPelna* folder)
    {
        veltro::CommandParameter* bag = newBag(REGULATION_FOLDER_REMOVE);
        bag->setTarget(folder);
        if (!runInProcess(REGULATION_FOLDER_REMOVE, bag))
            std::fputs("failure : FileRemover::ActionEx()\n", stderr);
        return true;
    }

    // The objects of the object's child nodes, in order.
    bool collectChild(brisco::IPelna* object, std::list<brisco::IPelna*>& out)
    {
        for (brisco::TreeNode* child = object->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            if (child->getReference())
                out.push_back(child->getReference());
        }
        return true;
    }

    // The update's bag.
    veltro::CommandParameter* m_bag = nullptr;
};

}  // namespace surveykind
