#include "app/corvelapp.h"

namespace {
CCorvelApp theApp;
}

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
