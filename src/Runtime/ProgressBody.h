#pragma once

#include "Progress/ProgressData.h"

namespace Korvel::WordConnect {

// Body of a progress upload: the whole normalised record of the current profile.
struct ProgressBody {
    ProgressData progress;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("progress", self.progress);
    }
};

}  // namespace Korvel::WordConnect
