#pragma once
// Whether the objects of one type under one parent are still within the
// object-type master's registration limit.

namespace brisco {

class IPelna;

class FileRegistChecker {
public:
    virtual ~FileRegistChecker();
    static bool checkRegistMax(IPelna* object);
    static bool checkRegistMax(unsigned objectId);

protected:
    FileRegistChecker() = default;
};

}  // namespace brisco
