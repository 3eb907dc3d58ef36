// A library listed as a thumbnail converter that exports no converter.

extern "C" int fixtureNothing()
{
    return 0;
}
