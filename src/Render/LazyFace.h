#pragma once

#include "Render/FontFace.h"

#include <functional>
#include <memory>

namespace Render {

// A font face opened the first time text needs it, so that start-up opens only the faces the
// first screen draws with.
class LazyFace {
public:
    using Opener = std::function<std::shared_ptr<FontFace>()>;

    explicit LazyFace(Opener open) : open_(std::move(open)) {}

    // Null when the face does not open (asked once).
    FontFace* get() const;

private:
    mutable Opener open_;
    mutable std::shared_ptr<FontFace> face_;
};

}  // namespace Render
