/*
 * Finds where a new relation belongs in the acceptor's list by walking the whole tree from its
 * root, so that related objects in different folders keep tree order.
 */
#include "rules/rules_cadastre_hnb_200/relate.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"

namespace rules_cadastre_hnb_200 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* acceptor) : surveykind::Relate(rule, acceptor) {}

Relate::~Relate() = default;

brisco::IPelna* Relate::getInsertPoint(brisco::IPelna* sender)
{
    brisco::TreeNode* main = sender ? sender->getTreeMainRef() : nullptr;
    if (!main)
        return nullptr;
    brisco::TreeNode* root = main;
    while (root->getParentNode())
        root = root->getParentNode();
    brisco::PelnaRelate& acceptor = getAcceptor();
    brisco::NodeIterator walk(root, true, nullptr);
    bool after = false;
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        // Reference nodes are skipped, since an object's place is that of its main node.
        if (!object || object->getTreeMainRef() != node)
            continue;
        if (object == sender)
            after = true;
        else if (after && acceptor.isRelate(object))
            return object;
    }
    // Null means that no related object follows the sender. With A and C related and B standing
    // between them, B gets C instead.
    return nullptr;
}

}  // namespace rules_cadastre_hnb_200
