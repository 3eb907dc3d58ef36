#pragma once
// 24590: another guideline version for the guideline folders of the open project. A lower version
// and a change whose records cannot be converted are refused; otherwise the object-type master is
// rebuilt for the new choice, folders that gain or lose their guideline are made anew, the
// records below a folder whose schema version changes go through the conversion files step by
// step, and the new versions' modules make what their versions need beyond the records. Every
// record is converted before anything of the project changes, so that a conversion that fails
// leaves the project as it was. The change is one undo step (the history before it goes); its
// redo makes it again with the choice it was made with.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/specdefitem.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "interfaces/xmlshim/xmldomdocument.h"

namespace brisco {
class PelnaTypeRows;
class TreeNode;
}

namespace veltro {
class VersionChangeMement;
}

namespace veltro {

class SchemaConvertReciver : public Reciver {
public:
    using Reciver::Reciver;
    ~SchemaConvertReciver() override;
    bool action() override;

protected:
    virtual bool checkLowerVersion(std::vector<SpecDefItem> selection);
    virtual bool checkConvertible(std::vector<SpecDefItem> selection);
    virtual std::string getGuidelineSchemaVersion(unsigned guideline, std::vector<SpecDefItem> settings);
    virtual bool existConvertFiles(unsigned guideline, const std::string& before, const std::string& after);
    virtual bool isUnderType(unsigned rootType, unsigned type, unsigned parentType);

    using Versions = std::map<unsigned, std::string>;
    using Specs = std::map<unsigned, std::string>;
    using Roles = std::map<unsigned, unsigned>;

    // The project's current settings.
    void takeSnapshot(Versions& versions, Specs& specs, Roles& roles);
    void takeSnapshot(const std::vector<SpecDefItem>& settings, Versions& versions, Specs& specs, Roles& roles);
    void rebuildGuidelineFolder(unsigned guideline);
    void convertGuidelineData(unsigned guideline);
    void reshapeGuideline(unsigned guideline);
    // Objects named after their type take the type's new name; one with a name of its own (a
    // numbered folder) keeps it. `before`: the object-type master before the change.
    void takeTypeNames(const brisco::PelnaTypeRows* before);
    // The record's document converted from one schema version to the other; null when a step
    // cannot be made.
    std::unique_ptr<XmlDOMDocument<>> convertRecord(brisco::TreeNode* node, const std::string& before,
                                                    const std::string& after);
    brisco::TreeNode* findNodeByType(brisco::TreeNode* root, unsigned type);
    static std::string getLastPathPart(const std::string& text);

    Versions m_beforeVersions;
    Versions m_afterVersions;
    std::map<unsigned, unsigned> m_schemaIds;
    Specs m_beforeSpecs;
    Specs m_afterSpecs;
    Roles m_beforeRoles;
    Roles m_afterRoles;
    std::map<unsigned, unsigned> m_guidelineSchemaIds;
    std::vector<unsigned> m_subtreeTypes;

private:
    // The versions step by step from before to after among the schema's; empty when one of them
    // is not a version of it. Each step names the file's lower and higher version.
    struct ConvertStep {
        std::string lower;
        std::string higher;
    };
    bool walkSteps(unsigned schemaId, const std::string& before, const std::string& after, bool fromFirst,
                   std::string& prefix, std::vector<ConvertStep>& steps);
    // Converts every record of the guidelines whose spec changes into m_converted; false at the
    // first record that cannot be converted.
    bool prepareConversion(const std::vector<SpecDefItem>& selection);
    // from and to: the versions of the guideline's schema before and after.
    bool prepareGuideline(unsigned guideline, const Versions& after, const std::string& from, const std::string& to);
    void refuse(unsigned guideline, const std::string& spec);
    // The choice the change was made with, in its bag, for its redo.
    void keepChoice(const std::vector<SpecDefItem>& selection);
    bool keptChoice(std::vector<SpecDefItem>& selection);
    void completeVersions(const std::vector<SpecDefItem>& before, const std::vector<SpecDefItem>& after);

    // What the change alters, noted for its undo; the command owns it.
    VersionChangeMement* m_record = nullptr;
    // Object id to its converted document, made before the project changes.
    std::map<unsigned, std::unique_ptr<XmlDOMDocument<>>> m_converted;
    // The guideline and spec that the selection asks for, for the refusal message.
    std::map<unsigned, std::string> m_selectedSpecs;
    // Why the change cannot be made, in the user's words, when the master set lacks what it needs
    // (a conversion file); "" when nothing particular is known.
    std::string m_missing;
};

using SchemaConvertCommand = ReceiverCommand<SchemaConvertReciver>;

}  // namespace veltro
