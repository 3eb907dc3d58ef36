#pragma once
// The model of a thumbnail window: the folder and the ids of its files of
// the folder's file type, relisted when the window opens and on a refresh.

#include <vector>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace brisco {
class IPelna;
}

namespace veltro {

class ThumbNailObserver;

class ThumbNailSubject : public Subject {
public:
    explicit ThumbNailSubject(unsigned productId) : Subject(productId) {}

    bool initUpdate() override;
    SubjectFilter* createFilter() override;
    virtual std::vector<unsigned>& getFileList() { return m_files; }
    virtual unsigned getPelnaID() { return m_pelnaId; }
    virtual bool setPelnaID(unsigned id)
    {
        m_pelnaId = id;
        return true;
    }
    virtual brisco::IPelna* getIPelna() { return m_folder; }
    virtual void setIPelna(brisco::IPelna* folder) { m_folder = folder; }

private:
    std::vector<unsigned> m_files;
    brisco::IPelna* m_folder = nullptr;
    unsigned m_pelnaId = 0;
};

class ThumbNailSubjectFilter : public SubjectFilter {
public:
    explicit ThumbNailSubjectFilter(ThumbNailSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter* bag) override;
    bool equals(const SubjectFilter& other) override;
    virtual brisco::IPelna* getTarget() const;
    virtual void setTarget(brisco::IPelna* folder) { m_target = folder; }
    virtual bool isShowFile(unsigned roles);
    virtual bool setSelectedFiles(CommandParameter* bag);

private:
    brisco::IPelna* m_target = nullptr;
};

// Command 24784: the thumbnail window of the folder of the first target.
class ThumbNailReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual ThumbNailObserver* createThumbNailObserver();
    virtual ThumbNailSubject* createThumbNailSubject(unsigned productId);
    brisco::IPelna* getParamIPelna();
};

using ThumbNailCommand = ReceiverCommand<ThumbNailReciver>;

}  // namespace veltro
