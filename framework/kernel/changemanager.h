#pragma once
#include <list>

#include "core/runtime/pelnamanager.h"

namespace veltro {

class CommandParameter;
class Subject;

// Manager 103: passes a command's bag to every subject it holds.
class ChangeManager : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 103;

    explicit ChangeManager(brisco::MANAGER_TYPE type);
    ~ChangeManager() override;

    // The bag stays the caller's.
    virtual bool change(CommandParameter* bag);
    // Takes ownership of the subject.
    virtual bool appendSubject(Subject* subject);
    // Deletes the subject.
    virtual bool removeSubject(Subject* subject);

protected:
    virtual void setActiveSubject(Subject* subject);
    virtual Subject* getActiveSubject();
    virtual void changeAll();
    virtual bool deleteData();

private:
    std::list<Subject*> m_subjects;
    Subject* m_activeSubject = nullptr;
};

}  // namespace veltro
