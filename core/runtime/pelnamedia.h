#pragma once
// Role 0x10: a delivery medium with its number.

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

class PelnaMedia : public IPelnaCoreRole {
public:
    PelnaMedia(PELNA_TYPE type, IPelna* core);
    explicit PelnaMedia(PELNA_TYPE type);
    ~PelnaMedia() override;

    virtual int getMediaNum() const;
    virtual bool setMediaNum(int number);

private:
    int m_mediaNum = 0;
};

} // namespace brisco
