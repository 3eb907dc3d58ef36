#pragma once
// The module-wide request that a survey kind's edit follow-up leaves for its naming rule: build
// the next result-file name afresh. A kind rule derives from it virtually, so that a rule of two
// families (the land kind) keeps one flag for both.

#include <string>

namespace brisco {
class IPelna;
}

namespace rules_survey_100 {

class GlobalFlagSource {
public:
    virtual ~GlobalFlagSource();

    virtual bool getGlobalFlag() const { return m_globalFlag; }
    // Answers the previous value.
    virtual bool setGlobalFlag(bool value);
    // The file's delivery name built afresh. The request ends with the answer: a name that stops
    // before it reads the request would leave it standing for the next name asked, another file's.
    std::string imageNameAfresh(brisco::IPelna* file);

private:
    bool m_globalFlag = false;
};

}  // namespace rules_survey_100
