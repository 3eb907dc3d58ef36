#pragma once
// The subject of the application-master dialog: while the dialog is open the
// commands it sends land on a command stack of its own, and a cancel of the
// dialog (32834) undoes all of them.

#include "framework/commands/dialogcommandstack.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace veltro {

class AppMasterDlgSubject : public Subject {
public:
    explicit AppMasterDlgSubject(unsigned productId) : Subject(productId) {}

    bool update(CommandParameter* bag) override;
    // Makes the private stack the active one, then fills the observers.
    bool initUpdate() override;
    SubjectFilter* createFilter() override;
    // Undoes every command of the private stack, newest first.
    virtual bool stackCancel();

private:
    DialogCommandStack m_stack;
};

// Lets no notification through to the dialog's observer.
class AppMasterDlgSubjectFilter : public SubjectFilter {
public:
    explicit AppMasterDlgSubjectFilter(AppMasterDlgSubject* subject) : SubjectFilter(subject) {}
    bool get(CommandParameter*) override { return false; }
    bool isInclude(CommandParameter*) override { return false; }
    bool equals(const SubjectFilter&) override { return false; }
};

}  // namespace veltro
