#pragma once
#include <string>

namespace veltro {

// Reads the product id recorded in a project file, so that a file of another
// edition can be refused.
class CheckProductID {
public:
    enum eFileType { QDS = 0, QDK = 1, OTHER = -1 };

    CheckProductID() = default;
    virtual ~CheckProductID() = default;

    // A product id already read stays in force.
    void setPath(const std::string& path) { m_path = path; }
    // 0 when the file cannot be read. A file that records no id (empty, no XML,
    // no productID) gives the id its extension implies.
    unsigned getProductID();
    // 1 when the id equals the one read, 2 when the file recorded none and the id
    // is only the one its extension implies, otherwise 0.
    unsigned check(unsigned productId) const;

protected:
    eFileType getFileType() const;

private:
    std::string m_path;
    unsigned m_productId = 0;
    bool m_recorded = false;
};

}  // namespace veltro
