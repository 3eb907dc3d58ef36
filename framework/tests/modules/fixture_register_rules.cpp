// A rule module for the registration tests: the core's default file register,
// remover and relater, and a naming rule that names a file "rep" and its own name.
// FIXTURE_REGISTER_REFUSE names the register's hook ("before", "action" or
// "after") whose answer is false. FIXTURE_EDIT_CHECK, when set, makes an edit
// validation whose check answers "yes" or refuses; FIXTURE_EDIT_REFUSE then names
// the list edit's hook ("before" or "after") that refuses, or that refuses once
// ("after-once"); "update" refuses every follow-up of the XML update, its undo's
// replays included. FIXTURE_MOVE_REFUSE, when set, makes a file mover that
// refuses every move. FIXTURE_CHOICES, when
// set, makes a choice list of three entries for every element. FIXTURE_SEQUENCE,
// when set, orders the records of the REPORT folder as the core's default does.
// FIXTURE_POSITION_NAMES names a file after its place among the files of its
// type in its folder (report01.pdf, ...). FIXTURE_CHECK_THROW makes a data checker that throws at its "first" step, or
// at its "next" step after one finding. FIXTURE_REPEAT_REFUSE, when set to a
// number, makes a repeat operator that refuses a dialog's list at that index
// (the first group holding a value "x", for the group check); set to "action"
// it takes every repeated edit itself. FIXTURE_UNRELATE_REFUSE, when set, makes the
// relater's step after an unrelate answer false.

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/idatachecker.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/inamingrule.h"
#include "core/rules/irelate.h"
#include "core/rules/irepeatparentelement.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "platform/win/module.h"

using namespace brisco;

namespace {

bool refused(const char* hook)
{
    const char* which = std::getenv("FIXTURE_REGISTER_REFUSE");
    return which && std::string(which) == hook;
}

class FixtureRegister : public IFileRegister {
public:
    explicit FixtureRegister(IRule* owner) : IFileRegister(owner) {}
    bool beforeAction(IPelna* object, veltro::CommandParameter* bag) override
    {
        return !refused("before") && IFileRegister::beforeAction(object, bag);
    }
    bool action(IPelna* object, veltro::CommandParameter* bag) override
    {
        return !refused("action") && IFileRegister::action(object, bag);
    }
    bool afterAction(IPelna* object, veltro::CommandParameter* bag) override
    {
        return !refused("after") && IFileRegister::afterAction(object, bag);
    }
};

// With FIXTURE_REMOVE_REFUSE set to "1" the guideline refuses every removal; set to a name, the
// removal of the object of that name. FIXTURE_REMOVE_NESTS "file:folder" has the removal of the
// file of that name remove the guideline folder of that name first, inside it (as a boring file
// takes its data-sheet folder); a refused folder removal refuses the file's.
class FixtureRemover : public IFileRemover {
public:
    explicit FixtureRemover(IRule* owner) : IFileRemover(owner) {}
    bool beforeAction(IPelna* object, veltro::CommandParameter* bag) override
    {
        const char* refused = std::getenv("FIXTURE_REMOVE_REFUSE");
        if (refused && (std::string(refused) == "1" || object->getName() == refused))
            return false;
        if (!removeNested(object, bag))
            return false;
        return IFileRemover::beforeAction(object, bag);
    }

private:
    // The folder's removal hands its undo records to the file's.
    static bool removeNested(IPelna* object, veltro::CommandParameter* bag)
    {
        const char* nests = std::getenv("FIXTURE_REMOVE_NESTS");
        const std::string pair = nests ? nests : "";
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos || pair.substr(0, colon) != object->getName())
            return true;
        TreeNode* parent = object->getTreeMainRef() ? object->getTreeMainRef()->getParentNode() : nullptr;
        for (TreeNode* child = parent ? parent->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
            IPelna* folder = child->getReference();
            if (!folder || folder->getName() != pair.substr(colon + 1))
                continue;
            auto* remove = new veltro::CommandParameter({1009, 32873, 1});
            remove->setTarget(new unsigned(folder->getID()));
            std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(32873, remove));
            if (!command || !veltro::runInProcessCommand(command.get()))
                return false;
            veltro::ICommand* owner = bag ? bag->getCommand() : nullptr;
            return owner && command->releaseMement(*owner);
        }
        return true;
    }
};

class FixtureNaming : public INamingRule {
public:
    explicit FixtureNaming(IRule* owner) : INamingRule(owner) {}
    std::string getImageFileName(IPelna* object) override { return object->getName(); }
    bool setImageFileName(IPelna*, std::string) override { return false; }
    std::string updateImageFileName(IPelna* object) override
    {
        if (!std::getenv("FIXTURE_POSITION_NAMES"))
            return "rep" + object->getName();
        unsigned place = 0;
        for (brisco::TreeNode* node = object->getTreeMainRef(); node; node = node->getPreviousSibling()) {
            if (node->getReference() && node->getReference()->getType().pelnaID == object->getType().pelnaID)
                ++place;
        }
        return (place < 10 ? "report0" : "report") + std::to_string(place) + ".pdf";
    }
};

class FixtureEditCheck : public IDataEditValidatation {
public:
    explicit FixtureEditCheck(IRule* owner) : IDataEditValidatation(owner) {}
    bool actionCheck(IPelna*, const std::string&, const std::string&, void*) override
    {
        const char* answer = std::getenv("FIXTURE_EDIT_CHECK");
        return answer && std::string(answer) == "yes";
    }
    bool beforeAction(IPelna*, const std::string&, veltro::CommandParameter*) override { return !editRefused("before"); }
    bool action(IPelna*, const std::string&, veltro::CommandParameter*) override { return !editRefused("after"); }
    bool action(IPelna*, const std::string&, const std::string&, veltro::CommandParameter*) override
    {
        return !editRefused("update");
    }

private:
    static bool editRefused(const char* hook)
    {
        const char* which = std::getenv("FIXTURE_EDIT_REFUSE");
        if (!which)
            return false;
        // Refuses the edit, and lets the framework's restoring edit through.
        if (std::string(which) == std::string(hook) + "-once") {
            ::unsetenv("FIXTURE_EDIT_REFUSE");
            return true;
        }
        return std::string(which) == hook;
    }
};

