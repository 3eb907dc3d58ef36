#pragma once
// Command 32792: an empty project of the object types that the object-type
// master creates, with the main window's folder tree and result bar. The
// edition gives the tree its own subject through createTreeSubject.

#include <list>
#include <utility>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class TreeNode;
}

namespace veltro {

class Observer;
class TreeSubject;

class NewCreateReciver : public Reciver {
public:
    using Reciver::Reciver;

    bool action() override;

protected:
    // The node made for an object type in this run; null when none was.
    virtual brisco::TreeNode* getListData(unsigned typeId);
    virtual bool setListData(unsigned typeId, brisco::TreeNode* node);
    virtual Observer* createTreeObserver();
    virtual TreeSubject* createTreeSubject(unsigned productId);

    bool createResultBar();

private:
    bool clearProjectFilePath();
    bool createObjects();
    bool createTree();

    std::list<std::pair<unsigned, brisco::TreeNode*>> m_created;
};

using NewCreateCommand = ReceiverCommand<NewCreateReciver>;

}  // namespace veltro
