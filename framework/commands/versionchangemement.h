#pragma once
// The undo record of a guideline version change (24590): the project given back as it stood
// before it. First what the new versions' modules made after the conversion, by their own
// records while those modules are still loaded; then the objects made anew taken away and the
// folders taken away put back at their places; every record, role set and name the change
// rewrote; last the earlier guideline choice with its object-type master and rule modules.

#include <memory>
#include <string>
#include <vector>

#include "core/masters/specdefitem.h"
#include "framework/kernel/mement.h"
#include "interfaces/xmlshim/xmldomdocument.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

// The views are closed and the result tab emptied before the tree changes.
void closeViewsAndResults(unsigned productId);

class VersionChangeMement : public Mement {
public:
    // `before`: the project's guideline choice before the change, in the spec-definition order.
    VersionChangeMement(unsigned productId, std::vector<SpecDefItem> before);
    ~VersionChangeMement() override;
    VersionChangeMement(const VersionChangeMement&) = delete;
    VersionChangeMement& operator=(const VersionChangeMement&) = delete;

    bool action() override;

    // What the change is about to alter of the object, each kept the first time only.
    void keepRecord(brisco::IPelna* object);
    void keepRoles(brisco::IPelna* object);
    void keepName(brisco::IPelna* object);
    // A folder about to be taken away with everything below it, and an object made anew.
    void keepRemoved(brisco::TreeNode* folder);
    void keepMade(brisco::IPelna* object);
    // The records of what the new versions' modules do after the conversion.
    MacroMement& followUps() { return m_followUps; }

private:
    struct Kept {
        unsigned id = 0;
        std::unique_ptr<XmlDOMDocument<>> document;
        bool roles = false;
        unsigned roleBits = 0;
        bool named = false;
        std::string name;
    };
    // A node of a subtree taken away, in tree order: its object, the object of its parent and of
    // its next sibling (0 for none), and whether it is its object's main node.
    struct Placed {
        unsigned id = 0;
        unsigned parentId = 0;
        unsigned nextId = 0;
        bool main = true;
    };

    Kept& kept(brisco::IPelna* object);
    void putBack(const std::vector<Placed>& nodes);

    unsigned m_productId;
    std::vector<SpecDefItem> m_before;
    std::vector<Kept> m_kept;
    std::vector<std::vector<Placed>> m_removed;
    std::vector<unsigned> m_made;
    MacroMement m_followUps;
};

}  // namespace veltro