class FixtureChoices : public IComboSelectDataCreater {
public:
    explicit FixtureChoices(IRule* owner) : IComboSelectDataCreater(owner) {}
    unsigned getSelectList(IPelna*, const std::string&, std::list<SelectListItem>& out) override
    {
        out = {{"3", "三"}, {"1", "一"}, {"2", "二"}};
        return static_cast<unsigned>(out.size());
    }
};

class FixtureSequence : public IPelnaSequenceOperator {
public:
    explicit FixtureSequence(IRule* owner) : IPelnaSequenceOperator(owner) {}
    unsigned getSpecFolderID() override { return 2000; }
};

class FixtureFailingChecker : public IDataChecker {
public:
    explicit FixtureFailingChecker(IRule* owner) : IDataChecker(owner) {}
    bool checkData() override
    {
        if (failsAt("first"))
            throw std::runtime_error("the checker cannot read its master");
        addResult("形式", "違います。", "", "△");
        return true;
    }
    bool checkNextData() override
    {
        m_results.clear();
        if (failsAt("next"))
            throw std::runtime_error("the checker cannot read its master");
        return false;
    }
    KeyMap& getSerialMap(unsigned) override { return m_keys; }
    KeyMap& getFileMap(unsigned) override { return m_keys; }
    KeyMap& getFileNameMap(unsigned) override { return m_keys; }

private:
    static bool failsAt(const char* step)
    {
        const char* which = std::getenv("FIXTURE_CHECK_THROW");
        return which && std::string(which) == step;
    }

    KeyMap m_keys;
};

class FixtureMover : public IFileMover {
public:
    explicit FixtureMover(IRule* owner) : IFileMover(owner) {}
    bool action(IPelna*, IPelna*) override { return false; }
};

class FixtureRelate : public IRelate {
public:
    FixtureRelate(IRule* owner, IPelna* acceptor) : IRelate(owner, acceptor) {}
    bool afterUnRelateAction(IPelna* sender) override
    {
        return !std::getenv("FIXTURE_UNRELATE_REFUSE") && IRelate::afterUnRelateAction(sender);
    }
};

class FixtureRepeat : public IRepeatParentElement {
public:
    explicit FixtureRepeat(IRule* owner) : IRepeatParentElement(owner) {}
    bool action(IPelna*, std::string&, int) override { return setting() == "action"; }
    bool checkEndDialog(IPelna*, std::string&, std::vector<std::string>&, long& result) override
    {
        return !refuseAt(result);
    }
    bool checkEndDialog(IPelna*, std::string&, long, long, std::vector<std::string>&,
                        std::vector<std::string>& values, long& result) override
    {
        for (const std::string& value : values) {
            if (value == "x")
                return !refuseAt(result);
        }
        return true;
    }

private:
    static std::string setting()
    {
        const char* which = std::getenv("FIXTURE_REPEAT_REFUSE");
        return which ? which : "";
    }
    static bool refuseAt(long& result)
    {
        const std::string which = setting();
        if (which.empty() || which == "action")
            return false;
        result = std::atol(which.c_str());
        return true;
    }
};

class FixtureRule : public IRule {
public:
    HINSTANCE getModuleHandle() override { return PELNA_THIS_MODULE(); }
    INamingRule* createNamingRule() override { return new FixtureNaming(this); }
    IRelate* createRelater(IPelna* object) override { return new FixtureRelate(this, object); }
    IImageCreater* createImageCreater() override { return nullptr; }
    IImageReader* createImageReader() override { return nullptr; }
    IDataChecker* createDataChecker() override
    {
        return std::getenv("FIXTURE_CHECK_THROW") ? new FixtureFailingChecker(this) : nullptr;
    }
    IAssistFileCreater* createAssistFileCreater() override { return nullptr; }
    IAssistFileReader* createAssistFileReader() override { return nullptr; }
    IComboSelectDataCreater* createComboSelectDataCreater() override
    {
        return std::getenv("FIXTURE_CHOICES") ? new FixtureChoices(this) : nullptr;
    }
    IPelnaSequenceOperator* createPelnaSequenceOperator() override
    {
        return std::getenv("FIXTURE_SEQUENCE") ? new FixtureSequence(this) : nullptr;
    }
    IFileRegister* createFileRegister() override { return new FixtureRegister(this); }
    IFileRemover* createFileRemover() override { return new FixtureRemover(this); }
    IFileMover* createFileMover() override
    {
        return std::getenv("FIXTURE_MOVE_REFUSE") ? new FixtureMover(this) : nullptr;
    }
    IDataEditValidatation* createDataEditValidation() override
    {
        return std::getenv("FIXTURE_EDIT_CHECK") ? new FixtureEditCheck(this) : nullptr;
    }
    IRepeatParentElement* createRepeatParentElement() override
    {
        return std::getenv("FIXTURE_REPEAT_REFUSE") ? new FixtureRepeat(this) : nullptr;
    }
};

std::unique_ptr<FixtureRule> rule;

}  // namespace

extern "C" IRule* getRules()
{
    if (!rule)
        rule = std::make_unique<FixtureRule>();
    return rule.get();
}
