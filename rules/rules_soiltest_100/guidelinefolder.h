#pragma once
// The guideline folder above a folder of the boring part: the first object of the nearest type,
// from `startType` up, that is a guideline folder with a guideline of its own; the hierarchy's
// root object when none is; null when the masters cannot be read or the folder is not in the
// project. The later core-photo and other-file writers start a new medium with it.

namespace brisco {
class IPelna;
}

namespace rules_soiltest_100 {

brisco::IPelna* guidelineFolderAbove(unsigned startType);

}  // namespace rules_soiltest_100
