// A library that the sample library links: the tests load it only as the sample's dependency,
// never by name.

extern "C" int plat_dependency_answer(int x) { return x + 1000; }
