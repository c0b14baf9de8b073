/*
 * Constructing this backend registers ImageDecoder as Texture2D's file decoder.
 */
#include "Render/HeadlessBackend.h"

#include "Render/ImageDecoder.h"

namespace Render {

HeadlessBackend::HeadlessBackend() { ImageDecoder::Install(); }

}  // namespace Render
