#pragma once
#include <string>

#include "framework/kernel/mement.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace veltro {

// Points the registered file of "Target" at the file of "Path": the path, the
// file name element of its record and its automatic information; in a bulk
// change ("GeneralBool") a log line, and with "GeneralInt" 0 a refresh.
class LinkReferenceReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool createMement();
    virtual brisco::PelnaXmlData* getXmlData();
    virtual std::string getElementName(int item);
    virtual std::string getFileName();
    virtual bool setPath(std::string path);
    virtual brisco::IPelna* getTarget();
    virtual std::string getParentPath();

private:
    brisco::IPelna* m_target = nullptr;
};

using LinkReferenceCommand = ReceiverCommand<LinkReferenceReciver, true>;

// Left by a link change: sets the old path back.
class LinkChangeMement : public Mement {
public:
    LinkChangeMement(std::string path, unsigned objectId);
    bool action() override;

private:
    std::string m_path;
    unsigned m_objectId;
};

}  // namespace veltro
