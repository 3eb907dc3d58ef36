#pragma once
// What a guideline's module does once a project's guideline version changed to its own, after
// the records were converted: the objects its version needs that the earlier one had no kind of
// (place-holders and sub-folders of its records), made through commands, so that the change's
// undo takes them back. A module hands one out as its extension rule of this kind.

namespace brisco {

class IPelna;

inline constexpr unsigned VERSION_CHANGE_RULE = 102;

class IVersionChange {
public:
    virtual ~IVersionChange() = default;
    // `folder`: the guideline's folder in the converted project; false when something it needs
    // could not be made.
    virtual bool complete(IPelna* folder) = 0;

protected:
    IVersionChange() = default;
    IVersionChange(const IVersionChange&) = default;
    IVersionChange& operator=(const IVersionChange&) = default;
};

}  // namespace brisco
