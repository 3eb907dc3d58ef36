#pragma once
// Where the inserts, hatches, blocks and loops of a drawing point to: the links of a copy moved
// over to the copy's own blocks, loops and workspace, and the links to a block or loop that goes
// cleared, so that nothing keeps pointing at what another drawing owns or what was deleted.

#include <map>

class CGtBlock;
class CGtBoundary;
class CGtElement;
class CGtObject;
class CGtWorkspace;

class CGtBinding {
 public:
  // Block and loop links to `from` become links to `to`.
  CGtBinding(const CGtWorkspace* from, const CGtWorkspace* to) : fromWorkspace_(from), toWorkspace_(to) {}

  // Inserts of `from` show `to` (NULL: no block); hatches bounded by loop `from` take `to`.
  void MapBlock(const CGtBlock* from, CGtBlock* to) { blocks_[from] = to; }
  void MapBoundary(const CGtBoundary* from, CGtBoundary* to) { boundaries_[from] = to; }

  // Rebinds the object and everything it owns: a symbol's block, a hatch's pattern, the elements
  // of a block or loop. The blocks an insert shows are not its own and are not walked.
  void Apply(CGtObject& object) const;
  void Apply(CGtElement& element) const;
  void Apply(CGtBlock& block) const;
  void Apply(CGtBoundary& boundary) const;

 private:
  const CGtWorkspace* Workspace(const CGtWorkspace* workspace) const;
  CGtBoundary* Boundary(CGtBoundary* boundary) const;

  const CGtWorkspace* fromWorkspace_;
  const CGtWorkspace* toWorkspace_;
  std::map<const CGtBlock*, CGtBlock*> blocks_;
  std::map<const CGtBoundary*, CGtBoundary*> boundaries_;
};
