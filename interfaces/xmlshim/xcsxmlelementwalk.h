#pragma once
// Walks over a whole tree that the callers would otherwise make through a
// handle per node: one pass in Xerces, handles made only for the elements
// answered or asked for.

#include <cstddef>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

// The elements of a tree as a walk in document order meets them: the element
// top and every element below it through elements (not those inside entity
// references). Places are numbered from 0 in that order; a handle is made only
// when one is asked for. The places stay those of the walk when the tree changes.
class XcsXmlElementTable
{
public:
    // Empty when top is no element.
    explicit XcsXmlElementTable(const XcsXmlNode& top);

    std::size_t size() const { return m_entries.size(); }
    // Whether the walk met no entity reference: then the table holds every
    // element below top that a search by name finds.
    bool whole() const { return !m_entities; }
    XcsXmlNode node(std::size_t place) const;
    // The parent's place; its own for the first.
    std::size_t parent(std::size_t place) const { return m_entries[place].parent; }
    // Past the place of its last descendant.
    std::size_t end(std::size_t place) const { return m_entries[place].end; }
    // xcsXmlNameKey(node(place)).
    const void* nameKey(std::size_t place) const;
    // How the element's children began when the table was made: the run of
    // elements it started with, and whether the child after that run was none
    // or a text whose getValue() was empty, so that the element has no child
    // with a value once the run is gone. Read by the walk, while the nodes are
    // at hand; no text is made to tell.
    struct Lead
    {
        std::size_t elements = 0;
        bool thenEmpty = false;
    };
    const Lead& lead(std::size_t place) const { return m_entries[place].lead; }
    // Takes the element out as node(parent(place)).removeChild(node(place))
    // does, throwing what it throws, without the handles; the first as
    // node(0).getParentNode().removeChild(node(0)).
    void takeOut(std::size_t place) const;
    // Asks the processor for the element and its parent ahead of their use,
    // for a caller that goes over places far apart in a large tree; changes
    // nothing any call answers.
    void prefetch(std::size_t place) const;
    // Once prefetch has brought the element near: its siblings too.
    void prefetchSiblings(std::size_t place) const;

    // While one lives, the table's takeOut of any place but the first leaves
    // the document's edit stamp alone; when the outermost ends, the stamp
    // moves once if any of those removals would have moved it. For a run of
    // removals that nothing reads the stamp between: each stamp is a step of
    // one sequence for the whole process, and a step costs a wait for every
    // write before it.
    class Removals
    {
    public:
        explicit Removals(const XcsXmlElementTable& table);
        ~Removals();
        Removals(const Removals&) = delete;
        Removals& operator=(const Removals&) = delete;

    private:
        const XcsXmlElementTable& m_table;
    };

private:
    struct Entry
    {
        XERCES_CPP_NAMESPACE::DOMNode* node;
        // The name key, read while the walk has the node at hand: an element keeps its name.
        const void* name;
        std::size_t parent;
        std::size_t end;
        Lead lead;
    };
    // The entries go on the memory a run keeps (XcsXmlKeptMemory): the table of a
    // document built again then grows on the pages of the first one's.
    template <class T>
    struct KeptAllocator
    {
        using value_type = T;
        KeptAllocator() = default;
        template <class U>
        KeptAllocator(const KeptAllocator<U>&)
        {
        }
        T* allocate(std::size_t count) { return static_cast<T*>(allocateKept(count * sizeof(T))); }
        void deallocate(T* block, std::size_t) { freeKept(block); }
        friend bool operator==(const KeptAllocator&, const KeptAllocator&) { return true; }
    };
    static void* allocateKept(std::size_t bytes);
    static void freeKept(void* block);

    XcsXmlNode m_top; // keeps the document
    std::vector<Entry, KeptAllocator<Entry>> m_entries;
    bool m_entities = false;
    // The Removals living, and whether one of their removals is owed a stamp.
    mutable unsigned m_holding = 0;
    mutable bool m_owed = false;
};

// The first element root.getElementsByTagName(name) answers, found without
// the search going on past it; null when there is none.
XcsXmlNode xcsXmlFirstElementNamed(const XcsXmlNode& root, const std::string& name);

// The element at place (0 the first) of what root.getElementsByTagName(name)
// answers, found without the search going on past it; null when there are fewer.
XcsXmlNode xcsXmlElementNamedAt(const XcsXmlNode& root, const std::string& name, std::size_t place);

// The last element root.getElementsByTagName(name) answers, found by a walk
// back from the end of the tree that meets only what follows it (the newest
// record of a master, appended last, at once); null when there is none.
XcsXmlNode xcsXmlLastElementNamed(const XcsXmlNode& root, const std::string& name);

// For each name, what root.getElementsByTagName(name) answers when the
// searches run name after name and each takes out what it found: an element
// an earlier name found, or one inside it, is left out. From one walk; a name
// getElementsByTagName refuses is refused before anything is found.
std::vector<XcsXmlNodeList> xcsXmlElementsByNames(const XcsXmlNode& root, const std::vector<std::string>& names);

// xcsXmlElementsByNames(table.node(0), names) as places of a whole table,
// without a walk of its own; refuses what that refuses.
std::vector<std::vector<std::size_t>> xcsXmlPlacesByNames(const XcsXmlElementTable& table,
                                                          const std::vector<std::string>& names);
