#pragma once
// While one lives, the documents that the calling thread builds (not those it reads from files)
// keep their large blocks when they go, for the next documents of that thread; the blocks are
// freed when it goes. A run that builds the same large document more than once then takes its
// pages from the system once, where the heap would hand them back and fault them in again.
// One made while another lives on the thread leaves the keeping to the outer one.

class XcsXmlKeptMemory
{
public:
    XcsXmlKeptMemory();
    ~XcsXmlKeptMemory();
    XcsXmlKeptMemory(const XcsXmlKeptMemory&) = delete;
    XcsXmlKeptMemory& operator=(const XcsXmlKeptMemory&) = delete;

private:
    bool m_keeps;  // this one began the keeping
};
