#include "app/corvelapp.h"

namespace {
CCorvelApp theApp;
}

int main(int argc, char** argv)
{
    const int result = AfxWinMain(argc, argv);
    // A start that handed its request to the running window did what it was asked.
    return theApp.handedOver() ? 0 : result;
}
