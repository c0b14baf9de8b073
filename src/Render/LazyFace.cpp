/*
 * The first get() empties open_ before running it, so even an open that fails is not repeated.
 */
#include "Render/LazyFace.h"

#include <utility>

namespace Render {

FontFace* LazyFace::get() const
{
    if (open_)
        face_ = std::exchange(open_, {})();
    return face_.get();
}

}  // namespace Render
