#pragma once
#include <list>
#include <memory>

#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class CommandStack;

// The relate dialog's data: the owners, the related and unrelated objects of
// the chosen sub-category, and a private command stack that is active while
// the dialog is open, so Cancel can take back everything done in it.
class RelateDlgSubject : public Subject {
public:
    explicit RelateDlgSubject(unsigned productID);
    ~RelateDlgSubject() override;

    bool update(CommandParameter* bag) override;
    bool initUpdate() override;
    SubjectFilter* createFilter() override;
    virtual std::list<brisco::IPelna*>& getOwners() { return m_owners; }
    virtual std::list<brisco::IPelna*>& getRelatedSubs() { return m_relatedSubs; }
    virtual std::list<brisco::IPelna*>& getUnRelatedSubs() { return m_unrelatedSubs; }
    virtual std::list<unsigned>& getSubCategory() { return m_subCategories; }
    // Undoes every command done while the dialog was open, newest first.
    virtual bool stackCancel();

    brisco::IPelna* getInitSelectObject() const { return m_initObject; }
    bool setInitSelectObject(brisco::IPelna* object);
    brisco::IPelna* getSelectOwner() const { return m_selectOwner; }
    bool setSelectOwner(brisco::IPelna* owner);
    unsigned getSelectSubCategory() const { return m_selectSubCategory; }
    // False, and no change, for a type that is not one of the sub-categories.
    bool setSelectSubCategory(unsigned pelnaId);
    unsigned getOwnerPelnaID() const { return m_ownerPelnaId; }
    bool setOwnerPelnaID(unsigned pelnaId);

private:
    std::list<brisco::IPelna*> m_owners;
    std::list<brisco::IPelna*> m_relatedSubs;
    std::list<brisco::IPelna*> m_unrelatedSubs;
    std::list<unsigned> m_subCategories;
    brisco::IPelna* m_initObject = nullptr;
    brisco::IPelna* m_selectOwner = nullptr;
    unsigned m_ownerPelnaId = 0;
    unsigned m_selectSubCategory = 0;
    std::unique_ptr<CommandStack> m_stack;
    CommandStack* m_previousStack = nullptr;
    bool m_stackActive = false;
};

// Brings the relate dialog's data up to date from the dialog's notifications
// and from the relate and unrelate commands.
class RelateDlgSubjectFilter : public SubjectFilter {
public:
    explicit RelateDlgSubjectFilter(Subject* subject);

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter*) override { return false; }
    bool equals(const SubjectFilter&) override { return false; }
    virtual bool initRelateData(CommandParameter* bag);
    virtual bool updateSubList();
    virtual bool selectChangedSubCategory(CommandParameter* bag);
    virtual bool selectChangedOwner(CommandParameter* bag);
    virtual bool initOwner(brisco::IPelna* object);
    virtual bool initSub(brisco::IPelna* object);
    virtual bool initSubCategoryList(unsigned ownerType);
    virtual bool updateUnrelatedSubList();
    virtual bool updateRelatedSubList();
    virtual bool setInitSelectObject(brisco::IPelna* object);
    // 1 when the type owns relations, 2 when it is related to, 0 otherwise.
    virtual unsigned isOwner(unsigned pelnaId);

protected:
    RelateDlgSubject& subject() const;

private:
    bool collectOwners(brisco::TreeNode* first);
};

}  // namespace veltro
