#pragma once
// The orders of a file list: each compares two object ids by one key of the
// objects, looked up on every call.

#include <string>

namespace veltro {

class SortFunctor {
public:
    explicit SortFunctor(std::string element) : m_element(std::move(element)) {}
    virtual ~SortFunctor() = default;
    virtual bool operator()(unsigned first, unsigned second) const = 0;

protected:
    const std::string& element() const { return m_element; }

private:
    std::string m_element;
};

class FileNameSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
    bool operator()(unsigned first, unsigned second) const override;
};

// A file without file information (a virtual file) sorts before every real file.
class FileSizeSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
    bool operator()(unsigned first, unsigned second) const override;
};

class FileUpdateTimeSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
    bool operator()(unsigned first, unsigned second) const override;
};

class FilePathSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
    bool operator()(unsigned first, unsigned second) const override;
};

class XmlDataSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
    bool operator()(unsigned first, unsigned second) const override;
};

// The element's text as a decimal number; text that is no number reads as 0.
class FileNumSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
    bool operator()(unsigned first, unsigned second) const override;
};

}  // namespace veltro
